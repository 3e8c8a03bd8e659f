// The run-time rules of the forms layer on small probe pages of their own: Enter and Esc with
// default and cancel buttons, the double click, End inside a handler, an error inside a nested
// Load, unloading inside a handler and the end of the program when the last page goes.
#include "forms/application.h"
#include "forms/page.h"
#include "forms/runtime.h"
#include "quizdriver.h"
#include "values/conversions.h"

#include <QSignalSpy>

namespace {

using forms::PageDef;

const forms::Style plain{{QStringLiteral("MS Sans Serif"), 8.25, 400, false}, {}, forms::Align::Left};

// A box and two buttons; the default and cancel buttons as given, each click written to the log.
PageDef probe(const QString &name, QStringList &log, const QString &defaultButton,
              const QString &cancelButton)
{
    // Only the click handlers are filled in. Tests that need a Load, or another click, change the
    // returned definition before they pass it to define().
    PageDef def;
    def.name = name;
    def.clientWidth = 4800;
    def.clientHeight = 3600;
    def.defaultButton = defaultButton;
    def.cancelButton = cancelButton;
    def.controls = {
        forms::textBox(QStringLiteral("Text1"), 120, 120, 2400, 375, 0, plain),
        forms::commandButton(QStringLiteral("Command1"), 120, 1200, 1800, 615, 1, QStringLiteral("Один"), plain),
        forms::commandButton(QStringLiteral("Command2"), 2400, 1200, 1800, 615, 2, QStringLiteral("Два"), plain),
    };
    // The log is captured by reference and must outlive every call of the handler. The names are
    // captured by value, since the parameter and the loop variable are gone by the time of a
    // click. A click on Command1 of page P adds "P.Command1".
    for (const QString &button : {QStringLiteral("Command1"), QStringLiteral("Command2")})
        def.click[button] = [&log, name, button](forms::Page &) { log << name + '.' + button; };
    return def;
}

// The runtime, and the two lists that its handlers and its error reporter write to, are kept
// together so that each test starts with fresh ones.
class Probes
{
public:
    Probes()
    {
        forms::prepareApplication();
        // Errors are collected for the test to count. The reporter holds this, so the object must
        // stay where it was built.
        runtime.setErrorReporter([this](const QString &message) { errors << message; });
    }
    // The body of a destructor runs before the members go, so whatever still runs while settling
    // finds the runtime and both lists alive.
    ~Probes() { QuizDriver::settle(); }

    forms::Page &open(const QString &name)
    {
        runtime.show(name);
        forms::Page *p = runtime.loadedPage(name);
        // There is no page to return a reference to, so the whole test program stops here. A
        // window that merely fails to become active below gets only a warning.
        if (!p)
            qFatal("%s did not open", qPrintable(name));
        if (!QTest::qWaitForWindowActive(p))
            qWarning("%s did not become active", qPrintable(name));
        return *p;
    }

    forms::Runtime runtime;
    QStringList log;
    QStringList errors;
};

} // namespace

class TestForms : public QObject
{
    Q_OBJECT
private slots:
    void enterAndEscape_data()
    {
        QTest::addColumn<QString>("defaultButton");
        QTest::addColumn<QString>("cancelButton");
        QTest::addColumn<QString>("focus");
        QTest::addColumn<int>("key");
        QTest::addColumn<QStringList>("pressed");
        const auto enter = int(Qt::Key_Return);
        const auto escape = int(Qt::Key_Escape);
        QTest::newRow("Enter in a box: the default button") << "Command1" << "" << "Text1" << enter << QStringList{"P.Command1"};
        QTest::newRow("keypad Enter in a box") << "Command1" << "" << "Text1" << int(Qt::Key_Enter) << QStringList{"P.Command1"};
        // The focused button goes before the default one: Command1 is the default here, yet only
        // Command2 may be logged.
        QTest::newRow("Enter on a button: that button") << "Command1" << "" << "Command2" << enter << QStringList{"P.Command2"};
        QTest::newRow("Enter in a box, no default button") << "" << "" << "Text1" << enter << QStringList{};
        QTest::newRow("Enter on a button, no default button") << "" << "" << "Command1" << enter << QStringList{"P.Command1"};
        QTest::newRow("Esc in a box: the cancel button") << "Command1" << "Command2" << "Text1" << escape << QStringList{"P.Command2"};
        // Unlike Enter, Esc ignores which button has the focus.
        QTest::newRow("Esc on the default button: the cancel button") << "Command1" << "Command2" << "Command1" << escape << QStringList{"P.Command2"};
        QTest::newRow("Esc, no cancel button") << "Command1" << "" << "Text1" << escape << QStringList{};
    }
    void enterAndEscape()
    {
        QFETCH(QString, defaultButton);
        QFETCH(QString, cancelButton);
        QFETCH(QString, focus);
        QFETCH(int, key);
        QFETCH(QStringList, pressed);
        Probes probes;
        probes.runtime.define(probe("P", probes.log, defaultButton, cancelButton));
        forms::Page &p = probes.open("P");
        // The focus is set directly, so the rows do not depend on the tab order or on where the
        // focus lands when the page opens.
        p.control(focus)->widget()->setFocus();
        QuizDriver::key(p, Qt::Key(key));
        QCOMPARE(probes.log, pressed);
        // Enter never reaches the box as text or as an edit.
        QCOMPARE(p.textBox("Text1").text(), QString());
    }

    void doubleClickIsOneClick()
    {
        Probes probes;
        probes.runtime.define(probe("P", probes.log, "Command1", ""));
        forms::Page &p = probes.open("P");
        QuizDriver::doubleClick(p, "Command1");
        QCOMPARE(probes.log, QStringList{"P.Command1"});
    }

    void doubleClickDoesNotPressTheNextPagesButton()
    {
        // The first click opens a page whose button lies where the pointer is; the second press
        // of the double click must not press it.
        Probes probes;
        // Q comes from the same probe as P, so its Command1 has the same place and size. It is
        // defined before P opens because P's click shows it by name.
        probes.runtime.define(probe("Q", probes.log, "Command1", ""));
        PageDef first = probe("P", probes.log, "Command1", "");
        // This replaces the click handler that probe() put in, so it has to write the log entry
        // itself.
        first.click["Command1"] = [&](forms::Page &page) {
            probes.log << "P.Command1";
            // For a moment no page is loaded. That must not end the program, because the handler
            // is still running and shows Q next.
            page.runtime().unload("P");
            page.runtime().show("Q");
        };
        probes.runtime.define(first);
        forms::Page &p = probes.open("P");
        QWidget *button = p.control("Command1")->widget();
        const QPoint at = button->rect().center();
        // The double click is sent in pieces because its two halves go to different windows. After
        // this release P has been unloaded, so its button is not used again.
        QTest::mousePress(button, Qt::LeftButton, Qt::NoModifier, at);
        QTest::mouseRelease(button, Qt::LeftButton, Qt::NoModifier, at);
        forms::Page *q = probes.runtime.loadedPage("Q");
        QVERIFY(q);
        QVERIFY(QTest::qWaitForWindowActive(q));
        // The rest of the double click lands on the page now under the pointer.
        QWidget *under = q->control("Command1")->widget();
        QTest::mouseDClick(under, Qt::LeftButton, Qt::NoModifier, under->rect().center());
        QTest::mouseRelease(under, Qt::LeftButton, Qt::NoModifier, under->rect().center());
        // A press that got through would have added "Q.Command1".
        QCOMPARE(probes.log, QStringList{"P.Command1"});
    }

    void endSkipsTheRestOfTheHandler()
    {
        Probes probes;
        PageDef def = probe("P", probes.log, "Command1", "");
        def.click["Command1"] = [&](forms::Page &page) {
            probes.log << "before";
            // end() must not come back to the handler: "after" in the log would show that it did.
            page.runtime().end();
            probes.log << "after";
        };
        probes.runtime.define(def);
        probes.runtime.define(probe("Q", probes.log, "", ""));
        // The spy has to be connected before the click, or the signal would go by uncounted.
        QSignalSpy finished(&probes.runtime, &forms::Runtime::finished);
        forms::Page &p = probes.open("P");
        // A second page is open, so the count of zero below shows that end() unloads all pages and
        // not just the one that called it.
        probes.runtime.show("Q");
        QuizDriver::click(p, "Command1");
        QCOMPARE(probes.log, QStringList{"before"});
        QCOMPARE(finished.count(), 1);
        QVERIFY(probes.runtime.hasEnded());
        QCOMPARE(probes.runtime.loadedCount(), 0);
    }

    void errorInANestedLoadEndsTheProgram()
    {
        // The error rises in the Load that a click's show runs: reported once, nothing after it
        // runs, neither in the Load nor in the click.
        Probes probes;
        PageDef failing = probe("Q", probes.log, "", "");
        failing.load = [&](forms::Page &) {
            probes.log << "load";
            throw values::RuntimeError(values::RuntimeError::TypeMismatch);
        };
        probes.runtime.define(failing);
        PageDef def = probe("P", probes.log, "Command1", "");
        def.click["Command1"] = [&](forms::Page &page) {
            // show() runs Q's Load before it returns, so the error passes through this call and
            // the next line is never reached.
            page.runtime().show("Q");
            probes.log << "after show";
        };
        probes.runtime.define(def);
        QSignalSpy finished(&probes.runtime, &forms::Runtime::finished);
        forms::Page &p = probes.open("P");
        QuizDriver::click(p, "Command1");
        QCOMPARE(probes.log, QStringList{"load"});
        // The error leaves two handlers, one inside the other, but the reporter must hear of it
        // once.
        QCOMPARE(probes.errors.size(), 1);
        QVERIFY(probes.errors.first().contains(QStringLiteral("13")));
        QCOMPARE(finished.count(), 1);
        QCOMPARE(probes.runtime.loadedCount(), 0);
    }

    void unloadInsideItsOwnHandler_data()
    {
        QTest::addColumn<bool>("showsAnother");
        QTest::newRow("then shows another page") << true;
        QTest::newRow("and shows none") << false;
    }
    void unloadInsideItsOwnHandler()
    {
        QFETCH(bool, showsAnother);
        Probes probes;
        probes.runtime.define(probe("Q", probes.log, "", ""));
        PageDef def = probe("P", probes.log, "Command1", "");
        def.click["Command1"] = [&](forms::Page &page) {
            // The page leaves the runtime here but its object has to live until the handler
            // returns, since the lines below still use the reference.
            page.runtime().unload("P");
            // The handler runs on to its end, and its page's controls still answer.
            probes.log << "after unload " + page.textBox("Text1").text();
            if (showsAnother)
                page.runtime().show("Q");
        };
        probes.runtime.define(def);
        QSignalSpy finished(&probes.runtime, &forms::Runtime::finished);
        forms::Page &p = probes.open("P");
        QuizDriver::type(p, "Text1", "abc");
        QuizDriver::click(p, "Command1");
        // The typed "abc" was read after the unload, which shows that the box was neither
        // destroyed nor cleared.
        QCOMPARE(probes.log, QStringList{"after unload abc"});
        QuizDriver::settle();
        QVERIFY(!probes.runtime.isLoaded("P"));
        // The program ends when no page is left once the handler has returned.
        QCOMPARE(probes.runtime.isLoaded("Q"), showsAnother);
        // With Q shown a page remains and the program goes on. With none, finished comes once,
        // although the unload itself happened in the middle of the handler.
        QCOMPARE(finished.count(), showsAnother ? 0 : 1);
    }

    void closingTheLastPageEnds()
    {
        Probes probes;
        probes.runtime.define(probe("P", probes.log, "", ""));
        probes.runtime.define(probe("Q", probes.log, "", ""));
        QSignalSpy finished(&probes.runtime, &forms::Runtime::finished);
        forms::Page &p = probes.open("P");
        forms::Page &q = probes.open("Q");
        QuizDriver::closeWindow(q);
        // P is still loaded, so closing Q ends nothing. Closing P then leaves no page, and the
        // signal comes exactly once.
        QCOMPARE(finished.count(), 0);
        QVERIFY(probes.runtime.isLoaded("P"));
        QuizDriver::closeWindow(p);
        QCOMPARE(finished.count(), 1);
        QCOMPARE(probes.runtime.loadedCount(), 0);
    }

    void showBuildsAnUnloadedPageAfresh()
    {
        Probes probes;
        int loads = 0;
        PageDef def = probe("P", probes.log, "", "");
        // Load runs once for each time the page is built, so the counter tells a rebuilt page from
        // one merely shown again.
        def.load = [&](forms::Page &) { ++loads; };
        probes.runtime.define(def);
        forms::Page &p = probes.open("P");
        QuizDriver::type(p, "Text1", "abc");
        probes.runtime.show("P"); // loaded: not built again
        QCOMPARE(loads, 1);
        QCOMPARE(p.textBox("Text1").text(), QStringLiteral("abc"));
        probes.runtime.define(probe("Q", probes.log, "", ""));
        probes.open("Q"); // keeps the program going while P is unloaded
        probes.runtime.unload("P");
        probes.runtime.unload("P"); // unloading what is not loaded does nothing
        QuizDriver::settle();
        // From here p refers to the unloaded page, so only the new reference may be used.
        forms::Page &again = probes.open("P");
        // The first open made it 1, the repeated show left it at 1, and opening after the unload
        // makes it 2. The empty box below shows that no typed text carries over.
        QCOMPARE(loads, 2);
        QCOMPARE(again.textBox("Text1").text(), QString());
    }
};

QTEST_MAIN(TestForms)
#include "tst_forms.moc"
