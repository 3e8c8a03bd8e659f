// The default-button mark, and what screen readers are told, stay on the button that Enter
// presses: the focused button, else the page's default button, else none.
#include "quizdriver.h"

#include <QAccessible>
#include <QSignalSpy>
#include <memory>
#include <vector>

namespace {

// The buttons that look default, by their drawn mark and by their accessible state; the two
// must agree.
QStringList markedButtons(forms::Page &page, QString *disagreement)
{
    QStringList marked;
    for (forms::Control *c : page.controls()) {
        auto *b = dynamic_cast<forms::CommandButton *>(c);
        if (!b)
            continue;
        // A button without an accessible interface counts as not told, so it shows up as a
        // disagreement when it is drawn default.
        QAccessibleInterface *a = QAccessible::queryAccessibleInterface(b);
        const bool told = a && a->state().defaultButton;
        // The text is written only on a mismatch, and a later one replaces an earlier one. The
        // caller must therefore pass in an empty string and take an empty one afterwards as
        // agreement.
        if (told != b->isDefault())
            *disagreement = c->name() + (told ? " is told default but drawn plain"
                                              : " is drawn default but not told so");
        if (b->isDefault())
            marked << c->name();
    }
    return marked;
}

} // namespace

// Each row opens a page, walks the focus with Tab, compares the marked buttons with the expected
// one, and then presses Enter to see that the click goes to the same place.
class TestEnterButton : public QObject
{
    Q_OBJECT
private slots:
    void markFollowsEnter_data()
    {
        QTest::addColumn<QString>("page");
        QTest::addColumn<int>("tabs"); // Tab presses after opening; negative: Shift+Tab
        QTest::addColumn<QString>("focus");
        QTest::addColumn<QString>("marked"); // empty: Enter presses nothing
        QTest::newRow("results, on opening") << "Form10" << 0 << "Command2" << "Command2";
        QTest::newRow("results, after Tab") << "Form10" << 1 << "Command1" << "Command1";
        QTest::newRow("results, after Tab Tab") << "Form10" << 2 << "Command2" << "Command2";
        QTest::newRow("page 7, on Далее") << "Form7" << 0 << "Command1" << "Command1";
        // With the focus in a box on this page no button is marked, and Enter must then click
        // nothing. On page 1 below, the same situation marks Command1.
        QTest::newRow("page 7, in a box") << "Form7" << 1 << "Text1" << "";
        QTest::newRow("page 7, last box") << "Form7" << -1 << "Text2" << "";
        // Six Tabs bring the focus round to Command1, where it stood on opening.
        QTest::newRow("page 7, back on Далее") << "Form7" << 6 << "Command1" << "Command1";
        QTest::newRow("page 1, in a box") << "Form1" << 0 << "Text1" << "Command1";
        QTest::newRow("page 1, on Далее") << "Form1" << -1 << "Command1" << "Command1";
        QTest::newRow("page 2, in a list") << "Form2" << 1 << "Combo1" << "Command1";
        QTest::newRow("page 6, on an option") << "Form6" << 0 << "Option10" << "Command1";
    }
    void markFollowsEnter()
    {
        QFETCH(QString, page);
        QFETCH(int, tabs);
        QFETCH(QString, focus);
        QFETCH(QString, marked);
        QuizDriver quiz;
        forms::Page &p = quiz.open(page, page == "Form10" ? "30" : "7");
        // The sign gives only the direction: -1 is one step with Shift+Tab.
        QuizDriver::tabWalk(p, std::abs(tabs), tabs < 0);
        // Checked first, so that a changed tab order fails here and is not mistaken for a wrong
        // mark.
        QCOMPARE(QuizDriver::focused(p), focus);

        QString disagreement;
        const QStringList shown = markedButtons(p, &disagreement);
        QVERIFY2(disagreement.isEmpty(), qPrintable(disagreement));
        // An empty expectation must become an empty list. A list holding one empty string has size
        // 1 and would never equal the result for no marks.
        QCOMPARE(shown, marked.isEmpty() ? QStringList() : QStringList{marked});

        // Enter presses the marked button and no other.
        std::vector<std::pair<QString, std::unique_ptr<QSignalSpy>>> clicks;
        // Every button is watched before Enter is pressed, so a click on an unmarked one is caught
        // too. The spies sit behind pointers because a QObject can be neither copied nor moved
        // into the vector.
        for (forms::Control *c : p.controls())
            if (auto *b = dynamic_cast<forms::CommandButton *>(c))
                clicks.emplace_back(c->name(),
                                    std::make_unique<QSignalSpy>(b, &QAbstractButton::clicked));
        QuizDriver::pressEnter(p);
        QStringList pressed;
        for (const auto &[name, spy] : clicks)
            if (spy->count() > 0)
                pressed << name;
        // Both lists follow the order of p.controls(), so they can be compared directly.
        QCOMPARE(pressed, shown);
    }
};

QTEST_MAIN(TestEnterButton)
#include "tst_enterbutton.moc"
