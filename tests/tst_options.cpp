// Pages 3 and 6 through their real option buttons: keys, groups, clicks, keyboard, captions.
#include "quizdriver.h"
#include "forms/twips.h"
#include "quiz/chain.h"

#include <algorithm>

namespace {

const QString L1 = QStringLiteral("Label1");

// Filters by dynamic type and keeps the order of page.controls(). sharedStripsGoToTheUpperOption
// depends on that order, because it takes the earlier of two options to be the one on top.
std::vector<forms::OptionButton *> optionsOf(forms::Page &page)
{
    std::vector<forms::OptionButton *> found;
    for (forms::Control *c : page.controls())
        if (auto *o = dynamic_cast<forms::OptionButton *>(c))
            found.push_back(o);
    return found;
}

std::vector<forms::Frame *> framesOf(forms::Page &page)
{
    std::vector<forms::Frame *> found;
    for (forms::Control *c : page.controls())
        if (auto *f = dynamic_cast<forms::Frame *>(c))
            found.push_back(f);
    return found;
}

// The selected options of one frame, by name.
QStringList selectedIn(forms::Page &page, const QString &frame)
{
    // Membership goes by the parent named in the definition, not by the Qt parent;
    // oneGroupPerFrame checks that the two agree. The result is a list rather than one name, so
    // comparing it with a one-item list also shows that nothing else in the frame is selected.
    QStringList names;
    for (forms::OptionButton *o : optionsOf(page))
        if (o->definition().parent == frame && o->isChecked())
            names << o->name();
    return names;
}

// A click where the mouse is: the widget that takes it is the one Qt finds on top there.
void clickAt(forms::Page &page, QPoint at)
{
    // childAt takes page coordinates and returns null where no child lies. QVERIFY2 then records
    // the failure and returns from this helper, so callers still check the option's state after
    // the click.
    QWidget *target = page.childAt(at);
    QVERIFY2(target, qPrintable(QStringLiteral("nothing at %1, %2").arg(at.x()).arg(at.y())));
    // The target may sit inside a frame, so the point is converted from page coordinates to the
    // target's own before the click is sent.
    QTest::mouseClick(target, Qt::LeftButton, Qt::NoModifier, target->mapFrom(&page, at));
}

// Goes through clickAt with the centre of the option instead of clicking its widget directly. If
// something else covered that centre it would take the click, and the caller's check for the
// selection would fail.
void clickOption(forms::Page &page, const QString &name)
{
    QWidget *w = page.control(name)->widget();
    clickAt(page, w->mapTo(&page, w->rect().center()));
}

// Reads the score off the page that follows the given one in the chain, for tests that leave a
// page by a key press rather than through quiz.next. The chain link is dereferenced unchecked, so
// the page must have one.
QString nextScore(QuizDriver &quiz, const QString &page)
{
    return quiz.page(quiz::chainLink(page)->next).label(L1).caption();
}

} // namespace

// Each slot whose name ends in _data fills the table for the slot of the same name, which runs
// once per row and fetches the columns by name and exact type. Every test builds its own
// QuizDriver, so no selection, focus or score carries over from one row to the next.
class TestOptions : public QObject
{
    Q_OBJECT
private slots:
    // Each row gives the score a page is opened with, the options to click and the score expected
    // afterwards. One right option in a frame adds one point and a wrong or missing one adds
    // nothing, so a frame can change the score by 0 or 1.
    void keys_data()
    {
        QTest::addColumn<QString>("page");
        QTest::addColumn<QString>("score");
        QTest::addColumn<QStringList>("clicks"); // in this order
        QTest::addColumn<QString>("next");
        auto row = [](const char *name, const char *page, const char *score, QStringList clicks,
                      const char *next) {
            QTest::newRow(name) << QString(page) << QString(score) << clicks << QString(next);
        };
        // One key from each of the five frames: 7 + 5 = 12. The result also goes from one digit to
        // two.
        row("3: all keys", "Form3", "7", {"Option1", "Option6", "Option8", "Option12", "Option15"}, "12");
        row("3: none", "Form3", "7", {}, "7");
        // A two-digit score must come through whole when nothing is added to it.
        row("3: none, two digits", "Form3", "12", {}, "12");
        row("3: wrong ones", "Form3", "7", {"Option2", "Option4", "Option7", "Option10", "Option13"}, "7");
        row("3: the other wrong ones", "Form3", "7", {"Option3", "Option5", "Option9", "Option11", "Option14"}, "7");
        // Both options share a frame, so the second click clears the key and the score stays at 7.
        // The next row clicks the key last and gets 8: what counts is the selection on leaving,
        // not the clicks made on the way.
        row("3: key, then another of its frame", "Form3", "7", {"Option1", "Option2"}, "7");
        row("3: another, then the key", "Form3", "7", {"Option3", "Option1"}, "8");
        row("3: the tree alone", "Form3", "7", {"Option1"}, "8");
        row("3: the path alone", "Form3", "7", {"Option6"}, "8");
        row("3: the port alone", "Form3", "7", {"Option8"}, "8");
        row("3: the helicopter alone", "Form3", "7", {"Option12"}, "8");
        row("3: 142 alone", "Form3", "7", {"Option15"}, "8");
        row("3: 242 is not 142", "Form3", "7", {"Option13"}, "7");
        // The first five clicks would give 12; the last five replace the selection in every frame
        // with a wrong option, which brings the result back to 7.
        row("3: keys, then all changed", "Form3", "7",
            {"Option1", "Option6", "Option8", "Option12", "Option15", "Option2", "Option5", "Option9", "Option11", "Option14"}, "7");
        row("6: all keys", "Form6", "7", {"Option3", "Option6", "Option8", "Option12", "Option14"}, "12");
        row("6: none", "Form6", "7", {}, "7");
        row("6: none, two digits", "Form6", "12", {}, "12");
        row("6: wrong ones", "Form6", "7", {"Option1", "Option4", "Option7", "Option10", "Option13"}, "7");
        row("6: the other wrong ones", "Form6", "7", {"Option2", "Option5", "Option9", "Option11", "Option15"}, "7");
        row("6: key, then another of its frame", "Form6", "7", {"Option12", "Option10"}, "7");
        // Option10 has the focus when Form6 opens. It is not a key, so selecting it leaves 7 as it
        // is.
        row("6: the focused one selected", "Form6", "7", {"Option10"}, "7");
        row("6: hypertext alone", "Form6", "7", {"Option3"}, "8");
        row("6: point size alone", "Form6", "7", {"Option6"}, "8");
        row("6: pixel alone", "Form6", "7", {"Option8"}, "8");
        row("6: plotter alone", "Form6", "7", {"Option12"}, "8");
        // This row and the next two try all three options of one frame: only Option14 scores.
        row("6: provider, the middle one", "Form6", "7", {"Option14"}, "8");
        row("6: provider, the top one", "Form6", "7", {"Option13"}, "7");
        row("6: provider, the bottom one", "Form6", "7", {"Option15"}, "7");
    }
    void keys()
    {
        QFETCH(QString, page);
        QFETCH(QString, score);
        QFETCH(QStringList, clicks);
        QFETCH(QString, next);
        QuizDriver quiz;
        forms::Page &p = quiz.open(page, score);
        for (const QString &option : clicks) {
            clickOption(p, option);
            // Checked straight after each click, not after the loop, because a later click in the
            // same frame clears the earlier option, as with Option1 and then Option2.
            QVERIFY2(p.option(option).isChecked(), qPrintable(option));
        }
        // The score is compared as text, so it must match digit for digit. Leaving the page must
        // also unload it.
        QCOMPARE(quiz.next(page), next);
        QVERIFY(!quiz.isLoaded(page));
    }

    // Two pages with five frames each give ten rows, named for example "Form3 Frame1".
    void oneGroupPerFrame_data()
    {
        QTest::addColumn<QString>("page");
        QTest::addColumn<QString>("frame");
        for (const char *page : {"Form3", "Form6"})
            for (const char *frame : {"Frame1", "Frame2", "Frame3", "Frame4", "Frame5"})
                QTest::addRow("%s %s", page, frame) << QString(page) << QString(frame);
    }
    // Gives every other frame a selection first, then clicks through the frame under test. A group
    // that reached across frames would clear one of those selections, and a frame without a
    // working group would show two selected at once.
    void oneGroupPerFrame()
    {
        QFETCH(QString, page);
        QFETCH(QString, frame);
        QuizDriver quiz;
        forms::Page &p = quiz.open(page, "0");
        QStringList mine;
        std::map<QString, QString> others; // frame: its selection
        for (forms::OptionButton *o : optionsOf(p)) {
            const QString parent = o->definition().parent;
            // The frame named in the definition must also be the Qt parent of the button.
            QCOMPARE(o->parentWidget(), p.control(parent)->widget());
            if (parent == frame)
                mine << o->name();
            else if (!others.count(parent))
                others[parent] = o->name();
        }
        // Three options here and four other frames. Without these counts, a wrong frame name or a
        // frame with no options would let the loops below pass with little or nothing checked.
        QCOMPARE(mine.size(), 3);
        QCOMPARE(others.size(), std::size_t(4));
        for (const auto &[other, option] : others)
            clickOption(p, option);
        // Every option of the frame in turn, and the first again.
        for (const QString &option : mine + QStringList{mine.first()}) {
            // With three options this makes four clicks, and the last goes from the third option
            // back to the first. Each comparison shows both that the new option is selected and
            // that the previous one was cleared.
            clickOption(p, option);
            QCOMPARE(selectedIn(p, frame), QStringList{option});
            for (const auto &[other, selected] : others)
                QCOMPARE(selectedIn(p, other), QStringList{selected});
        }
    }

    // The pages differ in where the focus starts: on a command button for Form3, on an option for
    // Form6. The second is the harder case, since an option must hold the focus without becoming
    // selected.
    void nothingSelectedAndWhereTheFocusStarts_data()
    {
        QTest::addColumn<QString>("page");
        QTest::addColumn<QString>("focus");
        QTest::newRow("page 3") << "Form3" << "Command1";
        QTest::newRow("page 6") << "Form6" << "Option10";
    }
    void nothingSelectedAndWhereTheFocusStarts()
    {
        QFETCH(QString, page);
        QFETCH(QString, focus);
        QuizDriver quiz;
        forms::Page &p = quiz.open(page, "5");
        // The counts come first, since the loops over the options below would pass on an empty
        // list.
        QCOMPARE(optionsOf(p).size(), std::size_t(15));
        QCOMPARE(framesOf(p).size(), std::size_t(5));
        QCOMPARE(QuizDriver::focused(p), focus);
        // The focus selects nothing, on opening or when Tab moves it.
        for (forms::OptionButton *o : optionsOf(p))
            QVERIFY2(!o->isChecked(), qPrintable(o->name()));
        // On Form6 this Tab goes from one option to another, so a button that selected itself on
        // receiving the focus would show up here.
        QuizDriver::pressTab(p);
        for (forms::OptionButton *o : optionsOf(p))
            QVERIFY2(!o->isChecked(), qPrintable(o->name()));
    }

    void spaceSelectsTheFocusedOption()
    {
        QuizDriver quiz;
        forms::Page &p = quiz.open("Form6", "5");
        QCOMPARE(QuizDriver::focused(p), QStringLiteral("Option10"));
        QuizDriver::key(p, Qt::Key_Space);
        QVERIFY(p.option("Option10").isChecked());
        // Tab leaves the frame: it goes from Option10 in Frame5 to Option13 in Frame4, not to
        // another option of Frame5. Reaching the others in a frame is the work of the arrow keys,
        // see arrowsMoveInsideAFrame.
        QuizDriver::pressTab(p);
        QCOMPARE(QuizDriver::focused(p), QStringLiteral("Option13"));
        QuizDriver::key(p, Qt::Key_Space);
        QCOMPARE(selectedIn(p, "Frame4"), QStringList{"Option13"});
        QCOMPARE(selectedIn(p, "Frame5"), QStringList{"Option10"});
        // Neither Option10 nor Option13 is a key, so two selections still leave the score at 5.
        QCOMPARE(quiz.next("Form6"), QStringLiteral("5"));
    }

    void clickAnywhereInTheOption_data()
    {
        QTest::addColumn<QString>("page");
        QTest::addColumn<QString>("where");
        for (const char *page : {"Form3", "Form6"})
            for (const char *where : {"right end", "left end", "top", "bottom"})
                QTest::addRow("%s %s", page, where) << QString(page) << QString(where);
    }
    // Clicks every option at one chosen edge, so that its whole area has to respond and not just
    // the middle that clickOption uses. Options of one frame replace each other as the loop goes
    // on, hence the check right after each click.
    void clickAnywhereInTheOption()
    {
        QFETCH(QString, page);
        QFETCH(QString, where);
        QuizDriver quiz;
        forms::Page &p = quiz.open(page, "0");
        for (forms::OptionButton *o : optionsOf(p)) {
            // Inside the option, clear of the strips that its neighbours cover.
            const QRect r = o->rect().adjusted(1, 10, -1, -10);
            // For an option of 200 by 50 pixels, r runs from x 1 to 198 and from y 10 to 39, so
            // "right end" is x 198 at mid height and "top" is y 10. Any name other than the three
            // tested here means the bottom.
            const QPoint at = where == "right end" ? QPoint(r.right(), r.center().y())
                            : where == "left end"  ? QPoint(r.left(), r.center().y())
                            : where == "top"       ? QPoint(r.center().x(), r.top())
                                                   : QPoint(r.center().x(), r.bottom());
            clickAt(p, o->mapTo(&p, at));
            QVERIFY2(o->isChecked(), qPrintable(o->name()));
        }
    }

    void sharedStripsGoToTheUpperOption_data()
    {
        QTest::addColumn<QString>("page");
        QTest::newRow("page 3") << "Form3";
        QTest::newRow("page 6") << "Form6";
    }
    // Neighbouring options in a frame overlap slightly. Each pair is intersected, and a click in
    // the shared strip must select the option defined first and leave the other alone.
    void sharedStripsGoToTheUpperOption()
    {
        QFETCH(QString, page);
        QuizDriver quiz;
        forms::Page &p = quiz.open(page, "0");
        const std::vector<forms::OptionButton *> options = optionsOf(p);
        // Counted so that the test cannot pass by finding no overlaps at all: the loop skips every
        // pair without one.
        int strips = 0;
        int deep = 0;
        for (std::size_t i = 0; i < options.size(); ++i)
            for (std::size_t j = i + 1; j < options.size(); ++j) {
                forms::OptionButton *upper = options[i]; // defined first: on top
                forms::OptionButton *lower = options[j];
                // Geometry is relative to the parent, so rectangles from different frames cannot
                // be compared: they may seem to overlap while lying far apart on the page.
                if (upper->parentWidget() != lower->parentWidget())
                    continue;
                const QRect shared = upper->geometry() & lower->geometry();
                if (shared.isEmpty())
                    continue;
                ++strips;
                QVERIFY(shared.height() == 1 || shared.height() == forms::pixels(135));
                if (shared.height() > 1)
                    ++deep;
                // The first row of the strip, which exists even when the strip is one pixel high.
                // The point is in frame coordinates, so it is mapped from the frame and not from
                // the option.
                const QPoint inStrip(shared.center().x(), shared.top());
                clickAt(p, upper->parentWidget()->mapTo(&p, inStrip));
                QVERIFY2(upper->isChecked(), qPrintable(upper->name() + " over " + lower->name()));
                QVERIFY(!lower->isChecked());
            }
        // Two in each frame, one of them deep: Option14 over Option15, Option11 over Option10.
        QCOMPARE(strips, 10);
        QCOMPARE(deep, 1);
    }

    void enterFromAnOption_data()
    {
        QTest::addColumn<QString>("page");
        QTest::addColumn<QString>("option"); // clicked first; empty: as the page opens
        // The key and its modifiers are stored as int and cast back to their Qt types when the key
        // is sent.
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<QString>("next");
        QTest::newRow("6 as opened") << "Form6" << "" << int(Qt::Key_Return) << 0 << "7";
        // Qt reports the keypad's Enter as Key_Enter with KeypadModifier, apart from Key_Return,
        // so both need rows.
        QTest::newRow("6 keypad Enter as opened")
            << "Form6" << "" << int(Qt::Key_Enter) << int(Qt::KeypadModifier) << "7";
        QTest::newRow("6 on its key") << "Form6" << "Option12" << int(Qt::Key_Return) << 0 << "8";
        // Shift must not stop Return from leaving the page, and the wrong option keeps the score
        // at 7.
        QTest::newRow("6 Shift+Return on a wrong one")
            << "Form6" << "Option1" << int(Qt::Key_Return) << int(Qt::ShiftModifier) << "7";
        QTest::newRow("3 on its key") << "Form3" << "Option8" << int(Qt::Key_Return) << 0 << "8";
        QTest::newRow("3 keypad Enter on its key")
            << "Form3" << "Option15" << int(Qt::Key_Enter) << int(Qt::KeypadModifier) << "8";
        QTest::newRow("3 as opened") << "Form3" << "" << int(Qt::Key_Return) << 0 << "7";
    }
    void enterFromAnOption()
    {
        QFETCH(QString, page);
        QFETCH(QString, option);
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(QString, next);
        QuizDriver quiz;
        forms::Page &p = quiz.open(page, "7");
        // With no option named, the key goes to whatever has the focus on opening: Command1 on
        // Form3, Option10 on Form6.
        if (!option.isEmpty()) {
            clickOption(p, option);
            // The click must also have moved the focus, or the key below would not be tested on
            // this option.
            QCOMPARE(QuizDriver::focused(p), option);
        }
        QuizDriver::key(p, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        // quiz.next is not used here because the key itself has to leave the page. The score is
        // then read from the following page, and only after the old one is known to be unloaded.
        QuizDriver::settle();
        QVERIFY(!quiz.isLoaded(page));
        QCOMPARE(nextScore(quiz, page), next);
    }

    void arrowsMoveInsideAFrame()
    {
        QuizDriver quiz;
        forms::Page &p = quiz.open("Form6", "5");
        // Nothing selected: the arrows move the focus only.
        QuizDriver::key(p, Qt::Key_Up);
        QCOMPARE(QuizDriver::focused(p), QStringLiteral("Option11"));
        QCOMPARE(selectedIn(p, "Frame5"), QStringList{});
        QuizDriver::key(p, Qt::Key_Down);
        QCOMPARE(QuizDriver::focused(p), QStringLiteral("Option10"));
        // Once an option is selected, the selection goes with the focus, and stays in the frame.
        QuizDriver::key(p, Qt::Key_Space);
        // From Option10, two presses of Up pass Option11 and end on Option12.
        QuizDriver::key(p, Qt::Key_Up);
        QuizDriver::key(p, Qt::Key_Up);
        QCOMPARE(QuizDriver::focused(p), QStringLiteral("Option12"));
        // Option12 is the top of its frame: another Up neither wraps round to Option10 nor goes on
        // into another frame.
        QuizDriver::key(p, Qt::Key_Up);
        QCOMPARE(QuizDriver::focused(p), QStringLiteral("Option12"));
        QCOMPARE(selectedIn(p, "Frame5"), QStringList{"Option12"});
        for (const char *frame : {"Frame1", "Frame2", "Frame3", "Frame4"})
            QCOMPARE(selectedIn(p, frame), QStringList{});
        // The arrows alone brought the selection to Option12, which is a key, so 5 becomes 6.
        QCOMPARE(quiz.next("Form6"), QStringLiteral("6"));
    }

    // Draws the same option with and without the focus and requires the two images to differ. The
    // selection is not touched in between, so the difference does not come from that.
    void focusIsVisible()
    {
        QuizDriver quiz;
        forms::Page &p = quiz.open("Form6", "7");
        forms::OptionButton &o = p.option("Option10");
        // As the page opens, before any key has moved the focus.
        QVERIFY(p.isActiveWindow());
        QVERIFY(o.hasFocus());
        const QImage focused = o.grab().toImage();
        // The first image has to be taken before this line, which takes the focus away from the
        // option.
        p.button("Command1").setFocus();
        QVERIFY(p.focusWidget() != &o);
        QVERIFY(focused != o.grab().toImage());
    }

    // framesLookAsDefined_data calls this function for its own rows, so a change to the column or
    // the pages here affects that test too.
    void captionsKeepToTheirFrames_data()
    {
        QTest::addColumn<QString>("page");
        QTest::newRow("page 3") << "Form3";
        QTest::newRow("page 6") << "Form6";
    }
    // Whether a caption fits at all is every page's rule (tst_captions); here, where it goes.
    void captionsKeepToTheirFrames()
    {
        QFETCH(QString, page);
        QuizDriver quiz;
        forms::Page &p = quiz.open(page, "47");
        for (forms::OptionButton *o : optionsOf(p)) {
            const QString where = o->name() + " \"" + o->text() + "\"";
            // No more than two lines, inside its frame.
            const QFontMetrics fm(o->font());
            // boundingRect wraps the text to the width of captionRect but may return a greater
            // height than it was given, which is how a third line is noticed. With a font height
            // of 18 and a line spacing of 19 the limit is 37, and three lines would need about 56.
            const QRect text = fm.boundingRect(o->captionRect(), Qt::TextWordWrap, o->text());
            QVERIFY2(text.height() <= fm.height() + fm.lineSpacing(), qPrintable(where));
            // Both rectangles are in the frame's coordinates, so they can be compared without
            // mapping.
            QVERIFY2(o->parentWidget()->rect().contains(o->geometry()), qPrintable(where));
        }
        for (forms::Frame *f : framesOf(p)) {
            const QRect caption = f->captionRect();
            // Some of the top border must remain to the right of the caption: in a frame 400
            // pixels wide, the caption may reach x 391 at most.
            QVERIFY2(caption.right() < f->width() - 8, qPrintable(f->name()));
            // The width is measured over the full title, so trailing blanks count towards the
            // caption's rectangle. framesLookAsDefined relies on this for the gap in the border.
            QCOMPARE(caption.width(), QFontMetrics(f->font()).horizontalAdvance(f->title()));
        }
    }

    // The length includes the trailing blanks: Frame2 of Form3 has 13 characters, of which the
    // last 2 are blank. Trimming a caption therefore breaks both numbers.
    void captionsAsWritten_data()
    {
        QTest::addColumn<QString>("page");
        QTest::addColumn<QString>("control");
        QTest::addColumn<int>("length");
        QTest::addColumn<int>("trailingBlanks");
        auto row = [](const char *page, const char *control, int length, int blanks) {
            QTest::addRow("%s %s", page, control) << QString(page) << QString(control) << length << blanks;
        };
        row("Form3", "Frame1", 14, 1);
        row("Form3", "Frame2", 13, 2);
        row("Form3", "Frame3", 12, 1);
        row("Form3", "Frame4", 10, 1);
        row("Form3", "Frame5", 17, 1);
        row("Form3", "Option5", 50, 0);
        row("Form3", "Label8", 14, 1);
        row("Form6", "Frame1", 18, 1);
        row("Form6", "Frame2", 14, 2);
        row("Form6", "Frame3", 15, 1);
        row("Form6", "Frame4", 16, 0);
        row("Form6", "Frame5", 15, 1);
        row("Form6", "Option5", 20, 0);
        row("Form6", "Option13", 48, 0);
        row("Form6", "Label8", 22, 1);
    }
    void captionsAsWritten()
    {
        QFETCH(QString, page);
        QFETCH(QString, control);
        QFETCH(int, length);
        QFETCH(int, trailingBlanks);
        QuizDriver quiz;
        forms::Page &p = quiz.open(page, "0");
        forms::Control *c = p.control(control);
        QString text;
        // Frames, options and labels each give their text through a different call. Whatever is
        // neither a frame nor an option is looked up as a label.
        if (auto *f = dynamic_cast<forms::Frame *>(c))
            text = f->title();
        else if (auto *o = dynamic_cast<forms::OptionButton *>(c))
            text = o->text();
        else
            text = p.label(control).caption();
        QCOMPARE(text.size(), length);
        int blanks = 0;
        // Counts from the end. For 13 characters with two blanks it looks at positions 12, 11 and
        // 10 and stops with 2. The size is tested first, so an empty or all-blank text never leads
        // to an index below zero.
        while (blanks < text.size() && text[text.size() - 1 - blanks] == u' ')
            ++blanks;
        QCOMPARE(blanks, trailingBlanks);
        // One ellipsis character, plain quotes, no stray look-alikes.
        QVERIFY(!text.contains(QLatin1String("..")));
        // Allowed are ASCII, Cyrillic letters and the single ellipsis character. Typographic
        // quotes and no-break spaces, for example, fail.
        for (QChar ch : text)
            QVERIFY2(ch.unicode() < 0x80 || ch.script() == QChar::Script_Cyrillic ||
                         ch == QChar(0x2026),
                     qPrintable(text));
    }

    void specialCaptions()
    {
        QuizDriver quiz;
        forms::Page &p3 = quiz.open("Form3", "0");
        // The two blanks between the words belong to the caption, so collapsing repeated spaces
        // would fail here.
        QCOMPARE(p3.option("Option5").text().indexOf(QStringLiteral("и  перечень")), 5);
        QVERIFY(dynamic_cast<forms::Frame *>(p3.control("Frame1"))->title().contains(QChar(0x2026)));
        forms::Page &p6 = quiz.open("Form6", "0");
        const QString symbol = p6.option("Option5").text();
        QCOMPARE(symbol.right(3), QStringLiteral("\"~\""));
        const QString explorer = p6.option("Option13").text();
        // Exactly two plain quotes, and the ending checked below contains both of them, so there
        // are none earlier in the caption.
        QCOMPARE(explorer.count(u'"'), 2);
        QVERIFY(explorer.endsWith(QString::fromUtf16(u"\"\u041f\u0440\u043e\u0432\u043e\u0434\u043d\u0438\u043a\" \u041e\u0421 Windows")));
    }

    void framesLookAsDefined_data()
    {
        captionsKeepToTheirFrames_data();
    }
    void framesLookAsDefined()
    {
        QFETCH(QString, page);
        QuizDriver quiz;
        forms::Page &p = quiz.open(page, "0");
        for (forms::Frame *f : framesOf(p)) {
            // Frames come in two widths, told apart by their left edge: those at 240 twips are
            // 6495 wide, the rest 7815. Both sides go through forms::pixels, so any rounding is
            // the same.
            QCOMPARE(f->size(), QSize(forms::pixels(f->x() == forms::pixels(240) ? 6495 : 7815),
                                      forms::pixels(2295)));
            QCOMPARE(f->font().pixelSize(), 16);
            QCOMPARE(f->font().weight(), QFont::DemiBold);
            QCOMPARE(f->palette().color(QPalette::WindowText), QColor(0x40, 0x00, 0x40));
            QCOMPARE(f->focusPolicy(), Qt::NoFocus);
            // The border breaks for the caption and its trailing blanks, and only there.
            const QImage image = f->grab().toImage();
            const QRect caption = f->captionRect();
            // The top border runs at half the height of the caption, so this one row of pixels
            // shows both the gap and the line on either side of it.
            const int line = caption.height() / 2;
            const QColor border = f->palette().color(QPalette::Dark);
            for (int x = caption.left(); x <= caption.right(); ++x)
                QVERIFY2(QColor(image.pixel(x, line)).rgb() != border.rgb(), qPrintable(f->name()));
            // Two pixels beyond each end the border must be back. For a caption from x 12 to 111,
            // these are x 113 and x 10.
            QCOMPARE(QColor(image.pixel(caption.right() + 2, line)).rgb(), border.rgb());
            QCOMPARE(QColor(image.pixel(caption.left() - 2, line)).rgb(), border.rgb());
            // The caption is drawn in its colour.
            bool inked = false;
            // One pixel of exactly the caption colour is enough and ends both loops. Smoothed
            // edges blend with the background and do not match, so the search covers the whole
            // rectangle.
            for (int y = caption.top(); y <= caption.bottom() && !inked; ++y)
                for (int x = caption.left(); x <= caption.right() && !inked; ++x)
                    inked = image.pixel(x, y) == qRgb(0x40, 0x00, 0x40);
            QVERIFY2(inked, qPrintable(f->name()));
        }
        for (forms::OptionButton *o : optionsOf(p)) {
            QCOMPARE(o->font().weight(), QFont::Light);
            QVERIFY(o->font().italic());
            QCOMPARE(o->palette().color(QPalette::WindowText), QColor(0x40, 0x00, 0x00));
        }
    }

    // The natural column tells whether a picture is drawn at its own size or stretched to its box;
    // only the function keys are drawn unscaled.
    void pictures_data()
    {
        QTest::addColumn<QString>("page");
        QTest::addColumn<QString>("box");
        QTest::addColumn<bool>("natural");
        QTest::newRow("function keys") << "Form3" << "Image3" << true;
        QTest::newRow("harbour") << "Form3" << "Image2" << false;
        QTest::newRow("tree") << "Form3" << "Image1" << false;
        QTest::newRow("young man") << "Form6" << "Image2" << false;
        QTest::newRow("puzzled man") << "Form6" << "Image3" << false;
        QTest::newRow("computer family") << "Form6" << "Image1" << false;
    }
    void pictures()
    {
        QFETCH(QString, page);
        QFETCH(QString, box);
        QFETCH(bool, natural);
        QuizDriver quiz;
        forms::Page &p = quiz.open(page, "0");
        forms::PictureBox &b = p.pictureBox(box);
        const QImage image = b.picture().image();
        // Checked first, so that a picture that did not load is reported as such and not as a
        // drawing mismatch.
        QVERIFY(!image.isNull());
        QVERIFY(QuizDriver::drawsPicture(b,
                                         natural ? forms::Fit::Natural : forms::Fit::Stretch));
        // Shown at its natural size, the picture fills its box exactly.
        if (natural)
            QCOMPARE(image.size(), b.size());
    }
};

// Supplies main with the QApplication that widgets need. The moc output is included below because
// the Q_OBJECT class is declared in this source file and not in a header.
QTEST_MAIN(TestOptions)
#include "tst_options.moc"
