// Page 9 on a real X server with a window manager, a window of another program kept above a
// drop target: a release there is on that window, not on the page, and drops nothing.
#include "quizdriver.h"
#include "xserver.h"

#include <QScreen>
#include <csignal>

namespace {

const QString page9 = QStringLiteral("Form9");
const QColor coverColour = Qt::magenta;

QRect globalRect(forms::Page &page, const QString &name)
{
    QWidget *w = QuizDriver::widget(page, name);
    return QRect(w->mapToGlobal(QPoint(0, 0)), w->size());
}

qint32 handleOf(forms::Page &page, const QString &box)
{
    return page.pictureBox(box).picture().handle();
}

// What the screen shows at that point, whichever program's window it is.
QColor seenAt(QPoint global)
{
    QScreen *screen = QGuiApplication::primaryScreen();
    const QPoint at = global - screen->geometry().topLeft();
    return screen->grabWindow(0, at.x(), at.y(), 1, 1).toImage().pixelColor(0, 0);
}

// The cover program's window over that area of the screen, for as long as the object lives.
class Cover
{
public:
    explicit Cover(QRect global)
    {
        const qreal ratio = QGuiApplication::primaryScreen()->devicePixelRatio();
        const QRect device = QRectF(global.x() * ratio, global.y() * ratio,
                                    global.width() * ratio, global.height() * ratio)
                                 .toRect();
        m_pid = xtest::currentSession().startClient(
            QStringLiteral(TARVELON_COVER),
            {QString::number(device.x()), QString::number(device.y()),
             QString::number(device.width()), QString::number(device.height())});
    }
    ~Cover() { close(); }
    void close()
    {
        if (m_pid > 0)
            kill(m_pid, SIGTERM); // the session reaps it
        m_pid = -1;
    }

private:
    pid_t m_pid = -1;
};

// Press on the source, a move on the way, a move there and the release there, all through Qt:
// whether the page is what the user sees at the release the X server says.
void dragTo(forms::Page &page, const QString &sourceName, QPoint global)
{
    QWidget *source = QuizDriver::widget(page, sourceName);
    const QPoint from = source->rect().center();
    QTest::mousePress(source, Qt::LeftButton, Qt::NoModifier, from);
    QTest::mouseMove(source, (from + source->mapFromGlobal(global)) / 2);
    QTest::mouseMove(source, source->mapFromGlobal(global));
    QTest::mouseRelease(source, Qt::LeftButton, Qt::NoModifier, source->mapFromGlobal(global));
    QuizDriver::settle();
}

bool outlineShown(forms::Page &page)
{
    for (QWidget *w : page.findChildren<QWidget *>(QStringLiteral("dragOutline")))
        if (w->isVisibleTo(&page))
            return true;
    return false;
}

// Page 9 as the chain opens it, maximized by the window manager, active again after the cover
// took the focus.
forms::Page &openPage9(QuizDriver &quiz, const QString &score)
{
    forms::Page &page = quiz.open(page9, score);
    const QRect available = page.screen()->availableGeometry();
    if (!QTest::qWaitFor([&] { return page.frameGeometry().width() >= available.width(); }, 10000))
        qWarning("page 9 was not maximized");
    return page;
}

void activate(forms::Page &page)
{
    page.raise();
    page.activateWindow();
    if (!QTest::qWaitForWindowActive(&page))
        qWarning("page 9 did not become active again");
}

} // namespace

class TestPage9Cover : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { QuizDriver::quietUnacceptedMouseWarnings(); }

    void dropWhereAnotherWindowLies_data()
    {
        QTest::addColumn<QString>("covered"); // the target under the cover
        QTest::addColumn<QString>("part");    // of that target: "whole" or "left third"
        QTest::addColumn<QString>("source");
        QTest::addColumn<QString>("target");
        QTest::addColumn<QString>("at"); // where on the target: "centre", "left", "right"
        QTest::addColumn<QString>("score");
        QTest::newRow("speakers onto the covered top target")
            << "Image2" << "whole" << "Image10" << "Image2" << "centre" << "5";
        QTest::newRow("processor onto the covered bottom target")
            << "Image11" << "whole" << "Image8" << "Image11" << "centre" << "5";
        QTest::newRow("speakers onto the top target, the bottom one covered")
            << "Image11" << "whole" << "Image10" << "Image2" << "centre" << "6";
        QTest::newRow("top target partly covered, released on the cover")
            << "Image2" << "left third" << "Image10" << "Image2" << "left" << "5";
        QTest::newRow("top target partly covered, released on what shows of it")
            << "Image2" << "left third" << "Image10" << "Image2" << "right" << "6";
    }

    void dropWhereAnotherWindowLies()
    {
        QFETCH(QString, covered);
        QFETCH(QString, part);
        QFETCH(QString, source);
        QFETCH(QString, target);
        QFETCH(QString, at);
        QFETCH(QString, score);
        QuizDriver quiz;
        forms::Page &page = openPage9(quiz, "5");

        // Generous around the target: the window manager may move the cover by its frame.
        const QRect t = globalRect(page, covered);
        const QRect area = part == "whole"
                               ? t.adjusted(-40, -40, 40, 40)
                               : QRect(t.left() - 40, t.top() - 40, 40 + t.width() / 3, t.height() + 80);
        Cover cover(area);
        const QRect r = globalRect(page, target);
        const QPoint release = at == "centre" ? r.center()
                               : at == "left" ? QPoint(r.left() + r.width() / 6, r.center().y())
                                              : QPoint(r.right() - r.width() / 6, r.center().y());
        const bool onCover = covered == target && (part == "whole" || at == "left");
        QTRY_COMPARE_WITH_TIMEOUT(seenAt(t.center() - QPoint(t.width() / 3, 0)), coverColour, 20000);
        activate(page); // the cover stays above the page
        QTest::qWait(100);
        QCOMPARE(seenAt(release) == coverColour, onCover);
        QCOMPARE(seenAt(t.center() - QPoint(t.width() / 3, 0)), coverColour);

        dragTo(page, source, release);
        QVERIFY(!outlineShown(page));
        QCOMPARE(handleOf(page, target), onCover ? 0 : handleOf(page, source));
        for (const char *other : {"Image2", "Image12", "Image11"})
            if (target != QLatin1String(other))
                QCOMPARE(handleOf(page, other), 0);
        QCOMPARE(quiz.next(page9), score);
        QVERIFY(quiz.errors().isEmpty());
    }

    // Once the other window has gone, the same drag onto the same spot drops.
    void dropsOnceTheCoverGoes()
    {
        QuizDriver quiz;
        forms::Page &page = openPage9(quiz, "5");
        const QRect t = globalRect(page, "Image2");
        Cover cover(t.adjusted(-40, -40, 40, 40));
        QTRY_COMPARE_WITH_TIMEOUT(seenAt(t.center()), coverColour, 20000);
        activate(page);
        dragTo(page, "Image10", t.center());
        QCOMPARE(handleOf(page, "Image2"), 0);

        cover.close();
        QTRY_VERIFY_WITH_TIMEOUT(seenAt(t.center()) != coverColour, 20000);
        activate(page);
        dragTo(page, "Image10", t.center());
        QCOMPARE(handleOf(page, "Image2"), handleOf(page, "Image10"));
        QCOMPARE(quiz.next(page9), QStringLiteral("6"));
    }

    // A window of this program over the target counts the same as another program's.
    void dropOnAWindowOfOurs()
    {
        QuizDriver quiz;
        forms::Page &page = openPage9(quiz, "5");
        const QRect t = globalRect(page, "Image2");
        QWidget ours(nullptr, Qt::WindowStaysOnTopHint);
        QPalette palette = ours.palette();
        palette.setColor(QPalette::Window, coverColour);
        ours.setPalette(palette);
        ours.setAutoFillBackground(true);
        ours.setGeometry(t.adjusted(-40, -40, 40, 40));
        ours.show();
        QTRY_COMPARE_WITH_TIMEOUT(seenAt(t.center()), coverColour, 20000);
        activate(page);
        dragTo(page, "Image10", t.center());
        QCOMPARE(handleOf(page, "Image2"), 0);
        QCOMPARE(quiz.next(page9), QStringLiteral("5"));
    }
};

XTEST_MAIN(TestPage9Cover)
#include "tst_page9cover.moc"
