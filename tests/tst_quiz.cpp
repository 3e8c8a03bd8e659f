// The quiz model on its own: the running score and the grade.
#include "quiz/score.h"
#include "values/conversions.h"

#include <QTest>

using values::RuntimeError;

class TestQuiz : public QObject
{
    Q_OBJECT
private slots:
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

    // Worked out from the maximum, the marks must be the very doubles 23.5, 35.25 and 42.3:
    // 47 * 0.9, for one, is a little more than 42.3.
    void marks_data()
    {
        QTest::addColumn<double>("mark");
        QTest::addColumn<double>("expected");
        QTest::newRow("pass, 50 %") << quiz::passMark << 23.5;
        QTest::newRow("good, 75 %") << quiz::goodMark << 35.25;
        QTest::newRow("excellent, 90 %") << quiz::excellentMark << 42.3;
    }
    void marks()
    {
        QFETCH(double, mark);
        QFETCH(double, expected);
        QVERIFY2(mark == expected, qPrintable(QString::number(mark, 'g', 17)));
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
