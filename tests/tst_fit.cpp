// A page too large for its screen is drawn smaller as a whole, from the one conversion of twips
// into pixels; where it fits, nothing changes. Headless, on four screens side by side: 800 x 600
// (the first, where pages open), 1280 x 1024, 1366 x 728 and 640 x 480.
#include "quizdriver.h"
#include "forms/fonts.h"
#include "forms/twips.h"
#include "quiz/chain.h"

#include <QScreen>
#include <QWindow>

namespace {

QScreen *screenNamed(const QString &name)
{
    for (QScreen *s : QGuiApplication::screens())
        if (s->name() == name)
            return s;
    qFatal("no screen %s", qPrintable(name));
}

bool covers(forms::Page &p, QScreen *s)
{
    return p.screen() == s && p.frameGeometry().contains(s->availableGeometry());
}

// The page moved onto that screen and maximized there, as a user drags a window across.
bool moveTo(forms::Page &p, QScreen *s)
{
    if (covers(p, s))
        return true;
    p.showNormal();
    p.move(s->availableGeometry().topLeft() + QPoint(10, 10));
    p.showMaximized();
    // The offscreen platform leaves a window that it maximized on one screen at its restored
    // size on the next; a window manager would maximize it there, so this does.
    if (!QTest::qWaitFor([&] { return covers(p, s); }, 500))
        p.setGeometry(s->availableGeometry().marginsRemoved(p.windowHandle()->frameMargins()));
    return QTest::qWaitFor([&] { return covers(p, s); }, 2000);
}

QStringList pageNames()
{
    QStringList names;
    for (const quiz::ChainLink &link : quiz::chain())
        names << link.page;
    return names << quiz::resultsPage;
}

// The place of a control as it stood before pages could be drawn smaller: each number rounded
// on its own.
QRect asBefore(const forms::ControlDef &c)
{
    const auto px = [](int twips) { return (twips + 7) / 15; };
    return QRect(px(c.left), px(c.top), px(c.width), px(c.height));
}

QRect twipsRect(const forms::ControlDef &c)
{
    return QRect(c.left, c.top, c.width, c.height);
}

// How far apart two rectangles stand along one axis: 0 where they meet, negative where they
// overlap on it.
int gap(int firstEnd, int secondStart, int secondEnd, int firstStart)
{
    return std::max(secondStart - firstEnd, firstStart - secondEnd);
}

} // namespace

class TestFit : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { QuizDriver::quietUnacceptedMouseWarnings(); }

    void fitting_data()
    {
        QTest::addColumn<QSize>("reach");
        QTest::addColumn<QSize>("area");
        QTest::addColumn<double>("twipsPerPixel");
        QTest::newRow("fits exactly") << QSize(15015, 11055) << QSize(1001, 737) << 15.0;
        QTest::newRow("large screen, never larger") << QSize(15015, 11055) << QSize(2560, 1440) << 15.0;
        QTest::newRow("a pixel short") << QSize(15015, 11055) << QSize(1000, 737) << 15.015;
        QTest::newRow("short in height only") << QSize(15015, 11055) << QSize(1366, 711) << 11055.0 / 711;
        QTest::newRow("width decides") << QSize(15015, 11055) << QSize(796, 596) << 15015.0 / 796;
        QTest::newRow("height decides") << QSize(15015, 11055) << QSize(800, 583) << 11055.0 / 583;
        QTest::newRow("rounding half a pixel over") << QSize(15008, 11055) << QSize(1000, 737) << 15.008;
        QTest::newRow("rounding still fits") << QSize(15007, 11055) << QSize(1000, 737) << 15.0;
        QTest::newRow("no area") << QSize(15015, 11055) << QSize(0, 0) << 15015.0;
    }
    void fitting()
    {
        QFETCH(QSize, reach);
        QFETCH(QSize, area);
        QFETCH(double, twipsPerPixel);
        const forms::Scale scale = forms::Scale::fitting(reach, area);
        QVERIFY(qAbs(scale.twipsPerPixel() - twipsPerPixel) < 1e-9);
        QCOMPARE(scale.isFull(), twipsPerPixel == 15.0);
        QVERIFY(scale.pixels(reach.width()) <= std::max(area.width(), 1));
        QVERIFY(scale.pixels(reach.height()) <= std::max(area.height(), 1));
    }

    // At full size the edges come out where each number rounded on its own put them.
    void fullSizeIsAsBefore()
    {
        QuizDriver quiz;
        const forms::Scale full;
        for (const auto &[name, def] : quiz.runtime().definitions())
            for (const forms::ControlDef &c : def.controls)
                QVERIFY2(full.rect(c.left, c.top, c.width, c.height) == asBefore(c),
                         qPrintable(name + "." + c.name));
    }

    // On each screen too small for it, every page shows whole, its controls where the scaled
    // edges put them: neighbours that meet still meet, none that stand apart come to overlap,
    // and no gap grows or shrinks by more than a pixel.
    void smallScreens_data()
    {
        QTest::addColumn<QString>("page");
        QTest::addColumn<QString>("screen");
        for (const char *screen : {"a-small", "c-laptop", "d-tiny"})
            for (const QString &page : pageNames())
                QTest::newRow(qPrintable(page + " on " + screen)) << page << QString(screen);
    }
    void smallScreens()
    {
        QFETCH(QString, page);
        QFETCH(QString, screen);
        QuizDriver quiz;
        forms::Page &p = quiz.open(page, "47");
        QVERIFY(moveTo(p, screenNamed(screen)));
        const forms::Scale &scale = p.scale();
        QVERIFY(scale.twipsPerPixel() >= 15);
        const QRect client = p.rect();
        std::vector<forms::Control *> controls = p.controls();
        for (forms::Control *c : controls) {
            const forms::ControlDef &def = c->definition();
            const QString where = page + "." + c->name();
            QWidget *w = c->widget();
            if (def.kind != forms::Kind::Line)
                QCOMPARE(w->geometry(), scale.rect(def.left, def.top, def.width, def.height));
            if (def.parent.isEmpty())
                QVERIFY2(client.contains(w->geometry()), qPrintable(where + " is cut off"));
            for (forms::Control *other : controls) {
                const forms::ControlDef &o = other->definition();
                if (other == c || o.parent != def.parent || def.kind == forms::Kind::Line ||
                    o.kind == forms::Kind::Line)
                    continue;
                const QRect a = twipsRect(def);
                const QRect b = twipsRect(o);
                const QRect pa = w->geometry();
                const QRect pb = other->widget()->geometry();
                if (!a.intersects(b))
                    QVERIFY2(!pa.intersects(pb), qPrintable(where + " overlaps " + o.name));
                const int gx = gap(a.x() + a.width(), b.x(), b.x() + b.width(), a.x());
                const int gy = gap(a.y() + a.height(), b.y(), b.y() + b.height(), a.y());
                const int px = gap(pa.x() + pa.width(), pb.x(), pb.x() + pb.width(), pa.x());
                const int py = gap(pa.y() + pa.height(), pb.y(), pb.y() + pb.height(), pa.y());
                if (gx >= 0)
                    QVERIFY2(qAbs(px - gx / scale.twipsPerPixel()) <= 1,
                             qPrintable(where + " and " + o.name + " stand " + QString::number(px) +
                                        " pixels apart"));
                if (gy >= 0)
                    QVERIFY2(qAbs(py - gy / scale.twipsPerPixel()) <= 1,
                             qPrintable(where + " and " + o.name + " stand " + QString::number(py) +
                                        " pixels apart"));
            }
        }
    }

    // Fonts shrink with the page, in pixel sizes, and the caption-fit rules hold at that size:
    // a caption fits, drawn at most a fifth smaller than the page's own size for it.
    void fontsScaleWithThePage_data()
    {
        QTest::addColumn<QString>("page");
        for (const QString &page : pageNames())
            QTest::newRow(qPrintable(page)) << page;
    }
    void fontsScaleWithThePage()
    {
        QFETCH(QString, page);
        QuizDriver quiz;
        forms::Page &p = quiz.open(page, "47");
        if (page == quiz::resultsPage)
            p.label("Label6").setCaption("5");
        QVERIFY(covers(p, screenNamed("a-small")));
        const forms::Scale &scale = p.scale();
        QVERIFY(!scale.isFull() || page == quiz::resultsPage);
        for (forms::Control *c : p.controls()) {
            const forms::FontSpec &wanted = c->definition().style.font;
            if (wanted.face.isEmpty())
                continue;
            const QString where = page + "." + c->name();
            const int full = forms::font(wanted).pixelSize();
            const int scaled = scale.pixelsOfFull(full);
            const int size = c->widget()->font().pixelSize();
            QVERIFY2(size <= scaled && size * 5 >= scaled * 4,
                     qPrintable(where + ": " + QString::number(size) + " pixels for " +
                                QString::number(scaled)));
            if (auto *l = dynamic_cast<forms::Label *>(c))
                QVERIFY2(l->captionFits(l->font()), qPrintable(where + " is cut off"));
            if (auto *o = dynamic_cast<forms::OptionButton *>(c))
                QVERIFY2(o->captionFits(o->font()), qPrintable(where + " is cut off"));
        }
    }

    // Restored, a page keeps its scale and takes its restored client area at that scale.
    void restoredKeepsItsScale()
    {
        QuizDriver quiz;
        forms::Page &p = quiz.open("Form2", "3");
        const forms::Scale small = p.scale();
        QVERIFY(!small.isFull());
        p.showNormal();
        QTRY_COMPARE(p.size(), small.size(p.definition().clientWidth, p.definition().clientHeight));
        QCOMPARE(p.scale(), small);
        p.showMaximized();
        QTRY_VERIFY(covers(p, screenNamed("a-small")));
        QCOMPARE(p.scale(), small);
    }

    // A page moved to a screen on which it fits is as it always was there; moved back, it is
    // drawn smaller again.
    void movedToAnotherScreenFitsAgain()
    {
        QuizDriver quiz;
        forms::Page &p = quiz.open("Form6", "3");
        QuizDriver::click(p, "Option3");
        const forms::Scale small = p.scale();
        QVERIFY(!small.isFull());
        QVERIFY(moveTo(p, screenNamed("b-large")));
        QVERIFY(p.scale().isFull());
        for (forms::Control *c : p.controls())
            if (c->definition().kind != forms::Kind::Line)
                QCOMPARE(c->widget()->geometry(), asBefore(c->definition()));
        QVERIFY(moveTo(p, screenNamed("a-small")));
        QCOMPARE(p.scale(), small);
        // What the user did stays.
        QVERIFY(p.option("Option3").isChecked());
        QCOMPARE(p.label("Label1").caption(), QStringLiteral("3"));
    }

    // A picture shown at its own size is drawn smaller with the page, averaged as Qt's smooth
    // scaling does.
    void naturalPicturesDrawnSmaller()
    {
        QuizDriver quiz;
        quiz.start();
        forms::Page &p = quiz.page(quiz::firstPage);
        const forms::Scale &scale = p.scale();
        QVERIFY(!scale.isFull());
        forms::PictureBox &box = p.pictureBox("Image1");
        const QImage picture = box.picture().image();
        const QImage expected =
            picture.scaled(scale.pixelsOfFull(picture.width()), scale.pixelsOfFull(picture.height()),
                           Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        const QImage shown = box.grab().toImage().convertToFormat(QImage::Format_RGB32);
        const QSize drawn = expected.size().boundedTo(shown.size());
        QCOMPARE(shown.copy(QRect(QPoint(), drawn)),
                 expected.convertToFormat(QImage::Format_RGB32).copy(QRect(QPoint(), drawn)));
    }

    // Presses and drops reach the handlers in twips at the page's scale: a drop lands where the
    // pointer is.
    void pointsInTwipsAtTheScale()
    {
        QuizDriver quiz;
        std::vector<forms::MouseEvent> downs;
        QList<QPointF> drops;
        forms::PageDef def;
        def.name = "Probe";
        def.clientWidth = 9000;
        def.clientHeight = 6000;
        def.controls = {
            forms::pictureBox("Source", 150, 150, 1500, 1500, "processor", forms::Fit::Stretch),
            forms::pictureBox("Target", 6000, 150, 1500, 1500, "", forms::Fit::Stretch),
            // Reaches past the small screen, so the page is drawn smaller.
            forms::pictureBox("Far", 18000, 12000, 1500, 1500, "", forms::Fit::Stretch),
        };
        def.mouseDown["Source"] = [&](forms::Page &page, const forms::MouseEvent &e) {
            downs.push_back(e);
            page.pictureBox("Source").drag();
        };
        def.dragDrop["Target"] = [&](forms::Page &, forms::Control &, double x, double y) {
            drops << QPointF(x, y);
        };
        quiz.runtime().define(def);
        quiz.runtime().show("Probe");
        forms::Page &page = quiz.page("Probe");
        const double tpp = page.scale().twipsPerPixel();
        QVERIFY(tpp > 15);
        QWidget *source = page.control("Source")->widget();
        QWidget *target = page.control("Target")->widget();
        QTest::mousePress(source, Qt::LeftButton, Qt::NoModifier, QPoint(7, 11));
        QCOMPARE(downs.size(), std::size_t(1));
        QCOMPARE(downs[0].x, 7 * tpp);
        QCOMPARE(downs[0].y, 11 * tpp);
        const QPoint at = target->mapTo(&page, QPoint(9, 4));
        QTest::mouseMove(source, source->mapFrom(&page, at));
        QTest::mouseRelease(source, Qt::LeftButton, Qt::NoModifier, source->mapFrom(&page, at));
        QCOMPARE(drops, QList<QPointF>{QPointF(9 * tpp, 4 * tpp)});
    }
};

QTEST_MAIN(TestFit)
#include "tst_fit.moc"
