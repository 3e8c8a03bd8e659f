// Every page shows whole on the screen it opens on, as a user sees it on a real X server: with a
// panel, on small screens, scaled, and with no window manager at all.
#include "quizdriver.h"
#include "xserver.h"
#include "forms/twips.h"
#include "quiz/chain.h"

#include <QProcess>
#include <QScreen>
#include <QWindow>

namespace {

const xtest::Screen &screen()
{
    return xtest::currentSession().screen();
}

bool fullSizeScreen()
{
    return screen().size == QSize(1280, 1024) && screen().panelBottom == 0 && screen().scale.isEmpty();
}

// Waits until the window system (or the page itself) has made the page cover the screen's
// available area, as a maximized window does.
bool settleMaximized(forms::Page &p)
{
    const auto covers = [&] {
        return p.frameGeometry().contains(p.screen()->availableGeometry());
    };
    if (!QTest::qWaitFor(covers, 5000))
        return false;
    QuizDriver::settle();
    return covers();
}

// The part of the page's own area that shows on the screen, in the page's coordinates.
QRect visibleArea(forms::Page &p)
{
    const QRect available = p.screen()->availableGeometry();
    return QRect(p.mapFromGlobal(available.topLeft()), available.size()) & p.rect();
}

// A text that a control shows, where a caption has to fit.
QString captionProblem(forms::Control &c)
{
    QWidget *w = c.widget();
    const QFontMetrics metrics(w->font());
    if (auto *l = dynamic_cast<forms::Label *>(&c))
        return l->captionFits(l->font()) ? QString() : QStringLiteral("is cut off");
    if (auto *o = dynamic_cast<forms::OptionButton *>(&c))
        return o->captionFits(o->font()) ? QString() : QStringLiteral("is cut off");
    if (auto *b = dynamic_cast<forms::CommandButton *>(&c))
        return metrics.horizontalAdvance(b->text()) <= b->width() - 8 &&
                       metrics.height() <= b->height()
                   ? QString()
                   : QStringLiteral("is wider than its button");
    if (auto *f = dynamic_cast<forms::Frame *>(&c))
        return f->captionRect().right() < f->width() ? QString()
                                                    : QStringLiteral("is wider than its frame");
    return {};
}

// A drag with real presses, moves and a release, from a source's centre to a point on the page.
void drag(forms::Page &page, const QString &source, QPoint to)
{
    QWidget *s = QuizDriver::widget(page, source);
    QTest::mousePress(s, Qt::LeftButton, Qt::NoModifier, s->rect().center());
    const QPoint from = s->mapTo(&page, s->rect().center());
    QTest::mouseMove(s, s->mapFrom(&page, (from + to) / 2));
    QTest::mouseMove(s, s->mapFrom(&page, to));
    QTest::mouseRelease(s, Qt::LeftButton, Qt::NoModifier, s->mapFrom(&page, to));
}

} // namespace

class TestXFit : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { QuizDriver::quietUnacceptedMouseWarnings(); }

    void everyPage_data()
    {
        QTest::addColumn<QString>("page");
        for (const quiz::ChainLink &step : quiz::chain())
            QTest::newRow(qPrintable(step.page)) << step.page;
        QTest::newRow(qPrintable(quiz::resultsPage)) << QString(quiz::resultsPage);
    }
    void everyPage()
    {
        QFETCH(QString, page);
        QuizDriver quiz;
        forms::Page &p = quiz.open(page, "47");
        QVERIFY2(settleMaximized(p), qPrintable(QStringLiteral("%1 is %2 x %3 at (%4, %5)")
                                                   .arg(page)
                                                   .arg(p.width())
                                                   .arg(p.height())
                                                   .arg(p.x())
                                                   .arg(p.y())));
        if (!screen().windowManager)
            QCOMPARE(p.frameGeometry(), p.screen()->availableGeometry());

        const QRect visible = visibleArea(p);
        for (forms::Control *c : p.controls()) {
            const forms::ControlDef &def = c->definition();
            const QString where = page + "." + c->name();
            QWidget *w = c->widget();
            if (def.parent.isEmpty())
                QVERIFY2(visible.contains(w->geometry()),
                         qPrintable(where + " lies outside the visible area"));
            const QString problem = captionProblem(*c);
            QVERIFY2(problem.isEmpty(), qPrintable(where + " " + problem));
            if (fullSizeScreen() && def.kind != forms::Kind::Line)
                QCOMPARE(w->geometry(), forms::pixelRect(def.left, def.top, def.width, def.height));
        }
        // Drawn smaller only as far as the area needs: full size, or the page reaches its edge.
        const QSize reach = p.scale().size(p.reach().width(), p.reach().height());
        if (fullSizeScreen())
            QVERIFY(p.scale().isFull());
        else if (!p.scale().isFull())
            QVERIFY2(reach.width() >= visible.width() - 1 || reach.height() >= visible.height() - 1,
                     qPrintable(QStringLiteral("%1 reaches %2 x %3 of %4 x %5")
                                    .arg(page)
                                    .arg(reach.width())
                                    .arg(reach.height())
                                    .arg(visible.width())
                                    .arg(visible.height())));
    }

    void page9DragsScore()
    {
        QuizDriver quiz;
        forms::Page &p = quiz.open("Form9", "10");
        QVERIFY(settleMaximized(p));
        const auto centre = [&](const QString &name) {
            QWidget *w = QuizDriver::widget(p, name);
            return w->mapTo(&p, w->rect().center());
        };
        // One right answer dropped at a target's corner, one wrong answer replaced.
        drag(p, "Image10", centre("Image2"));
        QWidget *middle = QuizDriver::widget(p, "Image12");
        drag(p, "Image8", centre("Image12"));
        drag(p, "Image9", middle->mapTo(&p, QPoint(1, middle->height() - 2)));
        drag(p, "Image8", centre("Image11"));
        QCOMPARE(p.pictureBox("Image12").picture().handle(), p.pictureBox("Image9").picture().handle());
        QCOMPARE(quiz.next("Form9"), QStringLiteral("13"));
    }

    // A panel that comes up takes part of the screen: the page fits the rest.
    void availableAreaShrinks()
    {
        if (screen().windowManager)
            QSKIP("the window manager keeps the available area");
        QuizDriver quiz;
        forms::Page &p = quiz.open("Form3", "1");
        QVERIFY(settleMaximized(p));
        const double before = p.scale().twipsPerPixel();
        const QRect available = p.screen()->availableGeometry();
        const int height = available.height() / 2;
        QProcess xprop;
        xprop.start("xprop", {"-root", "-format", "_NET_WORKAREA", "32c", "-set", "_NET_WORKAREA",
                              QStringLiteral("0, 0, %1, %2").arg(available.width()).arg(height)});
        QVERIFY(xprop.waitForFinished() && xprop.exitCode() == 0);
        QTRY_COMPARE(p.screen()->availableGeometry().height(), height);
        QTRY_VERIFY(p.scale().twipsPerPixel() > before);
        const QRect visible = visibleArea(p);
        QCOMPARE(visible.height(), height);
        for (forms::Control *c : p.controls())
            if (c->definition().parent.isEmpty())
                QVERIFY2(visible.contains(c->widget()->geometry()), qPrintable(c->name()));
    }

    // Restored, a page keeps its scale and takes its restored client area at that scale.
    void restoredKeepsItsScale()
    {
        if (!screen().windowManager)
            QSKIP("no window manager to restore the window");
        QuizDriver quiz;
        forms::Page &p = quiz.open("Form2", "1");
        QVERIFY(settleMaximized(p));
        const forms::Scale scale = p.scale();
        p.showNormal();
        const QSize restored = scale.size(p.definition().clientWidth, p.definition().clientHeight);
        QTRY_COMPARE(p.size(), restored);
        QuizDriver::settle();
        QVERIFY(p.scale() == scale);
        QTest::qWait(200); // at a person's pace
        p.showMaximized();
        QVERIFY(settleMaximized(p));
        QVERIFY(p.windowState() & Qt::WindowMaximized);
        QVERIFY(p.scale() == scale);
        // Maximized again, it shows whole.
        const auto shownWhole = [&] {
            const QRect visible = visibleArea(p);
            for (forms::Control *c : p.controls())
                if (c->definition().parent.isEmpty() && !visible.contains(c->widget()->geometry()))
                    return false;
            return true;
        };
        QTRY_VERIFY(shownWhole());
    }

    // Restored and maximized again and again, moved in between, as a user does: the window
    // manager keeps the page's state, and the page never takes the screen from it.
    void restoreAndMaximizeAgain()
    {
        if (!screen().windowManager)
            QSKIP("no window manager to restore the window");
        QuizDriver quiz;
        forms::Page &p = quiz.open("Form1");
        QVERIFY(settleMaximized(p));
        for (int round = 0; round < 8; ++round) {
            const QString where = QStringLiteral("round %1").arg(round);
            p.showNormal();
            QTRY_VERIFY2(!(p.windowState() & Qt::WindowMaximized), qPrintable(where));
            // The restored client area at the scale that the page has now.
            QTRY_COMPARE(p.size(), p.scale().size(p.definition().clientWidth, p.definition().clientHeight));
            // At a person's pace: the window manager has done each step before the next.
            QTest::qWait(200);
            p.move(40 + 20 * round, 30 + 10 * round);
            QTest::qWait(200);
            p.showMaximized();
            QVERIFY2(settleMaximized(p), qPrintable(where));
            QTest::qWait(50);
            QVERIFY2(p.windowState() & Qt::WindowMaximized, qPrintable(where));
        }
    }
};

XTEST_MAIN(TestXFit)
#include "tst_xfit.moc"
