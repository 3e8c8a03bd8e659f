// The results page: grade, face, maximum, its keys, and page 10 gone beneath it.
#include "quizdriver.h"

#include <QSignalSpy>

// The tests reach the results page as a user does, through Form11, with the score given to open().
// Each test function makes its own QuizDriver, so no page or score is left over from the one
// before.
class TestResults : public QObject
{
    Q_OBJECT
private slots:
    void gradeAndFace_data()
    {
        QTest::addColumn<QString>("total");
        QTest::addColumn<QString>("grade");
        // Totals on both sides of each grade's limit, with the lowest and the highest score at the
        // ends.
        for (auto [total, grade] : {std::pair{"0", "2"}, {"23", "2"}, {"24", "3"}, {"35", "3"},
                                    {"36", "4"}, {"42", "4"}, {"43", "5"}, {"47", "5"}})
            QTest::newRow(total) << QString(total) << QString(grade);
    }
    void gradeAndFace()
    {
        QFETCH(QString, total);
        QFETCH(QString, grade);
        // Page 10 with nothing typed hands its score on as the total.
        QuizDriver quiz;
        quiz.open("Form11", total);
        QCOMPARE(quiz.next("Form11"), total);
        forms::Page &results = quiz.page("Form10");
        QCOMPARE(results.label("Label2").caption(), total);
        QCOMPARE(results.label("Label4").caption(), QStringLiteral("47"));
        QCOMPARE(results.label("Label6").caption(), grade);
        const bool sad = grade == "2";
        // isVisibleTo() asks whether the picture would be seen if the page were, so the answer
        // does not depend on the window being on screen. Just one of the two faces may be visible:
        // Image3 for grade 2, Image2 for the others.
        QCOMPARE(results.pictureBox("Image3").isVisibleTo(&results), sad);
        QCOMPARE(results.pictureBox("Image2").isVisibleTo(&results), !sad);
        QCOMPARE(results.label("Label1").caption(), QStringLiteral("Вы набрали"));
        QCOMPARE(results.label("Label3").caption(), QStringLiteral("балла(ов) из"));
        QCOMPARE(results.label("Label5").caption(), QStringLiteral("Ваша оценка:"));
        // Page 10 is gone for every grade: nothing beneath could be scored twice.
        QCOMPARE(quiz.loadedPages(), QStringList{"Form10"});
    }

    void gradeCountsPageTensPoints()
    {
        QuizDriver quiz;
        // 23 is the last score with grade 2. One right answer makes it 24, so a grade worked out
        // before page 10's point was added would still be 2.
        forms::Page &p10 = quiz.open("Form11", "23");
        QuizDriver::type(p10, "Text2", "плоттер");
        QCOMPARE(quiz.next("Form11"), QStringLiteral("24"));
        QCOMPARE(quiz.page("Form10").label("Label6").caption(), QStringLiteral("3"));
    }

    void closingTheResultsPageEnds_data()
    {
        QTest::addColumn<QString>("total");
        QTest::newRow("grade 2") << "23";
        QTest::newRow("grade 3") << "24";
        QTest::newRow("grade 5") << "47";
    }
    void closingTheResultsPageEnds()
    {
        QFETCH(QString, total);
        QuizDriver quiz;
        quiz.open("Form11", total);
        quiz.next("Form11");
        // Here the window itself is closed, without a button or a key. The program has to end for
        // a low grade as for a high one.
        QuizDriver::closeWindow(quiz.page("Form10"));
        QuizDriver::settle();
        QVERIFY(quiz.ended());
        QVERIFY(quiz.loadedPages().isEmpty());
    }

    void keys_data()
    {
        QTest::addColumn<QList<int>>("keys");
        QTest::addColumn<bool>("newTest"); // else the program ends
        // The rows follow the focus: Enter at once ends the program, after one Tab it starts a new
        // test, and after two it ends the program again. Esc ends it wherever the focus is.
        QTest::newRow("Enter at once presses Выход") << QList<int>{Qt::Key_Return} << false;
        QTest::newRow("Esc") << QList<int>{Qt::Key_Escape} << false;
        QTest::newRow("Tab then Esc") << QList<int>{Qt::Key_Tab, Qt::Key_Escape} << false;
        QTest::newRow("Tab then Enter") << QList<int>{Qt::Key_Tab, Qt::Key_Return} << true;
        QTest::newRow("Tab Tab Enter") << QList<int>{Qt::Key_Tab, Qt::Key_Tab, Qt::Key_Return} << false;
    }
    void keys()
    {
        QFETCH(QList<int>, keys);
        QFETCH(bool, newTest);
        QuizDriver quiz;
        // The spy is set up before the first page opens, so a signal sent at any time after that
        // is counted.
        QSignalSpy finished(&quiz.runtime(), &forms::Runtime::finished);
        quiz.open("Form11", "30");
        quiz.next("Form11");
        forms::Page &results = quiz.page("Form10");
        for (int k : keys)
            QuizDriver::key(results, Qt::Key(k));
        QuizDriver::settle();
        if (newTest) {
            // A new test leaves the first page alone: the results page has to be unloaded too.
            QCOMPARE(quiz.loadedPages(), QStringList{"Form1"});
            QVERIFY(!quiz.ended());
        } else {
            QVERIFY(quiz.ended());
            // The signal must come exactly once, even though the end of the program also takes the
            // last page with it.
            QCOMPARE(finished.count(), 1);
            QVERIFY(quiz.loadedPages().isEmpty());
        }
    }

    void buttonsWorkWhenPageTenIsGone()
    {
        QuizDriver quiz;
        quiz.open("Form11", "10");
        quiz.next("Form11");
        // Checked before the click, to be sure that the button works without page 10 and not
        // because it is still loaded.
        QVERIFY(!quiz.isLoaded("Form11"));
        QuizDriver::click(quiz.page("Form10"), "Command2");
        QuizDriver::settle();
        QVERIFY(quiz.ended());
        QVERIFY(quiz.errors().isEmpty());
    }

    void scoreThatIsNoNumberIsARunTimeError_data()
    {
        QTest::addColumn<QString>("score");
        QTest::addColumn<QString>("typed"); // into Text1 of page 10
        QTest::addColumn<QString>("error");
        QTest::newRow("no number, nothing earned") << "abc" << "" << "13";
        // The two rows with "abc" want the same error whether or not a point is added to the score
        // on the way.
        QTest::newRow("no number, a point earned") << "abc" << "дигитайзер" << "13";
        // 40000 is a number but above 32767, so it is out of range, error 6, and not a type
        // mismatch.
        QTest::newRow("beyond 16 bits") << "40000" << "" << "6";
    }
    void scoreThatIsNoNumberIsARunTimeError()
    {
        QFETCH(QString, score);
        QFETCH(QString, typed);
        QFETCH(QString, error);
        QuizDriver quiz;
        forms::Page &p10 = quiz.open("Form11", score);
        QuizDriver::type(p10, "Text1", typed);
        // The button is pressed directly and not through next(), as no page is expected to follow.
        QuizDriver::click(p10, "Command1");
        QuizDriver::settle();
        // One error and no more: the failure must not set off others while the program shuts down.
        QCOMPARE(quiz.errors().size(), 1);
        QVERIFY2(quiz.errors().first().contains(error), qPrintable(quiz.errors().first()));
        QVERIFY(quiz.ended());
        QVERIFY(quiz.loadedPages().isEmpty());
    }
};

QTEST_MAIN(TestResults)
#include "tst_results.moc"
