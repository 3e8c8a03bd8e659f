// The pages of typed answers (1, 4, 5, 7, 8 and 10) through their real widgets: the answers
// and Enter.
#include "quizdriver.h"
#include "quiz/chain.h"

namespace {

// One answer box with the text that earns its point. The key has to be written in capitals,
// because the "capital first" row keeps its first letter as it stands and lowers only the rest.
struct Item
{
    QString box;
    QString key;
    QStringList misses; // what the page shows or asks about, which must earn nothing here
};

// One page with the page that must be loaded after it. The item count is also the page's full
// score, so Form5 with its four boxes gives 4 points where the others give 5.
struct TypedPage
{
    QString name;
    QString next;
    QList<Item> items; // in the order of the tests
};

// Written out here rather than read from the chain, so that a wrong key or box there shows.
const QList<TypedPage> &typedPages()
{
    // Built on the first call and kept until the program ends, so the references that typedPage()
    // hands out into this list stay valid throughout a test.
    static const QList<TypedPage> pages = {
        // The whole typed for its part; Latin O and A in a word that has them.
        {"Form1", "Form2",
         {{"Text1", "БИТ", {"Байт", QString(500, u'б')}},
          {"Text2", "ФАЙЛ", {"Папка"}},
          {"Text3", "ПУНКТ", {"Меню"}},
          {"Text4", "КНОПКА", {"Мышь", "КНOПКA", "кнoпкa", "КНОП КА"}},
          {"Text5", "КЛАВИША", {"Клавиатура", "клавишё"}}}},
        {"Form4", "Form5",
         {{"Text1", "СЕРВЕР", {"реверс", "РЕВЕРС"}},
          {"Text5", "СЕКТОР", {"корсет", "КОРСЕТ"}},
          {"Text4", "МЫШКА", {"камыш"}},
          {"Text3", "ШИНА", {"ниша", "НИША"}},
          {"Text2", "АДРЕС", {"среда"}}}},
        // The words А and В of each puzzle: only the word С is a key.
        {"Form5", "Form6",
         {{"Text1", "АЛГОРИТМ", {"АЛГОЛ", "ритм", "АЛГОРИТМЫ"}},
          {"Text2", "ВИРУС", {"винчестер", "УС", "ВИРУСЫ"}},
          {"Text3", "МОДЕМ", {"Морзе", "ДЕМО", "МОДЕМЫ"}},
          {"Text4", "ИНТЕРНЕТ", {"интерфейс", "НЕТ", "NOT"}}}},
        {"Form7", "Form8",
         {{"Text1", "ЛОЖЬ", {"Истина", "ЛОЖ", "ЛОЖЬЮ"}},
          {"Text5", "ВВОД", {"Вывод", "ВВОДЫ"}},
          {"Text2", "АВТОМАТИЧЕСКИЙ", {"Ручной", "АВТОМАТ", "АВТОМАТИЧЕСКИ"}},
          {"Text4", "ВИРТУАЛЬНЫЙ", {"Реальный", "ВИРТУАЛЬНАЯ"}},
          {"Text3", "УДАЛЕНИЕ", {"Восстановление", "УДАЛИТЬ"}}}},
        // Other forms of the word, and the pattern itself.
        {"Form8", "Form9",
         {{"Text1", "ПАПКА", {"ПАПКИ", "папку", "??ПК?", "ПК"}},
          {"Text5", "ПОКУПКА", {"ПОКУПКИ", "покупок"}},
          {"Text2", "ШЛЮПКА", {"шлюпки", "ШЛЮПКОЙ"}},
          {"Text4", "ТРЯПКА", {"тряпочка", "ТРЯПКИ"}},
          {"Text3", "СКРЕПКА", {"скрепки", "СКРЕПКУ"}}}},
        // Words split or with И for Й.
        {"Form11", quiz::resultsPage,
         {{"Text1", "ДИГИТАЙЗЕР", {"ДИГИТАИЗЕР"}},
          {"Text2", "ПЛОТТЕР", {}},
          {"Text3", "ПАМЯТЬ", {}},
          {"Text4", "ПЕРФОЛЕНТА", {"перфо лента"}},
          {"Text5", "МУЛЬТИТАЧ", {"мульти-тач"}}}},
    };
    return pages;
}

const TypedPage &typedPage(const QString &name)
{
    for (const TypedPage &p : typedPages())
        if (p.name == name)
            return p;
    // qFatal ends the whole run and does not return, so a mistyped page name stops here and the
    // function needs no value after the loop.
    qFatal("no typed page %s", qPrintable(name));
}

// The word with its first letter that has a Latin twin replaced by that twin; empty if none has.
QString withOneLatinTwin(QString word)
{
    // The word is taken by value, so changing its letters in place leaves the caller's key alone.
    for (QChar &c : word)
        if (const QChar twin = latinLookAlike(c); !twin.isNull()) {
            c = twin;
            return word;
        }
    // The empty result lets answers_data() leave the row out. Handing back the unchanged word
    // instead would type the right key in a row that expects 0 points.
    return {};
}

// A word without any twin comes back unchanged here. The row built from this expects 0 points for
// the whole page, so it holds only while each key has at least one letter with a twin.
QString withAllLatinTwins(QString word)
{
    for (QChar &c : word)
        if (const QChar twin = latinLookAlike(c); !twin.isNull())
            c = twin;
    return word;
}

// Lowers the whole word, then raises the letters at odd positions counted from 0: "ФАЙЛ" becomes
// "фАйЛ".
QString alternatingCase(const QString &word)
{
    QString out = word.toLower();
    for (qsizetype i = 1; i < out.size(); i += 2)
        out[i] = out[i].toUpper();
    return out;
}

// The score that a page is opened with unless a row gives another. It is not 0, so a page that
// lost the score or started again would show: 3 points must give 18, not 3.
const QString before = QStringLiteral("15");

// The score that the page hands on for its points: page 1 reads none and starts from 0.
QString handsOn(const QString &page, int points, const QString &score = before)
{
    return QString::number((page == quiz::firstPage ? 0 : score.toInt()) + points);
}

// What the next page shows of the score: its score label, or the results page's total.
QString shownOn(QuizDriver &quiz, const QString &next)
{
    // The next page has to be loaded already, which is why the callers compare loadedPages()
    // before they ask for this text.
    const QString label = next == quiz::resultsPage ? quiz::totalLabel : quiz::scoreLabel;
    return quiz.page(next).label(label).caption();
}

void addTyping(const char *name, const QString &page, const QStringList &boxes,
               const QStringList &texts, int points, const QString &score = before)
{
    // The values must follow the column order of answers_data(): page, before, boxes, texts,
    // score. The expected score is worked out here from the points, so Form4 with 3 points expects
    // "18" and Form1 expects "3".
    QTest::addRow("%s %s", qPrintable(page), name)
        << page << score << boxes << texts << handsOn(page, points, score);
}

} // namespace

// Qt Test runs a slot once for each row of the slot with the same name and "_data" after it. The
// test slots each make their own QuizDriver, so no score or open page carries over from one row to
// the next.
class TestTypedPages : public QObject
{
    Q_OBJECT
private slots:
    void answers_data()
    {
        QTest::addColumn<QString>("page");
        QTest::addColumn<QString>("before");
        QTest::addColumn<QStringList>("boxes");
        QTest::addColumn<QStringList>("texts");
        QTest::addColumn<QString>("score");

        for (const TypedPage &p : typedPages()) {
            QStringList boxes, keys, lower, rotated;
            for (const Item &item : p.items) {
                boxes << item.box;
                keys << item.key;
                lower << item.key.toLower();
            }
            // Box i gets the key of item i + 1, and the remainder brings the last box back to the
            // first key: with four items, box 3 gets key 0. Every text is then a right answer in
            // the wrong place, which must earn nothing.
            for (qsizetype i = 0; i < keys.size(); ++i)
                rotated << keys[(i + 1) % keys.size()];
            const int all = int(p.items.size());

            addTyping("all keys", p.name, boxes, keys, all);
            addTyping("all keys in lower case", p.name, boxes, lower, all);
            // With both lists empty the typing loop in answers() does not run, so the page is left
            // with its boxes as they opened and must hand on the score unchanged.
            addTyping("nothing typed", p.name, {}, {}, 0);
            addTyping("each key one box on", p.name, boxes, rotated, 0);
            addTyping("all keys in Latin look-alikes", p.name, boxes,
                      [&] {
                          QStringList l;
                          for (const QString &k : keys)
                              l << withAllLatinTwins(k);
                          return l;
                      }(),
                      0);

            for (const Item &item : p.items) {
                const QString key = item.key;
                // Types into this one box and leaves the others alone, so the result is the worth
                // of a single text: from 15, a right one gives 16 and a miss 15. On page 1 that is
                // 1 and 0.
                auto row = [&](const QString &what, const QString &text, int points) {
                    // The row name is cut to 40 characters because one miss is 500 letters long:
                    // "typed " and 34 of its letters remain. The text that is typed is not cut.
                    QTest::addRow("%s %s %s", qPrintable(p.name), qPrintable(item.box),
                                  qPrintable(what.left(40)))
                        << p.name << before << QStringList{item.box} << QStringList{text}
                        << handsOn(p.name, points);
                };
                row("key", key, 1);
                row("lower case", key.toLower(), 1);
                row("capital first", key.left(1) + key.mid(1).toLower(), 1);
                row("mixed case", alternatingCase(key), 1);
                // Blanks count as part of the answer: " БИТ", "БИТ " and "БИ Т" must all earn
                // nothing, so a page that trimmed its boxes before comparing would fail these
                // rows.
                row("blank before", " " + key, 0);
                row("blank after", key + " ", 0);
                row("blank inside", key.left(2) + " " + key.mid(2), 0);
                // Capitals and small letters are tried apart, since a letter may have a Latin twin
                // in one case and not in the other. Either row is left out when there is no twin.
                if (const QString capital = withOneLatinTwin(key); !capital.isEmpty())
                    row("one Latin look-alike", capital, 0);
                if (const QString small = withOneLatinTwin(key.toLower()); !small.isEmpty())
                    row("one Latin look-alike, lower case", small, 0);
                for (const QString &miss : item.misses)
                    row("typed " + miss, miss, 0);
                // Tries the page's other keys in this box, one row each. The keys of a page must
                // differ from one another for the expected 0 to hold.
                for (const Item &other : p.items)
                    if (other.box != item.box)
                        row("key of " + other.box, other.key, 0);
            }
        }
        // The bottom rows are tested third on pages 7 and 8.
        addTyping("bottom box", "Form7", {"Text2"}, {"автоматический"}, 1);
        addTyping("bottom box", "Form8", {"Text2"}, {"шлюпка"}, 1);
        // Ё is a letter of its own here: ignoring case does not make it equal to Е.
        addTyping("yo for ye", "Form5", {"Text4"}, {"интернёт"}, 0);
        addTyping("three of five", "Form4", {"Text1", "Text3", "Text2"},
                  {"сервер", "шина", "адрес"}, 3);
        addTyping("two of four", "Form5", {"Text1", "Text4"}, {"Алгоритм", "Интернет"}, 2);
        addTyping("three of five", "Form1", {"Text1", "Text3", "Text5"},
                  {"бит", "пункт", "клавиша"}, 3);
        addTyping("any letter case", "Form1", {"Text1", "Text2", "Text3", "Text4", "Text5"},
                  {"бит", "Файл", "пУнКт", "кнопка", "КлавишА"}, 5);
        // The only row that opens with a score other than 15: 42 and five points must give 47.
        addTyping("all keys after 42", "Form11", {"Text1", "Text2", "Text3", "Text4", "Text5"},
                  {"ДИГИТАЙЗЕР", "ПЛОТТЕР", "ПАМЯТЬ", "ПЕРФОЛЕНТА", "МУЛЬТИТАЧ"}, 5, "42");
    }
    void answers()
    {
        QFETCH(QString, page);
        QFETCH(QString, before);
        QFETCH(QStringList, boxes);
        QFETCH(QStringList, texts);
        QFETCH(QString, score);
        QuizDriver quiz;
        forms::Page &p = quiz.open(page, before);
        // boxes and texts run side by side, so a row needs as many texts as boxes.
        for (qsizetype i = 0; i < boxes.size(); ++i) {
            QuizDriver::type(p, boxes[i], texts[i]);
            // Checks that the box took the text exactly as typed, blanks and all 500 letters
            // included. Otherwise a score of 0 could come from a text that was changed on its way
            // in.
            QCOMPARE(p.textBox(boxes[i]).text(), texts[i]);
        }
        QCOMPARE(quiz.next(page), score);
        // The list must hold the next page alone, so this also shows that the answered page has
        // gone.
        QCOMPARE(quiz.loadedPages(), QStringList{typedPage(page).next});
        QVERIFY(quiz.errors().isEmpty());
    }

    void enterAsOpenedScoresNothing_data()
    {
        QTest::addColumn<QString>("page");
        for (const TypedPage &p : typedPages())
            QTest::newRow(qPrintable(p.name)) << p.name;
    }
    void enterAsOpenedScoresNothing()
    {
        QFETCH(QString, page);
        QuizDriver quiz;
        forms::Page &p = quiz.open(page, before);
        QuizDriver::pressEnter(p);
        QuizDriver::settle();
        const QString next = typedPage(page).next;
        // Has to come before the score check, which reads a label on the page named here.
        QCOMPARE(quiz.loadedPages(), QStringList{next});
        QCOMPARE(shownOn(quiz, next), handsOn(page, 0));
    }

    // Pages with "Далее" as their default button: Enter in a box scores the boxes as they are.
    void enterInABoxScoresAtOnce_data()
    {
        QTest::addColumn<QString>("page");
        QTest::addColumn<int>("typed"); // the first so many items get their keys
        for (const TypedPage &p : typedPages()) {
            // Enter in a box of this page does not score; enterInABoxOnPageSevenDoesNothing()
            // covers it.
            if (p.name == "Form7")
                continue;
            // Row n types the first n keys and presses Enter in box n, so each box takes a turn as
            // the one with the focus. On Form4, n = 3 must give 15 + 3 = 18.
            for (int n = 1; n <= p.items.size(); ++n)
                QTest::addRow("%s Enter in box %d", qPrintable(p.name), n) << p.name << n;
        }
    }
    void enterInABoxScoresAtOnce()
    {
        QFETCH(QString, page);
        QFETCH(int, typed);
        const TypedPage &tp = typedPage(page);
        QuizDriver quiz;
        forms::Page &p = quiz.open(page, before);
        for (int i = 0; i < typed; ++i)
            QuizDriver::type(p, tp.items[i].box, tp.items[i].key.toLower());
        // Makes sure that Enter goes to the box typed last and not to the button, which would
        // score too and hide a fault in the box.
        QCOMPARE(QuizDriver::focused(p), tp.items[typed - 1].box);
        QuizDriver::pressEnter(p);
        QuizDriver::settle();
        QCOMPARE(quiz.loadedPages(), QStringList{tp.next});
        QCOMPARE(shownOn(quiz, tp.next), handsOn(page, typed));
    }

    void enterInABoxOnPageSevenDoesNothing_data()
    {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("key");
        for (const Item &item : typedPage("Form7").items)
            QTest::newRow(qPrintable(item.box)) << item.box << item.key;
    }
    void enterInABoxOnPageSevenDoesNothing()
    {
        QFETCH(QString, box);
        QFETCH(QString, key);
        QuizDriver quiz;
        forms::Page &p = quiz.open("Form7", before);
        QuizDriver::type(p, box, key);
        QuizDriver::pressEnter(p);
        // The keypad's Enter is a different key code in Qt from the main one, so it is tried as
        // well.
        QuizDriver::key(p, Qt::Key_Enter, Qt::KeypadModifier);
        QuizDriver::settle();
        QCOMPARE(quiz.loadedPages(), QStringList{"Form7"});
        QVERIFY(p.isVisible());
        QCOMPARE(QuizDriver::focused(p), box);
        QCOMPARE(p.textBox(box).text(), key);
        QCOMPARE(p.label("Label1").caption(), before);
        // "Далее" clicked scores what Enter left alone, once.
        QCOMPARE(quiz.next("Form7"), handsOn("Form7", 1));
    }

    void tabToNextThenEnterScoresPageSeven()
    {
        QuizDriver quiz;
        forms::Page &p = quiz.open("Form7", before);
        QuizDriver::type(p, "Text1", "ложь");
        QuizDriver::type(p, "Text2", "Автоматический");
        QuizDriver::pressEnter(p);
        QuizDriver::settle();
        // Enter in a box must leave the page open, or the Tab below would have nothing to act on.
        QVERIFY(quiz.isLoaded("Form7"));
        // Text2 is the last of the tab order: Tab goes on to "Далее".
        QuizDriver::pressTab(p);
        QCOMPARE(QuizDriver::focused(p), QStringLiteral("Command1"));
        QuizDriver::pressEnter(p);
        QuizDriver::settle();
        QCOMPARE(quiz.loadedPages(), QStringList{"Form8"});
        // Both answers count once, 15 + 2 = 17, although Enter was already pressed in the box
        // before.
        QCOMPARE(quiz.page("Form8").label("Label1").caption(), handsOn("Form7", 2));
    }

    void shiftTabFromTheFirstBoxThenEnterScoresPageSeven()
    {
        QuizDriver quiz;
        forms::Page &p = quiz.open("Form7", before);
        QuizDriver::type(p, "Text3", "удаление");
        // Text1 is typed last so that it has the focus: Shift+Tab must then go backwards past the
        // first box and round to the button.
        QuizDriver::type(p, "Text1", "ЛОЖЬ");
        QuizDriver::key(p, Qt::Key_Tab, Qt::ShiftModifier);
        QCOMPARE(QuizDriver::focused(p), QStringLiteral("Command1"));
        QuizDriver::pressEnter(p);
        QuizDriver::settle();
        QCOMPARE(quiz.page("Form8").label("Label1").caption(), handsOn("Form7", 2));
    }
};

// The pages are real widgets, so the test needs the application object that this macro sets up.
// The .moc include below is there because the Q_OBJECT class is declared in a .cpp file.
QTEST_MAIN(TestTypedPages)
#include "tst_typedpages.moc"
