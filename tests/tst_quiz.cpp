// The quiz model on its own: letter case, numbers in captions, the running score, the grade.
#include "quiz/conversions.h"
#include "quiz/score.h"

#include <QTest>

using quiz::RuntimeError;

class TestQuiz : public QObject
{
    Q_OBJECT
private slots:
    void upperCase_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("upper");
        QTest::newRow("cyrillic") << "бит" << "БИТ";
        QTest::newRow("mixed") << "КлАвИшА" << "КЛАВИША";
        QTest::newRow("yo") << "ёж" << "ЁЖ";
        QTest::newRow("latin") << "Windows" << "WINDOWS";
        QTest::newRow("digits and signs kept") << "f2 - это…" << "F2 - ЭТО…";
        // The full Unicode upper case of ß is the two letters SS; this row asks for a result of
        // the same length instead.
        QTest::newRow("sharp s kept, length kept") << "ß" << "ß";
        // Greek letters do have capitals in Unicode, so a plain QString::toUpper() would fail this
        // row.
        QTest::newRow("greek untouched") << "αβ" << "αβ";
        QTest::newRow("ukrainian") << "її" << "ЇЇ";
        // The division sign lies among the small Latin-1 letters, at 0xF7. Taking 0x20 off it, as
        // works for à and é, would turn it into the multiplication sign at 0xD7.
        QTest::newRow("latin-1 letters") << "àé÷" << "ÀÉ÷";
        QTest::newRow("empty") << "" << "";
    }
    void upperCase()
    {
        QFETCH(QString, text);
        QFETCH(QString, upper);
        QCOMPARE(quiz::upperCase(text), upper);
    }

    void sameTextHasNoNormalisation()
    {
        // Й as one code unit against И with a combining breve.
        QVERIFY(!quiz::sameText(QStringLiteral("Й"), QString::fromUtf16(u"И\u0306")));
        // A trailing blank counts as a difference: the comparison does no trimming.
        QVERIFY(!quiz::sameText(QStringLiteral("БИТ"), QStringLiteral("БИТ ")));
        QVERIFY(quiz::sameText(QStringLiteral("БИТ"), QStringLiteral("БИТ")));
    }

    void numbers_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("error"); // 0: converts
        QTest::addColumn<int>("value");
        QTest::newRow("digits") << "42" << 0 << 42;
        QTest::newRow("blanks around") << " 7 " << 0 << 7;
        QTest::newRow("sign") << "-3" << 0 << -3;
        // Rounding half up would give 3 here.
        QTest::newRow("half rounds to even") << "2.5" << 0 << 2;
        QTest::newRow("design caption") << "Label9" << 13 << 0;
        QTest::newRow("empty") << "" << 13 << 0;
        QTest::newRow("letters after") << "12a" << 13 << 0;
        QTest::newRow("top of range") << "32767" << 0 << 32767;
        QTest::newRow("bottom of range") << "-32768" << 0 << -32768;
        // One past the largest qint16. Text that is a number but too large gives 6; text that is
        // no number gives 13.
        QTest::newRow("above range") << "32768" << 6 << 0;
        QTest::newRow("far above") << "1e300" << 6 << 0;
        // 1e300 still fits a double and 1e999 does not, yet both have to end in the range error.
        QTest::newRow("beyond double") << "1e999" << 6 << 0;
    }
    void numbers()
    {
        QFETCH(QString, text);
        QFETCH(int, error);
        QFETCH(int, value);
        try {
            // On a row that expects an error the call throws and both compares are skipped, so
            // such a row's value is not looked at. If the call returns after all, comparing error
            // with 0 fails the row.
            const qint16 n = quiz::toInt16(text);
            QCOMPARE(error, 0);
            QCOMPARE(int(n), value);
        } catch (const RuntimeError &e) {
            // A row that should convert has error 0, so an exception there fails this compare.
            QCOMPARE(int(e.code()), error);
        }
    }

    void runningScore()
    {
        // Nothing earned: the caption goes on exactly as it was read, not as a number.
        QCOMPARE(quiz::RunningScore::fromCaption(QStringLiteral(" 3")).text(), QStringLiteral(" 3"));
        QCOMPARE(quiz::RunningScore::zero().text(), QStringLiteral("0"));

        auto score = quiz::RunningScore::fromCaption(QStringLiteral("3"));
        score.addOne();
        score.addOne();
        QCOMPARE(score.text(), QStringLiteral("5"));

        // Text that is no number is accepted and handed back as it is; the conversion, and with it
        // the error, waits until a point is added.
        auto bad = quiz::RunningScore::fromCaption(QStringLiteral("Label9"));
        QCOMPARE(bad.text(), QStringLiteral("Label9"));
        QVERIFY_THROWS_EXCEPTION(RuntimeError, bad.addOne());
    }

    void grade_data()
    {
        QTest::addColumn<int>("score");
        QTest::addColumn<int>("grade");
        // Both sides of each step are here: 23 and 24, 35 and 36, 42 and 43. The first pair names
        // its type so that the loop can deduce the type of the list.
        for (auto [s, g] : {std::pair{-1, 2}, {0, 2}, {23, 2}, {24, 3}, {35, 3}, {36, 4}, {42, 4},
                            {43, 5}, {47, 5}, {32767, 5}})
            QTest::addRow("%d", s) << s << g;
    }
    void grade()
    {
        QFETCH(int, score);
        QFETCH(int, grade);
        QCOMPARE(quiz::grade(qint16(score)), grade);
    }
};

// No application object is made; the tests here need just strings and numbers.
QTEST_APPLESS_MAIN(TestQuiz)
#include "tst_quiz.moc"
