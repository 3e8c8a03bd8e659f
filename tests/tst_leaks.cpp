// Game after game in one run, through the real widgets: nothing a game makes outlives it. The
// widgets are counted after every game; under the address sanitizer (CTest runs this test with
// leak detection on) the heap is searched for unreachable blocks, and the memory in use must not
// keep growing from game to game.
#include "quizdriver.h"
#include "quiz/chain.h"

#include <QAbstractItemView>
#include <QApplication>
#include <vector>

#if defined(__SANITIZE_ADDRESS__)
#include <cstddef>
#include <sanitizer/lsan_interface.h>
// The sanitizer runtime has it; GCC ships no header that declares it.
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#define TARVELON_ASAN 1
#endif

namespace {

const QString page9 = QStringLiteral("Form9");

int widgetCount()
{
    QuizDriver::settle();
    return int(QApplication::allWidgets().size());
}

// A real drag on page 9: a press on the source, moves and the release go to it.
void drag(forms::Page &page, const QString &source, const QString &target, bool release = true)
{
    QWidget *from = page.pictureBox(source).widget();
    QWidget *to = page.pictureBox(target).widget();
    const QPoint at = from->mapFromGlobal(to->mapToGlobal(to->rect().center()));
    QTest::mousePress(from, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    QTest::mouseMove(from, at / 2);
    QTest::mouseMove(from, at);
    if (release)
        QTest::mouseRelease(from, Qt::LeftButton, Qt::NoModifier, at);
}

// One game from page 1 to the results page, answering by the game's number: each pass goes a
// slightly different way (right and wrong answers, open lists, a drag left hanging).
void playOnce(QuizDriver &quiz, int game)
{
    int item = 0;
    for (const quiz::ChainLink &link : quiz::chain()) {
        forms::Page &page = quiz.page(link.page);
        for (const quiz::Item &it : link.items) {
            const bool right = (game + item++) % 3 != 0;
            if (const auto *t = std::get_if<quiz::TypedItem>(&it)) {
                QuizDriver::type(page, t->box, right ? t->key.toLower() : QStringLiteral("ошибка x"));
            } else if (const auto *l = std::get_if<quiz::ListItem>(&it)) {
                forms::ComboBox &combo = page.comboBox(l->list);
                if (game % 2) {
                    combo.showPopup();
                    QuizDriver::settle();
                    combo.hidePopup();
                }
                combo.setCurrentIndex(right ? l->keyIndex : (l->keyIndex + 1) % 8);
                if (!right)
                    QuizDriver::type(&combo, QStringLiteral("своё"));
            } else if (const auto *o = std::get_if<quiz::OptionItem>(&it)) {
                if (right)
                    QuizDriver::click(page, o->option);
            } else if (const auto *p = std::get_if<quiz::PictureItem>(&it)) {
                drag(page, right ? p->source : QStringLiteral("Image8"), p->target);
            }
        }
        if (link.page == page9 && game % 4 == 1) {
            // The page goes with a drag still under way.
            drag(page, QStringLiteral("Image9"), QStringLiteral("Image2"), false);
            QuizDriver::pressEnter(page);
            QTest::mouseRelease(page.pictureBox(QStringLiteral("Image9")).widget(), Qt::LeftButton);
        } else {
            QuizDriver::click(page, QStringLiteral("Command1"));
        }
        QuizDriver::settle();
    }
    QuizDriver::click(quiz.page(quiz::resultsPage), QStringLiteral("Command1")); // "Новый тест"
    QuizDriver::settle();
}

#ifdef TARVELON_ASAN
qint64 bytesInUse()
{
    QuizDriver::settle();
    return qint64(__sanitizer_get_current_allocated_bytes());
}
#endif

} // namespace

class TestLeaks : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        QuizDriver::quietUnacceptedMouseWarnings();
    }

    void gamesThroughNewTest()
    {
        QuizDriver quiz;
        quiz.start();
        const int widgets = widgetCount();
#ifdef TARVELON_ASAN
        std::vector<qint64> inUse;
#endif
        const int games = 30;
        for (int game = 1; game <= games; ++game) {
            playOnce(quiz, game);
            QVERIFY(quiz.errors().isEmpty());
            QCOMPARE(quiz.loadedPages(), QStringList{quiz::firstPage});
            QCOMPARE(quiz.page(quiz::firstPage).textBox("Text1").text(), QString());
            QCOMPARE(widgetCount(), widgets);
#ifdef TARVELON_ASAN
            inUse.push_back(bytesInUse());
#endif
        }
#ifdef TARVELON_ASAN
        // The first games fill Qt's caches (fonts, glyphs, pictures decoded once); after that a
        // game may leave no more than crumbs behind.
        const qint64 growth = inUse.back() - inUse[9];
        qInfo("memory in use after game 10: %lld bytes, after game %d: %lld", inUse[9], games,
              inUse.back());
        QVERIFY2(growth < 64 * 1024, qPrintable(QStringLiteral("%1 bytes more in 20 games").arg(growth)));
        QVERIFY2(__lsan_do_recoverable_leak_check() == 0, "unreachable memory: see the report above");
#endif
    }

    // The program ended by "Выход", by Esc on the results page and by the close box on a page,
    // then started again.
    void endsAndStartsAgain()
    {
        QuizDriver quiz;
        quiz.start();
        const int widgets = widgetCount();
        for (int round = 0; round < 6; ++round) {
            const QString closeOn = quiz::chain()[std::size_t(round * 3 % 10)].page;
            for (const quiz::ChainLink &link : quiz::chain()) {
                if (round % 3 == 2 && link.page == closeOn) {
                    QuizDriver::closeWindow(quiz.page(link.page));
                    break;
                }
                QuizDriver::click(quiz.page(link.page), QStringLiteral("Command1"));
                QuizDriver::settle();
            }
            if (!quiz.ended()) {
                forms::Page &results = quiz.page(quiz::resultsPage);
                if (round % 3 == 0)
                    QuizDriver::click(results, QStringLiteral("Command2")); // "Выход"
                else
                    QuizDriver::pressEscape(results);
            }
            QuizDriver::settle();
            QVERIFY(quiz.ended());
            QVERIFY(quiz.loadedPages().isEmpty());
            quiz.start();
            QCOMPARE(widgetCount(), widgets);
        }
        QVERIFY(quiz.errors().isEmpty());
    }
};

QTEST_MAIN(TestLeaks)
#include "tst_leaks.moc"
