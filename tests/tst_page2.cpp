// Page 2 through its real lists: the Load, choosing, typing, Enter, focus, the second pass.
#include "quizdriver.h"
#include "forms/twips.h"
#include "quiz/chain.h"

#include <algorithm>
#include <QAbstractItemView>
#include <QAccessible>
#include <QPointer>
#include <QStyleOptionComboBox>

namespace {

// The label on Form3 in which the tests read the score after Form2 has been left.
const QString L1 = QStringLiteral("Label1");
// The order matters: the rows of keys() hold one value per list, and position i there belongs to
// lists[i].
const QStringList lists = {"Combo1", "Combo2", "Combo3", "Combo4", "Combo5"};

// Each list holds the eight words once, in order, with nothing chosen and nothing typed.
bool freshlyFilled(forms::Page &page, QString *why)
{
    // The first list that fails ends the check, so why names one list and stays untouched when all
    // five pass.
    for (const QString &name : lists) {
        forms::ComboBox &c = page.comboBox(name);
        QStringList entries;
        for (int i = 0; i < c.count(); ++i)
            entries << c.itemText(i);
        // Comparing the whole sequence catches a missing word, a changed order and a second fill
        // at once: a list filled twice would hold sixteen entries and differ from the eight.
        if (entries != quiz::seriesWords()) {
            *why = name + " holds " + entries.join(", ");
            return false;
        }
        // Both halves are needed, because a list can show typed text while its listIndex is still
        // -1.
        if (c.listIndex() != -1 || !c.currentText().isEmpty()) {
            *why = name + " starts with \"" + c.currentText() + "\" chosen";
            return false;
        }
    }
    return true;
}

// Chooses an entry from the closed list with the arrow keys, as the keyboard does.
void chooseByKeys(forms::Page &page, const QString &list, int index)
{
    // The index must be one that the arrow keys can reach, since each loop ends only when
    // currentIndex arrives there. From the fresh state of -1, index 3 takes four presses of Down.
    // Callers skip the call for -1 instead of passing it as "no choice".
    forms::ComboBox &c = page.comboBox(list);
    // The keys are sent through the page and not to the list, so the list must hold the focus
    // before the first one.
    c.setFocus();
    while (c.currentIndex() > index)
        QuizDriver::key(page, Qt::Key_Up);
    while (c.currentIndex() < index)
        QuizDriver::key(page, Qt::Key_Down);
}

QAbstractItemView *openPopup(forms::ComboBox &c)
{
    // A click on the arrow, as the mouse opens it.
    QStyleOptionComboBox opt;
    // initFrom copies the general state of the widget, such as its rectangle and palette, but
    // nothing particular to a combo box. The option would otherwise describe a list that is not
    // editable, and a style may place the arrow differently for that.
    opt.initFrom(&c);
    opt.editable = true;
    opt.subControls = QStyle::SC_All;
    const QRect arrow =
        c.style()->subControlRect(QStyle::CC_ComboBox, &opt, QStyle::SC_ComboBoxArrow, &c);
    // The rectangle comes from the style in the list's own coordinates, which is what mouseClick
    // expects, so the click follows the arrow under any style.
    QTest::mouseClick(&c, Qt::LeftButton, Qt::NoModifier, arrow.center());
    return c.view();
}

} // namespace

// Each test waits for its page to be the active window: only then does moving the focus send
// the focus events that a desktop sends.
class TestPage2 : public QObject
{
    Q_OBJECT
private slots:
    // The page is filled, altered both by a choice and by typing, unloaded and opened again. The
    // second check would fail if entries were added to old ones or if a choice or typed text
    // outlived the unload.
    void loadFillsEachListOnce()
    {
        QuizDriver quiz;
        QString why;
        QVERIFY2(freshlyFilled(quiz.open("Form2", "3"), &why), qPrintable(why));
        chooseByKeys(quiz.page("Form2"), "Combo1", 3);
        QuizDriver::type(quiz.page("Form2"), "Combo2", "слово");

        quiz.runtime().unload("Form2");
        // Unloading does not delete the controls at once; settle() lets that finish, so the second
        // open does not meet remains of the first page.
        QuizDriver::settle();
        QVERIFY(!quiz.isLoaded("Form2"));
        QVERIFY2(freshlyFilled(quiz.open("Form2", "3"), &why), qPrintable(why));
    }

    // Runs the whole quiz once with some answers given, restarts it from the last page, and walks
    // it again without answering. Leftover choices would show in the controls, and leftover points
    // in the score.
    void secondPassAfterNewTest()
    {
        QuizDriver quiz;
        quiz.start();
        quiz.next("Form1");
        // The first pass leaves choices on pages 2, 3 and 6; none of them may come back.
        forms::Page &p2 = quiz.page("Form2");
        for (const QString &name : lists)
            chooseByKeys(p2, name, 3);
        // Entry 3 is right for Combo1 alone, so choosing it in all five lists earns one point.
        QCOMPARE(quiz.next("Form2"), QStringLiteral("1"));
        QuizDriver::click(quiz.page("Form3"), "Option1");
        quiz.next("Form3");
        for (const char *page : {"Form4", "Form5"})
            quiz.next(page);
        QuizDriver::click(quiz.page("Form6"), "Option3");
        quiz.next("Form6");
        // Form11 comes before Form10 on this path, and Form10 is the page that shows the result.
        for (const char *page : {"Form7", "Form8", "Form9", "Form11"})
            quiz.next(page);
        // One point is from the lists of Form2; the other two were gathered on the later pages,
        // where this test clicked one option on Form3 and one on Form6.
        QCOMPARE(quiz.page("Form10").label("Label2").caption(), QStringLiteral("3"));

        QuizDriver::click(quiz.page("Form10"), "Command1");
        QuizDriver::settle();
        // The score must start again from 0, not go on from the 3 of the first pass.
        QCOMPARE(quiz.next("Form1"), QStringLiteral("0"));
        QString why;
        QVERIFY2(freshlyFilled(quiz.page("Form2"), &why), qPrintable(why));
        // No list was touched this time, so the score stays 0; a surviving choice of entry 3 in
        // Combo1 would make it 1.
        QCOMPARE(quiz.next("Form2"), QStringLiteral("0"));
        // The options are examined before next() leaves Form3, while the page is still there. The
        // cast picks the option buttons out of all the controls on the page.
        for (forms::Control *c : quiz.page("Form3").controls())
            if (auto *o = dynamic_cast<forms::OptionButton *>(c))
                QVERIFY2(!o->isChecked(), qPrintable(o->name()));
        for (const char *page : {"Form3", "Form4", "Form5"})
            quiz.next(page);
        for (forms::Control *c : quiz.page("Form6").controls())
            if (auto *o = dynamic_cast<forms::OptionButton *>(c))
                QVERIFY2(!o->isChecked(), qPrintable(o->name()));
    }

    // Each row starts from a given score and states the score expected on the next page. The right
    // entries for Combo1 to Combo5 are 3, 0, 2, 6 and 4, and each right choice adds one point, so
    // "all right" goes from 7 to 12.
    void keys_data()
    {
        QTest::addColumn<QString>("score");
        QTest::addColumn<QList<int>>("chosen"); // Combo1 to Combo5; -1: none
        QTest::addColumn<QStringList>("typed"); // typed afterwards into lists with none chosen
        QTest::addColumn<QString>("next");
        const QList<int> none{-1, -1, -1, -1, -1};
        const QStringList nothing{"", "", "", "", ""};
        QTest::newRow("all right") << "7" << QList<int>{3, 0, 2, 6, 4} << nothing << "12";
        QTest::newRow("none") << "7" << none << nothing << "7";
        // A starting score of two digits must be carried over whole.
        QTest::newRow("none, two digits") << "12" << none << nothing << "12";
        QTest::newRow("Combo1 alone") << "7" << QList<int>{3, -1, -1, -1, -1} << nothing << "8";
        QTest::newRow("Combo2 alone") << "7" << QList<int>{-1, 0, -1, -1, -1} << nothing << "8";
        QTest::newRow("Combo3 alone") << "7" << QList<int>{-1, -1, 2, -1, -1} << nothing << "8";
        QTest::newRow("Combo4 alone") << "7" << QList<int>{-1, -1, -1, 6, -1} << nothing << "8";
        QTest::newRow("Combo5 alone") << "7" << QList<int>{-1, -1, -1, -1, 4} << nothing << "8";
        QTest::newRow("сканер for принтер") << "7" << QList<int>{-1, -1, -1, -1, 6} << nothing << "7";
        // Each list gets the entry that is right for the list after it, and Combo5 gets the one
        // for Combo1. This fails if a right word is accepted in the wrong list.
        QTest::newRow("keys one list off") << "7" << QList<int>{0, 2, 6, 4, 3} << nothing << "7";
        QTest::newRow("Паскаль everywhere") << "7" << QList<int>{3, 3, 3, 3, 3} << nothing << "8";
        // Entries 1, 5 and 7 are right for no list at all.
        QTest::newRow("words of no item") << "7" << QList<int>{1, 5, 7, 1, 5} << nothing << "7";
        // The two ends of the list, where an index off by one would show. Entry 0 is right for
        // Combo2, which gets 7 here, so no point is earned.
        QTest::newRow("first and last entries") << "7" << QList<int>{0, 7, 0, 7, 0} << nothing << "7";
        // These are the very words that would score if chosen, in the right lists. Typed text
        // leaves listIndex at -1 and earns nothing.
        QTest::newRow("the keys typed, not chosen")
            << "7" << none << QStringList{"Паскаль", "дискета", "копировать", "сканер", "принтер"}
            << "7";
        // Three right choices make 7 into 10. The right words typed into Combo2 and Combo4 add
        // nothing and do not disturb the choices beside them.
        QTest::newRow("typed beside right choices")
            << "7" << QList<int>{3, -1, 2, -1, 4} << QStringList{"", "дискета", "", "сканер", ""}
            << "10";
        QTest::newRow("Latin look-alike typed") << "7" << none
                                                << QStringList{"Pascal", "", "", "", ""} << "7";
    }
    void keys()
    {
        QFETCH(QString, score);
        QFETCH(QList<int>, chosen);
        QFETCH(QStringList, typed);
        QFETCH(QString, next);
        QuizDriver quiz;
        forms::Page &p = quiz.open("Form2", score);
        // No row both chooses and types in the same list, because typing would drop the choice and
        // the check of listIndex below would fail.
        for (int i = 0; i < 5; ++i) {
            if (chosen[i] >= 0)
                chooseByKeys(p, lists[i], chosen[i]);
            if (!typed[i].isEmpty())
                QuizDriver::type(p, lists[i], typed[i]);
        }
        // Checked after all five lists have been handled, so it also shows that work in a later
        // list, and the focus moving away, left the earlier ones as they were.
        for (int i = 0; i < 5; ++i)
            QCOMPARE(p.comboBox(lists[i]).listIndex(), qint16(chosen[i]));
        // A mouse click on "Далее", which takes the focus from the last list.
        QCOMPARE(quiz.next("Form2"), next);
        QVERIFY(!quiz.isLoaded("Form2"));
    }

    // Covers Return and the keypad's Enter, with and without a modifier, after typing, after a
    // choice and on an untouched list. Only the rows that choose entry 3 raise the score from 7 to
    // 8.
    void enterFromAList_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<int>("chosen");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("next");
        QTest::newRow("Return, the key typed") << int(Qt::Key_Return) << 0 << -1 << "Паскаль" << "7";
        QTest::newRow("Return, a new word typed") << int(Qt::Key_Return) << 0 << -1 << "Кобол" << "7";
        QTest::newRow("keypad Enter, the key typed")
            << int(Qt::Key_Enter) << int(Qt::KeypadModifier) << -1 << "Паскаль" << "7";
        QTest::newRow("Shift+Return, a new word typed")
            << int(Qt::Key_Return) << int(Qt::ShiftModifier) << -1 << "Кобол" << "7";
        QTest::newRow("Return after a choice") << int(Qt::Key_Return) << 0 << 3 << "" << "8";
        QTest::newRow("keypad Enter after a choice")
            << int(Qt::Key_Enter) << int(Qt::KeypadModifier) << 3 << "" << "8";
        QTest::newRow("Return, nothing at all") << int(Qt::Key_Return) << 0 << -1 << "" << "7";
    }
    void enterFromAList()
    {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(int, chosen);
        QFETCH(QString, typed);
        QFETCH(QString, next);
        QuizDriver quiz;
        forms::Page &p = quiz.open("Form2", "7");
        // A QPointer turns null when its object is deleted. That lets the test look at the list
        // after its page has been unloaded and then see the moment it is gone.
        QPointer<forms::ComboBox> combo = &p.comboBox("Combo1");
        // The last row neither chooses nor types, so the focus has to be set here for Enter to
        // come from the list.
        combo->setFocus();
        if (chosen >= 0)
            chooseByKeys(p, "Combo1", chosen);
        if (!typed.isEmpty())
            QuizDriver::type(p, "Combo1", typed);
        QCOMPARE(QuizDriver::focused(p), QStringLiteral("Combo1"));
        QuizDriver::key(p, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        // The page is scored at once; the list took the Enter neither as an entry nor a choice.
        QVERIFY(quiz.isLoaded("Form3"));
        QVERIFY(!quiz.isLoaded("Form2"));
        QVERIFY(combo);
        // An editable QComboBox by default adds unknown text as an entry on Return, so "Кобол"
        // would make nine.
        QCOMPARE(combo->count(), 8);
        // Stays -1 in the rows that type "Паскаль" too, although that text matches entry 3.
        QCOMPARE(combo->listIndex(), qint16(chosen));
        // The list outlives the unloading of Form2 until events are processed here. An Enter
        // handled inside the list therefore does not return into a deleted object.
        QuizDriver::settle();
        QVERIFY(!combo);
        QCOMPARE(quiz.page("Form3").label(L1).caption(), next);
    }

    void typedTextNeverChooses()
    {
        QuizDriver quiz;
        forms::Page &p = quiz.open("Form2", "0");
        forms::ComboBox &c = p.comboBox("Combo1");
        QuizDriver::type(p, "Combo1", "Паскаль");
        QCOMPARE(c.listIndex(), qint16(-1));
        // The focus leaving the list, where Qt itself would choose the matching entry.
        QuizDriver::pressTab(p);
        // The focus goes from Combo1 to Combo5: Tab follows the page's own order, not the numbers
        // in the names.
        QCOMPARE(QuizDriver::focused(p), QStringLiteral("Combo5"));
        QCOMPARE(c.listIndex(), qint16(-1));
        // The text stays in the field although it counts as no choice, and the count below shows
        // that it was not added as an entry.
        QCOMPARE(c.currentText(), QStringLiteral("Паскаль"));
        QCOMPARE(c.count(), 8);
    }

    void typingOverAChoiceDropsIt()
    {
        QuizDriver quiz;
        forms::Page &p = quiz.open("Form2", "0");
        forms::ComboBox &c = p.comboBox("Combo1");
        chooseByKeys(p, "Combo1", 3);
        QCOMPARE(c.currentText(), QStringLiteral("Паскаль"));
        // This form of type() takes the list itself, and the letter lands after the chosen word
        // instead of replacing it. One extra letter is enough to drop the choice while the rest of
        // the text stays.
        QuizDriver::type(&c, QStringLiteral("ь"));
        QCOMPARE(c.listIndex(), qint16(-1));
        QCOMPARE(c.currentText(), QStringLiteral("Паскальь"));
        // Typing goes on where it was.
        QuizDriver::key(p, Qt::Key_Backspace);
        QuizDriver::type(&c, QStringLiteral("!"));
        QCOMPARE(c.currentText(), QStringLiteral("Паскаль!"));
        QuizDriver::key(p, Qt::Key_Backspace);
        // The field reads exactly like entry 3 again, yet listIndex stays -1: once dropped, a
        // choice does not return by editing the text back to it.
        QCOMPARE(c.currentText(), QStringLiteral("Паскаль"));
        QCOMPARE(c.listIndex(), qint16(-1));
        QCOMPARE(quiz.next("Form2"), QStringLiteral("0"));
    }

    void popupChoosesWithTheKeyboard()
    {
        QuizDriver quiz;
        forms::Page &p = quiz.open("Form2", "7");
        forms::ComboBox &c = p.comboBox("Combo1");
        // Text is typed first so that the choice from the open list has something to replace.
        QuizDriver::type(p, "Combo1", "что-то");
        QAbstractItemView *view = openPopup(c);
        QVERIFY(view->isVisible());
        // The open list is a window of its own, so the keys below are sent to the view and not
        // through the page.
        QVERIFY(view->window() != &p);
        // With nothing chosen the open list lights its first entry.
        QCOMPARE(view->currentIndex().row(), 0);
        // Three steps down from row 0 light row 3, which is "Паскаль".
        for (int i = 0; i < 3; ++i)
            QTest::keyClick(view, Qt::Key_Down);
        QCOMPARE(view->currentIndex().row(), 3);
        // Enter inside the open list chooses there; it is no Enter of the page.
        QTest::keyClick(view, Qt::Key_Return);
        QVERIFY(!view->isVisible());
        QVERIFY(quiz.isLoaded("Form2"));
        QCOMPARE(c.listIndex(), qint16(3));
        QCOMPARE(c.currentText(), QStringLiteral("Паскаль"));
        QCOMPARE(c.count(), 8);
        // The keypad's Enter as well.
        view = openPopup(c);
        // Opened again, the list lights the current choice and not the first entry, so one step
        // down reaches row 4.
        QCOMPARE(view->currentIndex().row(), 3);
        QTest::keyClick(view, Qt::Key_Down);
        QTest::keyClick(view, Qt::Key_Enter, Qt::KeypadModifier);
        QVERIFY(quiz.isLoaded("Form2"));
        QCOMPARE(c.listIndex(), qint16(4));
        // Now Enter belongs to the page again.
        QuizDriver::pressEnter(p);
        QuizDriver::settle();
        // Entry 4 is wrong for Combo1, so the score stays 7. A result of 8 would mean that the
        // earlier choice of entry 3 had been scored.
        QCOMPARE(quiz.page("Form3").label(L1).caption(), QStringLiteral("7"));
    }

    void popupChoosesWithTheMouse()
    {
        QuizDriver quiz;
        forms::Page &p = quiz.open("Form2", "7");
        forms::ComboBox &c = p.comboBox("Combo4");
        QAbstractItemView *view = openPopup(c);
        QVERIFY(view->isVisible());
        // visualRect answers in the coordinates of the viewport, so the mouse events go to the
        // viewport and not to the view.
        const QRect row = view->visualRect(c.model()->index(6, 0));
        // The pointer goes over to the entry, then clicks it.
        QTest::mouseMove(view->viewport(), row.center());
        // Hovering alone lights the entry; listIndex is checked only after the click.
        QCOMPARE(view->currentIndex().row(), 6);
        QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, row.center());
        QVERIFY(!view->isVisible());
        QCOMPARE(c.listIndex(), qint16(6));
        QCOMPARE(c.currentText(), QStringLiteral("сканер"));
        // Entry 6 is right for Combo4, so 7 becomes 8.
        QCOMPARE(quiz.next("Form2"), QStringLiteral("8"));
    }

    // Pairs each series label with the list that completes it. The numbers in the names do not
    // match: Label6, for instance, belongs to Combo2.
    void seriesEndJustBeforeTheirLists_data()
    {
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("list");
        QTest::addColumn<int>("raised"); // pixels the label stands below its list
        QTest::newRow("Алгол") << "Label2" << "Combo1" << 8;
        QTest::newRow("Монитор") << "Label5" << "Combo5" << 0;
        QTest::newRow("Клавиатура") << "Label4" << "Combo4" << 0;
        QTest::newRow("Удалить") << "Label3" << "Combo3" << 0;
        QTest::newRow("Перфолента") << "Label6" << "Combo2" << 0;
    }
    void seriesEndJustBeforeTheirLists()
    {
        QFETCH(QString, label);
        QFETCH(QString, list);
        QFETCH(int, raised);
        QuizDriver quiz;
        forms::Page &p = quiz.open("Form2", "7");
        forms::Label &l = p.label(label);
        const QRect box = p.comboBox(list).geometry();
        // QRect::right() is the last pixel inside the rectangle, so the true edge is one further:
        // a label at 10 with a width of 100 has right() at 109 and its edge at 110.
        QCOMPARE(l.geometry().right() + 1, forms::pixels(7575));
        QCOMPARE(box.left() - (l.geometry().right() + 1), forms::pixels(225));
        QCOMPARE(l.y() - box.y(), raised);
        // One line, right-aligned, in the face really drawn, at full size.
        QVERIFY(l.alignment() & Qt::AlignRight);
        QCOMPARE(l.font().pixelSize(), 18);
        // Measured with the metrics of the label's actual font, because a substituted face can be
        // wider and push the caption onto a second line.
        QVERIFY(QFontMetrics(l.font()).horizontalAdvance(l.caption()) <= l.width());
        QVERIFY(l.captionFits(l.font()));
        // A screen reader names the list by its series, which gives no answer away.
        QAccessibleInterface *a = QAccessible::queryAccessibleInterface(&p.comboBox(list));
        QVERIFY(a);
        QCOMPARE(a->text(QAccessible::Name), l.caption());
    }

    // Tab lands in a list's edit field; a screen reader names it, and the list, by the series
    // beside it, whatever has been chosen or typed there. The series gives no answer away.
    void screenReadersNameListsBySeries_data()
    {
        QTest::addColumn<QString>("list");
        QTest::addColumn<QString>("series");
        QTest::addColumn<QString>("how"); // nothing, keys, mouse, typed
        const std::pair<const char *, const char *> rows[] = {
            {"Combo1", "Label2"}, {"Combo2", "Label6"}, {"Combo3", "Label3"},
            {"Combo4", "Label4"}, {"Combo5", "Label5"}};
        // Five lists times four ways of filling them make twenty rows, named like "Combo1, keys".
        for (auto [list, label] : rows)
            for (const char *how : {"nothing", "keys", "mouse", "typed"})
                QTest::addRow("%s, %s", list, how) << list << label << how;
    }
    void screenReadersNameListsBySeries()
    {
        QFETCH(QString, list);
        QFETCH(QString, series);
        QFETCH(QString, how);
        QuizDriver quiz;
        forms::Page &p = quiz.open("Form2", "7");
        forms::ComboBox &c = p.comboBox(list);
        const QString name = p.label(series).caption();
        // The row "nothing" matches no branch and leaves the list untouched.
        if (how == "keys") {
            chooseByKeys(p, list, 3);
        } else if (how == "mouse") {
            QAbstractItemView *view = openPopup(c);
            const QRect row = view->visualRect(c.model()->index(6, 0));
            QTest::mouseMove(view->viewport(), row.center());
            QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, row.center());
            QCOMPARE(c.listIndex(), qint16(6));
        } else if (how == "typed") {
            QuizDriver::type(p, list, "принтер");
        }
        // In an editable list the edit field is a separate widget with its own accessible
        // interface, so both it and the list must carry the name.
        QAccessibleInterface *field = QAccessible::queryAccessibleInterface(c.lineEdit());
        QAccessibleInterface *box = QAccessible::queryAccessibleInterface(&c);
        QVERIFY(field && box);
        QCOMPARE(field->text(QAccessible::Name), name);
        QCOMPARE(box->text(QAccessible::Name), name);
        // What was chosen or typed belongs in the value, while the name stays the series.
        QCOMPARE(box->text(QAccessible::Value), c.currentText());
        QCOMPARE(box->role(), QAccessible::ComboBox);
        // The edit field is what a screen reader meets in the list.
        QCOMPARE(box->focusChild() ? box->focusChild()->object() : nullptr, c.lineEdit());
        // The caption serves as the spoken name, so it must contain none of the eight words, in
        // upper or lower case.
        for (const QString &word : quiz::seriesWords())
            QVERIFY2(!name.contains(word, Qt::CaseInsensitive), qPrintable(name));
        // A screen reader opens and closes the list as the arrow button does.
        QAccessibleActionInterface *actions = box->actionInterface();
        QVERIFY(actions);
        // The same action works as a switch: the first call opens the list and the second closes
        // it.
        actions->doAction(QAccessibleActionInterface::showMenuAction());
        QVERIFY(c.view()->isVisible());
        actions->doAction(QAccessibleActionInterface::showMenuAction());
        QVERIFY(!c.view()->isVisible());
    }

    // A new entry goes to the end, so existing indexes keep their meaning. A choice at 2 stays at
    // 2, and typed text stays without being taken for a choice.
    void addingAnEntryKeepsTheChoiceAndTheText()
    {
        QuizDriver quiz;
        forms::Page &p = quiz.open("Form2", "7");
        forms::ComboBox &chosen = p.comboBox("Combo1");
        chooseByKeys(p, "Combo1", 2);
        chosen.addEntry(QStringLiteral("ещё"));
        QCOMPARE(chosen.listIndex(), qint16(2));
        QCOMPARE(chosen.currentText(), QStringLiteral("копировать"));
        forms::ComboBox &typed = p.comboBox("Combo2");
        QuizDriver::type(p, "Combo2", "набрано");
        typed.addEntry(QStringLiteral("ещё"));
        QCOMPARE(typed.listIndex(), qint16(-1));
        QCOMPARE(typed.currentText(), QStringLiteral("набрано"));
        QCOMPARE(typed.count(), 9);
        // With eight words at 0 to 7, the ninth entry sits at index 8.
        QCOMPARE(typed.itemText(8), QStringLiteral("ещё"));
    }

    void listsLookAsDefined()
    {
        QuizDriver quiz;
        forms::Page &p = quiz.open("Form2", "7");
        for (const QString &name : lists) {
            forms::ComboBox &c = p.comboBox(name);
            QVERIFY(c.isEditable());
            QCOMPARE(c.font().pixelSize(), 18);
            QCOMPARE(c.font().weight(), QFont::Normal);
            QVERIFY(!c.font().italic());
            QCOMPARE(c.size(), QSize(forms::pixels(2415), forms::pixels(480)));
            // The longest word shows whole in the field.
            const QRect field = c.lineEdit()->rect();
            for (const QString &word : quiz::seriesWords())
                QVERIFY2(QFontMetrics(c.font()).horizontalAdvance(word) < field.width(),
                         qPrintable(word));
        }
        for (const char *image : {"Image1", "Image2", "Image3"}) {
            forms::PictureBox &box = p.pictureBox(image);
            QVERIFY2(!box.picture().image().isNull(), image);
            QVERIFY2(QuizDriver::drawsPicture(box, forms::Fit::Stretch), image);
            // The pictures take no focus, so neither Tab nor a click on one moves it away from a
            // list.
            QCOMPARE(box.focusPolicy(), Qt::NoFocus);
        }
    }
};

// Supplies main(), which creates the application object and runs the private slots, each one once
// per row of its _data partner if it has one.
QTEST_MAIN(TestPage2)
#include "tst_page2.moc"
