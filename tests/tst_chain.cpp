// The page chain end to end through the real pages: scores handed on, keys, focus, windows.
#include "quizdriver.h"
#include "forms/twips.h"
#include "quiz/chain.h"

#include <algorithm>
#include <memory>
#include <QAccessible>
#include <QLineEdit>
#include <QMenu>
#include <QRegularExpression>
#include <QSignalSpy>

namespace {

// The label where these tests read the running score a page was opened with. The results page is
// checked through Label2 and Label4 instead.
const QString L1 = QStringLiteral("Label1");

// What the page's answer controls hold: texts, chosen entries, selected options.
QStringList answersOn(forms::Page &page)
{
    // Entries follow the order of controls(), so two calls on the same page can be compared as
    // plain lists. A text box or a list gives an entry even when it is empty, an option only while
    // it is checked, so a moved choice shows up as a different name.
    QStringList held;
    for (forms::Control *c : page.controls()) {
        if (auto *t = dynamic_cast<forms::TextBox *>(c))
            held << c->name() + "=" + t->text();
        else if (auto *l = dynamic_cast<forms::ComboBox *>(c))
            held << c->name() + "=" + QString::number(l->listIndex()) + " " + l->currentText();
        else if (auto *o = dynamic_cast<forms::OptionButton *>(c); o && o->isChecked())
            held << c->name();
    }
    return held;
}

QStringList questionPages()
{
    // Names come in chain order, so a loop over them can walk the quiz from start to end. The
    // results page is no link of the chain; a test that covers it too adds its own Form10 row.
    QStringList names;
    for (const quiz::ChainLink &link : quiz::chain())
        names << link.page;
    return names;
}

} // namespace

// Each test function builds its own QuizDriver, once per data row where it has rows, so no row
// relies on pages that another left loaded. A test reaches a page either by start() and next(),
// which carry a real score along the chain, or by open(), which enters a page directly with a
// score given as text. Input handled outside next() is followed by settle() before the outcome is
// checked.
class TestChain : public QObject
{
    Q_OBJECT
private slots:
    // Qt's own texts that a user meets are Russian like the rest, such as a box's menu.
    void qtTextsAreRussian()
    {
        QuizDriver quiz;
        forms::Page &p = quiz.open("Form1");
        // The cast gives null if the control is not drawn by a line edit, so it is checked before
        // the menu is asked for.
        auto *box = qobject_cast<QLineEdit *>(p.control("Text1")->widget());
        QVERIFY(box);
        // Qt hands the menu over to the caller, so the unique_ptr has to delete it.
        std::unique_ptr<QMenu> menu(box->createStandardContextMenu());
        QStringList texts;
        for (QAction *a : menu->actions())
            if (!a->isSeparator())
                texts << a->text().section(QLatin1Char('\t'), 0, 0); // without the shortcut
        // With no entries the loop below would pass without having checked anything.
        QVERIFY(!texts.isEmpty());
        static const QRegularExpression latin(QStringLiteral("[A-Za-z]"));
        // One Latin letter fails the entry; the message lists the whole menu so that the stray
        // text is seen in its place.
        for (const QString &text : texts)
            QVERIFY2(!text.contains(latin), qPrintable(texts.join(" | ")));
    }

    void startsOnPageOneAlone()
    {
        QuizDriver quiz;
        quiz.start();
        QCOMPARE(quiz.loadedPages(), QStringList{"Form1"});
        forms::Page &page = quiz.page("Form1");
        QVERIFY(page.isVisible());
        // The window state is a set of flags and may hold others beside this one, so the bit is
        // tested rather than the whole value compared.
        QVERIFY(page.windowState() & Qt::WindowMaximized);
        QCOMPARE(page.windowTitle(), QStringLiteral("Тарвелон"));
        for (const char *box : {"Text1", "Text2", "Text3", "Text4", "Text5"})
            QCOMPARE(page.textBox(box).text(), QString());
    }

    void allUnansweredGivesZeroEverywhere()
    {
        QuizDriver quiz;
        quiz.start();
        for (const quiz::ChainLink &link : quiz::chain()) {
            // Comparing the whole list catches both faults of a step: the page before still
            // loaded, or the next one not loaded.
            QCOMPARE(quiz.loadedPages(), QStringList{link.page});
            QCOMPARE(quiz.next(link.page), QStringLiteral("0"));
        }
        forms::Page &results = quiz.page("Form10");
        // A score of 0 gives the grade 2 and shows Image3; the full score in everyItemRight gives
        // 5 and shows Image2 in its place.
        QCOMPARE(results.label("Label6").caption(), QStringLiteral("2"));
        // isVisibleTo asks whether the picture would show if the results page does, so the answer
        // does not hang on the state of the window itself.
        QVERIFY(results.pictureBox("Image3").isVisibleTo(&results));
        QVERIFY(!results.pictureBox("Image2").isVisibleTo(&results));
        QCOMPARE(quiz.loadedPages(), QStringList{"Form10"});
        QVERIFY(quiz.errors().isEmpty());
    }

    void footersNameWhatTheEarlierPagesOffer()
    {
        QuizDriver quiz;
        int offered = 0;
        for (const quiz::ChainLink &link : quiz::chain()) {
            // The link's own figure is compared with a sum built up here from the links before it.
            // Pages 1 to 3 offer 5 points each, so page 4 must say 15.
            QCOMPARE(link.pointsBefore, offered);
            // The first page has no earlier pages to count, so no footer is looked for there.
            if (link.position > 1) {
                // The score is 0 on every page opened here, so only the offered total differs from
                // one footer to the next.
                forms::Page &page = quiz.open(link.page, "0");
                QCOMPARE(page.label("Label10").caption(), QStringLiteral("У вас"));
                QCOMPARE(page.label("Label13").caption(),
                         QStringLiteral("балла(ов) из %1").arg(offered));
                // Unloaded again so that opened pages do not pile up over the loop.
                quiz.runtime().unload(link.page);
            }
            offered += link.pointsOffered();
        }
        // The same total that everyItemRight reaches by answering.
        QCOMPARE(offered, 47);
    }

    void everyItemRight()
    {
        QuizDriver quiz;
        quiz.start();
        forms::Page &p1 = quiz.page("Form1");
        // Only the first entry spells out std::pair; it settles the element type that the bare
        // braces after it need.
        for (auto [box, word] : {std::pair{"Text1", "бит"}, {"Text2", "файл"}, {"Text3", "пункт"},
                                 {"Text4", "кнопка"}, {"Text5", "клавиша"}})
            QuizDriver::type(p1, box, word);
        // next() gives the running total, not the points of one page: 5 here and 10 after page 2
        // mean 5 more points.
        QCOMPARE(quiz.next("Form1"), QStringLiteral("5"));
        // The middle pages are answered through their controls as the user would leave them.
        answerPageTwo(quiz.page("Form2"));
        QCOMPARE(quiz.next("Form2"), QStringLiteral("10"));
        // One option from each group of three: 1 to 3, 4 to 6, 7 to 9, 10 to 12 and 13 to 15.
        for (const char *o : {"Option1", "Option6", "Option8", "Option12", "Option15"})
            QuizDriver::click(quiz.page("Form3"), o);
        QCOMPARE(quiz.next("Form3"), QStringLiteral("15"));
        typeKeys(quiz, 4);
        QCOMPARE(quiz.next("Form4"), QStringLiteral("20"));
        typeKeys(quiz, 5);
        // This page has four boxes, so it adds 4 where the typed pages around it add 5.
        QCOMPARE(quiz.next("Form5"), QStringLiteral("24"));
        for (const char *o : {"Option3", "Option6", "Option8", "Option12", "Option14"})
            QuizDriver::click(quiz.page("Form6"), o);
        QCOMPARE(quiz.next("Form6"), QStringLiteral("29"));
        typeKeys(quiz, 7);
        QCOMPARE(quiz.next("Form7"), QStringLiteral("34"));
        typeKeys(quiz, 8);
        QCOMPARE(quiz.next("Form8"), QStringLiteral("39"));
        forms::Page &p9 = quiz.page("Form9");
        // The pictures are put into the targets directly, with no mouse drag; three right ones
        // take the score from 39 to 42.
        for (auto [target, source] : {std::pair{"Image2", "Image10"}, {"Image12", "Image9"},
                                      {"Image11", "Image8"}})
            p9.pictureBox(target).setPicture(p9.pictureBox(source).picture());
        QCOMPARE(quiz.next("Form9"), QStringLiteral("42"));
        // The tenth position of the chain is Form11; Form10 is the results page.
        typeKeys(quiz, 10);
        QCOMPARE(quiz.next("Form11"), QStringLiteral("47"));
        forms::Page &results = quiz.page("Form10");
        QCOMPARE(results.label("Label4").caption(), QStringLiteral("47"));
        QCOMPARE(results.label("Label6").caption(), QStringLiteral("5"));
        QVERIFY(results.pictureBox("Image2").isVisibleTo(&results));
        QVERIFY(!results.pictureBox("Image3").isVisibleTo(&results));
    }

    void newTestStartsAgainFromEmptyBoxes()
    {
        QuizDriver quiz;
        quiz.start();
        // Two boxes are filled before the round is finished, so finding them empty later shows
        // that the new round really cleared them.
        QuizDriver::type(quiz.page("Form1"), "Text1", "бит");
        QuizDriver::type(quiz.page("Form1"), "Text2", "файл");
        for (const QString &name : questionPages())
            quiz.next(name);
        QCOMPARE(quiz.page("Form10").label("Label2").caption(), QStringLiteral("2"));
        // Command1 on the results page begins a new round, which must leave Form1 as the only page
        // loaded.
        QuizDriver::click(quiz.page("Form10"), "Command1");
        QuizDriver::settle();
        QCOMPARE(quiz.loadedPages(), QStringList{"Form1"});
        forms::Page &again = quiz.page("Form1");
        QVERIFY(again.isVisible());
        for (const char *box : {"Text1", "Text2", "Text3", "Text4", "Text5"})
            QCOMPARE(again.textBox(box).text(), QString());
        QCOMPARE(QuizDriver::focused(again), QStringLiteral("Text1"));
        QuizDriver::type(again, "Text3", "пункт");
        // The first round ended with 2. Getting 1 for one right word shows that neither the old
        // score nor the old answers came along.
        QCOMPARE(quiz.next("Form1"), QStringLiteral("1"));
    }

    // Each page opens with the focus on the first control of its tab order that takes it;
    // Tab and Shift+Tab go round the order from there, and change no answer. Tab stops once
    // in each frame of options, at the option last focused there (at first the lowest tab
    // index); arrows move inside a frame.
    void tabOrder_data()
    {
        QTest::addColumn<QString>("page");
        QTest::addColumn<QStringList>("picks"); // options clicked first
        QTest::addColumn<QStringList>("order");
        const QStringList none;
        // The middle option of each group of three, which is neither the lowest nor the highest of
        // its frame.
        const QStringList oneInEachFrame{"Option2", "Option5", "Option8", "Option11", "Option14"};
        const QStringList typedPage{"Command1", "Text1", "Text5", "Text4", "Text3", "Text2",
                                    "Command1"};
        // Each order is a full circle: its last name repeats the first, and tabOrder relies on
        // that to walk back again.
        QTest::newRow("page 1")
            << "Form1" << none
            << QStringList{"Text1", "Text5", "Text4", "Text3", "Text2", "Command1", "Text1"};
        QTest::newRow("page 2")
            << "Form2" << none
            << QStringList{"Command1", "Combo1", "Combo5", "Combo4", "Combo3", "Combo2",
                           "Command1"};
        QTest::newRow("page 3")
            << "Form3" << none
            << QStringList{"Command1", "Option3", "Option6", "Option9", "Option12", "Option15",
                           "Command1"};
        // The same frames in the same order as the row above, but Tab now stops at the picked
        // options.
        QTest::newRow("page 3, one option picked in each frame")
            << "Form3" << oneInEachFrame
            << QStringList{"Command1", "Option2", "Option5", "Option8", "Option11", "Option14",
                           "Command1"};
        QTest::newRow("page 4") << "Form4" << none << typedPage;
        QTest::newRow("page 5")
            << "Form5" << none
            << QStringList{"Command1", "Text1", "Text2", "Text3", "Text4", "Command1"};
        // Here the walk begins inside a frame, and the frames do not follow the numbers of their
        // options.
        QTest::newRow("page 6")
            << "Form6" << none
            << QStringList{"Option10", "Option13", "Option7", "Option4", "Option1", "Command1",
                           "Option10"};
        QTest::newRow("page 6, one option picked in each frame")
            << "Form6" << oneInEachFrame
            << QStringList{"Option11", "Option14", "Option8", "Option5", "Option2", "Command1",
                           "Option11"};
        QTest::newRow("page 7") << "Form7" << none << typedPage;
        QTest::newRow("page 8") << "Form8" << none << typedPage;
        // The button is the only stop, so Tab has to leave the focus where it is.
        QTest::newRow("page 9") << "Form9" << none << QStringList{"Command1", "Command1"};
        QTest::newRow("page 10")
            << "Form11" << none
            << QStringList{"Text1", "Text2", "Text3", "Text4", "Text5", "Command1", "Text1"};
        QTest::newRow("results") << "Form10" << none << QStringList{"Command2", "Command1", "Command2"};
    }
    void tabOrder()
    {
        QFETCH(QString, page);
        QFETCH(QStringList, picks);
        QFETCH(QStringList, order);
        QuizDriver quiz;
        forms::Page &p = quiz.open(page, "30");
        for (const QString &option : picks)
            QuizDriver::click(p, option);
        // Clicking the options moved the focus into the frames, so it is put back to where the
        // walk begins.
        if (!picks.isEmpty())
            p.control(order.first())->widget()->setFocus();
        // Taken after the picks, so that only a change made by Tab or Shift+Tab counts.
        const QStringList before = answersOn(p);
        QCOMPARE(QuizDriver::focused(p), order.first());
        // The starting control is already focused, so there is one step fewer than names: seven
        // names for page 1, six Tabs, ending on Text1 again.
        QCOMPARE(QuizDriver::tabWalk(p, order.size() - 1), order.mid(1));
        // The walk forward ended on the repeated first name. Dropping that and reversing the rest
        // gives the way back: for page 1 it is Command1, Text2, Text3, Text4, Text5, Text1.
        QStringList back = order.first(order.size() - 1);
        std::reverse(back.begin(), back.end());
        QCOMPARE(QuizDriver::tabWalk(p, back.size(), true), back);
        QCOMPARE(answersOn(p), before);
    }

    void enterRunsTheStepWhereItMust_data()
    {
        QTest::addColumn<QString>("page");
        // An empty focus leaves the page's own opening focus alone.
        QTest::addColumn<QString>("focus");  // empty: as the page opens
        QTest::addColumn<bool>("scores");
        for (const QString &name : questionPages())
            QTest::addRow("%s as opened", qPrintable(name)) << name << QString() << true;
        QTest::newRow("Form1 in the last box") << "Form1" << "Text2" << true;
        QTest::newRow("Form4 in a box") << "Form4" << "Text3" << true;
        // In the boxes of Form7 Enter must not run the step, though it does in the boxes of Form1,
        // Form4 and Form11 tried here; on the button of Form7 it works.
        QTest::newRow("Form7 in a box") << "Form7" << "Text1" << false;
        QTest::newRow("Form7 in another box") << "Form7" << "Text2" << false;
        QTest::newRow("Form7 on Далее") << "Form7" << "Command1" << true;
        QTest::newRow("Form11 in a box") << "Form11" << "Text4" << true;
    }
    void enterRunsTheStepWhereItMust()
    {
        QFETCH(QString, page);
        QFETCH(QString, focus);
        QFETCH(bool, scores);
        QuizDriver quiz;
        forms::Page &p = quiz.open(page, "12");
        if (!focus.isEmpty())
            p.control(focus)->widget()->setFocus();
        QuizDriver::pressEnter(p);
        QuizDriver::settle();
        // Looked up by the name of the page, which must be in the chain, as the result is used
        // without a check.
        const QString next = quiz::chainLink(page)->next;
        // Exactly one of the two pages may be loaded: the next one if the step ran, this one if it
        // did not.
        QCOMPARE(quiz.isLoaded(next), scores);
        QCOMPARE(quiz.isLoaded(page), !scores);
        // Page 1 reads no score: its step starts from 0.
        if (scores && next != quiz::resultsPage)
            QCOMPARE(quiz.page(next).label(L1).caption(),
                     page == quiz::firstPage ? QStringLiteral("0") : QStringLiteral("12"));
    }

    void keypadEnterAndShiftEnterToo()
    {
        QuizDriver quiz;
        forms::Page &p = quiz.open("Form11", "4");
        QuizDriver::type(p, "Text1", "дигитайзер");
        // Qt reports the keypad's Enter as Key_Enter and the main one as Key_Return, so a page
        // that handles just one of them would fail here or below.
        QuizDriver::key(p, Qt::Key_Enter, Qt::KeypadModifier);
        QuizDriver::settle();
        // 4 points brought in and one right word make 5.
        QCOMPARE(quiz.page("Form10").label("Label2").caption(), QStringLiteral("5"));

        QuizDriver again;
        again.start();
        QuizDriver::type(again.page("Form1"), "Text1", "бит");
        QuizDriver::key(again.page("Form1"), Qt::Key_Return, Qt::ShiftModifier);
        QuizDriver::settle();
        QCOMPARE(again.page("Form2").label(L1).caption(), QStringLiteral("1"));
    }

    void escapeDoesNothingOnQuestionPages_data()
    {
        QTest::addColumn<QString>("page");
        for (const QString &name : questionPages())
            QTest::newRow(qPrintable(name)) << name;
    }
    void escapeDoesNothingOnQuestionPages()
    {
        QFETCH(QString, page);
        QuizDriver quiz;
        forms::Page &p = quiz.open(page, "5");
        QuizDriver::pressEscape(p);
        QuizDriver::settle();
        // The page must still be there, and no other page opened beside it.
        QCOMPARE(quiz.loadedPages(), QStringList{page});
        QVERIFY(!quiz.ended());
    }

    void doubleClickOnNextScoresOnce()
    {
        QuizDriver quiz;
        quiz.start();
        QuizDriver::type(quiz.page("Form1"), "Text1", "бит");
        // If the second click ran the step again, the point could be counted twice or Form3 opened
        // as well; the two checks below rule out both.
        QuizDriver::doubleClick(quiz.page("Form1"), "Command1");
        QuizDriver::settle();
        QCOMPARE(quiz.loadedPages(), QStringList{"Form2"});
        QCOMPARE(quiz.page("Form2").label(L1).caption(), QStringLiteral("1"));

        // On a page that unloads itself last, and on the hand-off to the results page.
        forms::Page &p3 = quiz.open("Form3", "7");
        // One right option on top of 7 gives 8. A step run twice would show as another score or as
        // Form5 loaded.
        QuizDriver::click(p3, "Option1");
        QuizDriver::doubleClick(p3, "Command1");
        QuizDriver::settle();
        // Form2 is still loaded from the part above, so single pages are asked about here instead
        // of comparing the whole list.
        QVERIFY(!quiz.isLoaded("Form3"));
        QCOMPARE(quiz.page("Form4").label(L1).caption(), QStringLiteral("8"));
        QVERIFY(!quiz.isLoaded("Form5"));

        forms::Page &p10 = quiz.open("Form11", "30");
        QuizDriver::type(p10, "Text3", "память");
        QuizDriver::doubleClick(p10, "Command1");
        QuizDriver::settle();
        // 30 and one right word make 31, counted once though the button was clicked twice.
        QCOMPARE(quiz.page("Form10").label("Label2").caption(), QStringLiteral("31"));
        QVERIFY(!quiz.isLoaded("Form11"));
    }

    void closeBoxUnloadsAndTheLastOneEnds_data()
    {
        QTest::addColumn<QString>("page");
        for (const QString &name : questionPages())
            QTest::newRow(qPrintable(name)) << name;
        QTest::newRow("Form10") << "Form10";
    }
    void closeBoxUnloadsAndTheLastOneEnds()
    {
        QFETCH(QString, page);
        QuizDriver quiz;
        // The spy has to be in place before the window closes, or it would miss the signal.
        QSignalSpy finished(&quiz.runtime(), &forms::Runtime::finished);
        forms::Page &p = quiz.open(page, "30");
        QuizDriver::closeWindow(p);
        QuizDriver::settle();
        QVERIFY(quiz.loadedPages().isEmpty());
        QVERIFY(quiz.ended());
        // Exactly one signal: ending must be neither left out nor announced twice.
        QCOMPARE(finished.count(), 1);
    }

    void closingOnePageOfTwoKeepsTheProgram()
    {
        QuizDriver quiz;
        // Both pages are opened directly, since a step along the chain leaves just one page
        // loaded.
        quiz.open("Form2", "1");
        quiz.open("Form5", "2");
        QuizDriver::closeWindow(quiz.page("Form2"));
        QuizDriver::settle();
        QCOMPARE(quiz.loadedPages(), QStringList{"Form5"});
        QVERIFY(!quiz.ended());
    }

    void restoredWindowsAndIcon_data()
    {
        QTest::addColumn<QString>("page");
        // The size of the client area once the window is no longer maximized; forms::pixels turns
        // it into pixels for the comparison.
        QTest::addColumn<QSize>("client"); // twips
        // Whether the page's buttons lie wholly inside that area.
        QTest::addColumn<bool>("nextInView");
        QTest::newRow("Form1") << "Form1" << QSize(11025, 10740) << true;
        QTest::newRow("Form2") << "Form2" << QSize(10425, 7830) << true;
        for (const char *name : {"Form3", "Form4", "Form5", "Form6", "Form7", "Form8", "Form9", "Form11"})
            QTest::newRow(name) << QString(name) << QSize(4680, 3195) << false;
        QTest::newRow("Form10") << "Form10" << QSize(11010, 8535) << true;
    }
    void restoredWindowsAndIcon()
    {
        QFETCH(QString, page);
        QFETCH(QSize, client);
        QFETCH(bool, nextInView);
        QuizDriver quiz;
        forms::Page &p = quiz.open(page, "1");
        QVERIFY(p.windowState() & Qt::WindowMaximized);
        p.showNormal();
        // A window system may apply the new size some time after showNormal returns, so the
        // comparison is repeated until it holds or times out.
        QTRY_COMPARE(p.size(), QSize(forms::pixels(client.width()), forms::pixels(client.height())));
        // Restored, the pages with a small client area cut off their "Далее".
        for (const char *button : {"Command1", "Command2"})
            if (forms::Control *c = p.control(button))
                QCOMPARE(p.rect().contains(c->widget()->geometry()), nextInView);
        // Only the first page carries the program's icon.
        QCOMPARE(!p.windowIcon().isNull(), page == quiz::firstPage);
        if (page == quiz::firstPage) {
            const QList<QSize> sizes = p.windowIcon().availableSizes();
            // Both sizes must be there; further ones do no harm.
            QVERIFY(sizes.contains(QSize(32, 32)) && sizes.contains(QSize(16, 16)));
        }
    }

    void answerBoxesAreNamedByTheirPrompts()
    {
        // Screen readers say the word asked about, never the answer.
        QuizDriver quiz;
        quiz.start();
        forms::Page &page = quiz.page("Form1");
        for (auto [box, prompt] : {std::pair{"Text1", "Байт"}, {"Text2", "Папка"}, {"Text3", "Меню"},
                                   {"Text4", "Мышь"}, {"Text5", "Клавиатура"}}) {
            // Qt gives null for an object without an accessible interface, so the pointer is
            // checked before the name is read.
            QAccessibleInterface *a = QAccessible::queryAccessibleInterface(&page.textBox(box));
            QVERIFY(a);
            QCOMPARE(a->text(QAccessible::Name), QString(prompt));
        }
    }

    void unloadingAPageThatIsNotLoadedDoesNothing()
    {
        QuizDriver quiz;
        quiz.start();
        // Form7 was never loaded; the call must leave Form1 loaded and not disturb the list of
        // pages.
        quiz.runtime().unload("Form7");
        QCOMPARE(quiz.loadedPages(), QStringList{"Form1"});
    }

private:
    // Picks the right entry in each list, worth 5 points together. Entries count from 0, so Combo2
    // has its first entry chosen, which is not the same as no choice.
    static void answerPageTwo(forms::Page &page)
    {
        for (auto [list, index] : {std::pair{"Combo1", 3}, {"Combo2", 0}, {"Combo3", 2},
                                   {"Combo4", 6}, {"Combo5", 4}})
            page.comboBox(list).setCurrentIndex(index);
    }

    // Types the right answer into each box of a page, taking the answers from the chain itself.
    // The position counts from 1 and must lie within the chain, as the index is not checked, and
    // the page must be loaded already.
    static void typeKeys(QuizDriver &quiz, int position)
    {
        const quiz::ChainLink &link = quiz::chain()[std::size_t(position - 1)];
        forms::Page &page = quiz.page(link.page);
        for (const quiz::Item &item : link.items) {
            // std::get throws if the item is of another kind, so this serves only pages whose
            // items are all typed; the tests call it for positions 4, 5, 7, 8 and 10.
            const auto &typed = std::get<quiz::TypedItem>(item);
            // The key goes in as lower case, so a full score also shows that the page accepts
            // answers written without capitals.
            QuizDriver::type(page, typed.box, typed.key.toLower());
        }
    }
};

// Makes the application and runs the slots, but starts no X server of its own as XTEST_MAIN does.
// The moc output is included after it because the Q_OBJECT class is declared in this source and
// not in a header.
QTEST_MAIN(TestChain)
#include "tst_chain.moc"
