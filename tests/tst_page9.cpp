// Page 9 through the real widgets: pictures dragged with real presses, moves and releases.
#include "quizdriver.h"

#include <QEvent>
#include <QGroupBox>

namespace {

const QString page9 = QStringLiteral("Form9");
// The two lists do not pair by index. drops_data counts Image10 on Image2, Image9 on Image12 and
// Image8 on Image11 as right, so entry i of one list belongs with entry 2 - i of the other.
const QStringList targets{"Image2", "Image12", "Image11"};
const QStringList sources{"Image8", "Image9", "Image10"};

// The result is in page coordinates, even for a control nested in another, because Mouse::moveTo
// and releaseAt expect page points.
QPoint centreOf(forms::Page &page, const QString &name)
{
    QWidget *w = QuizDriver::widget(page, name);
    return w->mapTo(&page, w->rect().center());
}

// Tests compare handles to learn which picture a box shows: a target that took a drop has the same
// handle as its source, and an empty one has 0.
qint32 handleOf(forms::Page &page, const QString &box)
{
    return page.pictureBox(box).picture().handle();
}

// The outlines of drags that the page shows now.
QList<QWidget *> outlines(forms::Page &page)
{
    QList<QWidget *> shown;
    // The search also finds an outline that is hidden but not yet deleted, so visibility decides.
    // isVisibleTo(&page) ignores whether the page itself is shown; with isVisible() the check
    // after page.hide() would pass even if the outline had been left up.
    for (QWidget *w : page.findChildren<QWidget *>(QStringLiteral("dragOutline")))
        if (w->isVisibleTo(&page))
            shown << w;
    return shown;
}

// The source box holds the mouse grab from its press on: moves and the release go to it, at
// points given relative to it. QTest sends a move with a button held straight to that widget.
// (QTest takes a point of (0, 0) for the widget's centre: no test releases at a source's corner.)
struct Mouse
{
    // Neither the page nor the source widget is owned here, so a Mouse must not be used after the
    // page has gone.
    forms::Page &page;
    QWidget *source;

    Mouse(forms::Page &p, const QString &sourceName) : page(p), source(QuizDriver::widget(p, sourceName)) {}

    // The point is relative to the source, unlike those of moveTo and releaseAt, which are
    // relative to the page. A caller with a page point must map it first, as
    // otherButtonsDuringADragChangeNothing does.
    void press(QPoint local, Qt::MouseButton button = Qt::LeftButton,
               Qt::KeyboardModifiers mods = Qt::NoModifier)
    {
        QTest::mousePress(source, button, mods, local);
    }
    void press() { press(source->rect().center()); }
    // The mapped point may be negative or larger than the source, which is how a widget holding
    // the grab sees a pointer that has left it.
    void moveTo(QPoint onPage) { QTest::mouseMove(source, source->mapFrom(&page, onPage)); }
    // The button must be the one that was pressed. Modifiers are not passed on, so a drag begun
    // with Shift held ends with a plain release.
    void releaseAt(QPoint onPage, Qt::MouseButton button = Qt::LeftButton)
    {
        QTest::mouseRelease(source, button, Qt::NoModifier, source->mapFrom(&page, onPage));
    }
    // A whole drag: press at the centre, a move on the way, a move there, release there.
    void dragTo(QPoint onPage)
    {
        press();
        const QPoint from = source->mapTo(&page, source->rect().center());
        // Halfway between press and goal: from (100, 100) to (300, 200) this moves to (200, 150),
        // so the drag crosses the page instead of jumping straight to the goal.
        moveTo((from + onPage) / 2);
        moveTo(onPage);
        releaseAt(onPage);
    }
};

// The page as the chain opens it, maximized.
forms::Page &openPage9(QuizDriver &quiz, const QString &score = QStringLiteral("0"))
{
    forms::Page &page = quiz.open(page9, score);
    // Tests read widget positions only after this, so that their points belong to the page at its
    // settled size.
    QuizDriver::settle();
    return page;
}

// Makes no check of its own: a drop that is refused looks the same to the caller, who must read
// the target's handle afterwards.
void drop(forms::Page &page, const QString &source, const QString &target)
{
    Mouse(page, source).dragTo(centreOf(page, target));
}

} // namespace

// Each test builds its own QuizDriver, so no picture or score carries over from one row to the
// next. Qt Test runs a slot once for each row that the slot of the same name with _data adds, and
// QFETCH reads a column by its name and exact type.
class TestPage9 : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        QuizDriver::quietUnacceptedMouseWarnings();
    }

    void drops_data()
    {
        QTest::addColumn<QStringList>("drops"); // "source>target", in order
        QTest::addColumn<QString>("score");
        QTest::newRow("nothing dropped") << QStringList{} << "0";
        QTest::newRow("each into its own row")
            << QStringList{"Image10>Image2", "Image9>Image12", "Image8>Image11"} << "3";
        QTest::newRow("own rows, bottom first")
            << QStringList{"Image8>Image11", "Image9>Image12", "Image10>Image2"} << "3";
        // One source may fill several targets, as it keeps its picture. Only Image11 is the right
        // place for Image8, hence 1 and not 3.
        QTest::newRow("processor into all three")
            << QStringList{"Image8>Image2", "Image8>Image12", "Image8>Image11"} << "1";
        QTest::newRow("every one wrong")
            << QStringList{"Image8>Image2", "Image10>Image12", "Image9>Image11"} << "0";
        // This row and the next two show that the score comes from what the targets hold at the
        // end, not from the history of drops: a right picture replaced by a wrong one loses its
        // point, and the same right drop made twice counts once.
        QTest::newRow("wrong, then right") << QStringList{"Image9>Image2", "Image10>Image2"} << "1";
        QTest::newRow("right, then wrong") << QStringList{"Image10>Image2", "Image9>Image2"} << "0";
        QTest::newRow("right twice") << QStringList{"Image9>Image12", "Image9>Image12"} << "1";
        QTest::newRow("middle row alone") << QStringList{"Image9>Image12"} << "1";
        QTest::newRow("two rows") << QStringList{"Image10>Image2", "Image8>Image11"} << "2";
    }

    void drops()
    {
        QFETCH(QStringList, drops);
        QFETCH(QString, score);
        QuizDriver quiz;
        forms::Page &page = openPage9(quiz);
        std::map<QString, QString> shown; // target: the source it shows
        for (const QString &d : drops) {
            const QStringList pair = d.split('>');
            drop(page, pair[0], pair[1]);
            // Assignment overwrites, so the last drop on a target wins: after "Image9>Image2" and
            // "Image10>Image2" the map expects Image10 in Image2.
            shown[pair[1]] = pair[0];
        }
        // Goes through all the targets and not just the map, so that one nobody dropped on is
        // checked to be still empty.
        for (const QString &t : targets) {
            const auto it = shown.find(t);
            QCOMPARE(handleOf(page, t), it == shown.end() ? 0 : handleOf(page, it->second));
        }
        QVERIFY(outlines(page).isEmpty());
        // Moving on comes after the last read of the page's boxes, because leaving page 9 can
        // unload it.
        QCOMPARE(quiz.next(page9), score);
        QVERIFY(quiz.errors().isEmpty());
    }

    void dropOnAnythingElse_data()
    {
        QTest::addColumn<QString>("onto"); // a control, or a place with no control
        // The sources are in the list too, so Image10 is also released on itself. Command1 is
        // there to show that a release over the button does not press it.
        for (const char *name : {"Image1", "Image3", "Image4", "Image5", "Image6", "Image7",
                                 "Image13", "Line1", "Label1", "Label7", "Label8", "Label10",
                                 "Label13", "Command1", "Image8", "Image9", "Image10"})
            QTest::newRow(name) << QString::fromLatin1(name);
        QTest::newRow("gap between targets") << "gap";
        QTest::newRow("page corner") << "corner";
        QTest::newRow("left of the window") << "left";
        QTest::newRow("right of the window") << "right";
        QTest::newRow("above the window") << "above";
    }

    void dropOnAnythingElse()
    {
        QFETCH(QString, onto);
        QuizDriver quiz;
        forms::Page &page = openPage9(quiz);
        // Image9 is the wrong picture for Image2, which makes a stray change visible twice: if
        // Image10 landed there, the handle would differ and the final score would be 1 instead of
        // 0.
        drop(page, "Image9", "Image2"); // a target that already shows something keeps it
        const qint32 before = handleOf(page, "Image2");

        QPoint at;
        // The named places are worked out from the live page; any other value of the column is
        // taken as a control's name. The points with -25 or width + 25 lie outside the page, and
        // the source still gets the release there.
        if (onto == "gap")
            at = (centreOf(page, "Image2") + centreOf(page, "Image12")) / 2;
        else if (onto == "corner")
            at = QPoint(3, 3);
        else if (onto == "left")
            at = QPoint(-25, 150);
        else if (onto == "right")
            at = QPoint(page.width() + 25, 150);
        else if (onto == "above")
            at = QPoint(300, -25);
        else
            at = centreOf(page, onto);
        // Guards the premise of these two rows: if a control lay at the point, the row would no
        // longer test a release on bare page.
        if (onto == "gap" || onto == "corner")
            QVERIFY(!page.childAt(at));

        Mouse(page, "Image10").dragTo(at);
        QCOMPARE(handleOf(page, "Image2"), before);
        QCOMPARE(handleOf(page, "Image12"), 0);
        QCOMPARE(handleOf(page, "Image11"), 0);
        QVERIFY(outlines(page).isEmpty());
        // A release over Command1 must not count as a click, which would have gone on to Form11.
        QVERIFY(quiz.isLoaded(page9));
        QVERIFY(!quiz.isLoaded("Form11"));
        QCOMPARE(quiz.next(page9), QStringLiteral("0"));
    }

    void dropAtTheEdge_data()
    {
        QTest::addColumn<QPoint>("corner"); // 0 or 1 for each side: left/right, top/bottom
        QTest::addColumn<QPoint>("beyond"); // pixels past that corner
        QTest::addColumn<bool>("counts");
        QTest::newRow("top left") << QPoint(0, 0) << QPoint(0, 0) << true;
        QTest::newRow("top right") << QPoint(1, 0) << QPoint(0, 0) << true;
        QTest::newRow("bottom left") << QPoint(0, 1) << QPoint(0, 0) << true;
        QTest::newRow("bottom right") << QPoint(1, 1) << QPoint(0, 0) << true;
        QTest::newRow("just past the right") << QPoint(1, 1) << QPoint(1, 0) << false;
        QTest::newRow("just past the bottom") << QPoint(1, 1) << QPoint(0, 1) << false;
        QTest::newRow("just past the top") << QPoint(0, 0) << QPoint(0, -1) << false;
    }

    void dropAtTheEdge()
    {
        QFETCH(QPoint, corner);
        QFETCH(QPoint, beyond);
        QFETCH(bool, counts);
        QuizDriver quiz;
        forms::Page &page = openPage9(quiz);
        QWidget *target = QuizDriver::widget(page, "Image2");
        const QRect r = target->rect();
        // QRect::right() and bottom() give the last pixel inside, not the first outside. For a
        // target of 153 by 121 the bottom right corner is (152, 120), which still counts, while
        // one pixel further, (153, 120) or (152, 121), does not.
        const QPoint local(corner.x() ? r.right() : r.left(), corner.y() ? r.bottom() : r.top());
        Mouse(page, "Image10").dragTo(target->mapTo(&page, local) + beyond);
        QCOMPARE(handleOf(page, "Image2"), counts ? handleOf(page, "Image10") : 0);
        QCOMPARE(quiz.next(page9), counts ? QStringLiteral("1") : QStringLiteral("0"));
    }

    void outlineFollowsThePointer()
    {
        QuizDriver quiz;
        forms::Page &page = openPage9(quiz);
        Mouse mouse(page, "Image9");
        // Deliberately not the centre: an outline that centred itself on the pointer, or put its
        // corner there, would fail the geometry checks below.
        const QPoint grip(17, 23);
        // In page coordinates, since the outline is a child of the page and its geometry is
        // relative to it.
        const QRect box(mouse.source->mapTo(&page, QPoint(0, 0)), mouse.source->size());
        QVERIFY(outlines(page).isEmpty());

        mouse.press(grip);
        QCOMPARE(outlines(page).size(), 1);
        QWidget *outline = outlines(page).front();
        QCOMPARE(outline->geometry(), box);
        // Qt stacks sibling widgets in the order of the parent's child list, so the last child is
        // drawn on top.
        QVERIFY(page.children().last() == outline); // above every control

        for (const QPoint to : {QPoint(500, 300), QPoint(420, 150), QPoint(30, 40),
                                QPoint(page.width() - 5, page.height() - 5)}) {
            mouse.moveTo(to);
            // The pointer keeps its place within the outline: with the grip at (17, 23), a move to
            // (500, 300) puts the top left corner at (483, 277). Near the page's edges the outline
            // runs past them without being clamped or shrunk.
            QCOMPARE(outline->geometry(), QRect(to - grip, box.size()));
            QVERIFY(outline->isVisibleTo(&page));
            QCOMPARE(handleOf(page, "Image12"), 0); // nothing drops before the release
        }
        mouse.moveTo(centreOf(page, "Image12"));
        mouse.releaseAt(centreOf(page, "Image12"));
        // The outline must be out of sight as soon as the release returns, but the widget itself
        // may be deleted later, so its absence is checked only after settle.
        QVERIFY(outlines(page).isEmpty());
        QuizDriver::settle();
        QVERIFY(page.findChildren<QWidget *>(QStringLiteral("dragOutline")).isEmpty());
        QCOMPARE(handleOf(page, "Image12"), handleOf(page, "Image9"));
    }

    void sourceKeepsItsPictureAndDragsAgain()
    {
        QuizDriver quiz;
        forms::Page &page = openPage9(quiz);
        const qint32 processor = handleOf(page, "Image8");
        // Without this the handle comparisons below could pass as 0 against 0.
        QVERIFY(processor != 0);
        drop(page, "Image8", "Image2");
        QCOMPARE(handleOf(page, "Image8"), processor);
        QVERIFY(!page.pictureBox("Image8").picture().image().isNull());
        drop(page, "Image8", "Image11");
        // Repeats an earlier drop on a target that already shows this picture; it must change
        // nothing.
        drop(page, "Image8", "Image2");
        for (const char *t : {"Image2", "Image11"})
            QCOMPARE(handleOf(page, t), processor);
        QCOMPARE(handleOf(page, "Image12"), 0);
        QCOMPARE(handleOf(page, "Image8"), processor);
        QCOMPARE(quiz.next(page9), QStringLiteral("1"));
    }

    void whichPressesBeginADrag_data()
    {
        QTest::addColumn<Qt::MouseButton>("button");
        QTest::addColumn<Qt::KeyboardModifiers>("mods");
        QTest::addColumn<bool>("drags");
        QTest::newRow("left") << Qt::LeftButton << Qt::KeyboardModifiers() << true;
        // The column holds the flags type Qt::KeyboardModifiers, and a bare Qt::ShiftModifier is a
        // single enumerator of another type, which the table would reject. Modifiers joined with |
        // already have the flags type.
        QTest::newRow("left with Shift") << Qt::LeftButton << Qt::KeyboardModifiers(Qt::ShiftModifier) << true;
        QTest::newRow("left with Ctrl") << Qt::LeftButton << Qt::KeyboardModifiers(Qt::ControlModifier) << true;
        QTest::newRow("left with Alt") << Qt::LeftButton << Qt::KeyboardModifiers(Qt::AltModifier) << true;
        QTest::newRow("left with all three")
            << Qt::LeftButton
            << (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier) << true;
        QTest::newRow("right") << Qt::RightButton << Qt::KeyboardModifiers() << false;
        QTest::newRow("middle") << Qt::MiddleButton << Qt::KeyboardModifiers() << false;
        QTest::newRow("right with Shift") << Qt::RightButton << Qt::KeyboardModifiers(Qt::ShiftModifier) << false;
    }

    void whichPressesBeginADrag()
    {
        QFETCH(Qt::MouseButton, button);
        QFETCH(Qt::KeyboardModifiers, mods);
        QFETCH(bool, drags);
        QuizDriver quiz;
        forms::Page &page = openPage9(quiz);
        Mouse mouse(page, "Image10");
        mouse.press(mouse.source->rect().center(), button, mods);
        // The outline shows whether a drag began before any move is made; the handle check at the
        // end then shows whether it could drop.
        QCOMPARE(outlines(page).size(), drags ? 1 : 0);
        mouse.moveTo(centreOf(page, "Image2"));
        mouse.releaseAt(centreOf(page, "Image2"), button);
        QVERIFY(outlines(page).isEmpty());
        QCOMPARE(handleOf(page, "Image2"), drags ? handleOf(page, "Image10") : 0);
    }

    void pressOnNoSourceBeginsNothing_data()
    {
        QTest::addColumn<QString>("pressed");
        QTest::newRow("filled target") << "Image2";
        QTest::newRow("empty target") << "Image11";
        QTest::newRow("fixed picture") << "Image1";
        QTest::newRow("arrow") << "Image13";
    }

    void pressOnNoSourceBeginsNothing()
    {
        QFETCH(QString, pressed);
        QuizDriver quiz;
        forms::Page &page = openPage9(quiz);
        // Fills Image2 for the "filled target" row. A picture that was dropped there cannot be
        // dragged on to Image12, and it has to stay where it is.
        drop(page, "Image10", "Image2");
        Mouse mouse(page, pressed);
        mouse.press();
        QVERIFY(outlines(page).isEmpty());
        mouse.moveTo(centreOf(page, "Image12"));
        mouse.releaseAt(centreOf(page, "Image12"));
        QCOMPARE(handleOf(page, "Image12"), 0);
        QCOMPARE(handleOf(page, "Image2"), handleOf(page, "Image10"));
    }

    void otherButtonsDuringADragChangeNothing()
    {
        QuizDriver quiz;
        forms::Page &page = openPage9(quiz);
        Mouse mouse(page, "Image10");
        mouse.press();
        mouse.moveTo(centreOf(page, "Image12"));
        // The left button is still down from the first press. A right press and release in the
        // middle of the drag, even over a target, neither drops nor ends it; the left release
        // does.
        mouse.press(mouse.source->mapFrom(&page, centreOf(page, "Image12")), Qt::RightButton);
        mouse.releaseAt(centreOf(page, "Image12"), Qt::RightButton);
        QCOMPARE(outlines(page).size(), 1);
        QCOMPARE(handleOf(page, "Image12"), 0);
        mouse.moveTo(centreOf(page, "Image2"));
        mouse.releaseAt(centreOf(page, "Image2"));
        QCOMPARE(handleOf(page, "Image2"), handleOf(page, "Image10"));
        QCOMPARE(handleOf(page, "Image12"), 0);
    }

    // Escape, the window losing the mouse and the page going all end a drag with no drop.
    void dragEndsWithoutADrop_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("Escape") << "escape";
        QTest::newRow("window deactivated") << "deactivate";
        QTest::newRow("page hidden") << "hide";
    }

    void dragEndsWithoutADrop()
    {
        QFETCH(QString, how);
        QuizDriver quiz;
        forms::Page &page = openPage9(quiz);
        Mouse mouse(page, "Image10");
        mouse.press();
        mouse.moveTo(centreOf(page, "Image2"));
        QCOMPARE(outlines(page).size(), 1);
        if (how == "escape") {
            QuizDriver::pressEscape(page);
        } else if (how == "deactivate") {
            // Sent straight to the page, so the row does not depend on a window manager moving the
            // focus. sendEvent delivers before it returns and does not take ownership, so the
            // event can live on the stack.
            QEvent deactivate(QEvent::WindowDeactivate);
            QApplication::sendEvent(&page, &deactivate);
        } else {
            page.hide();
        }
        // Checked before the release, to show that the Escape, the deactivation or the hiding
        // ended the drag and not the release itself.
        QVERIFY(outlines(page).isEmpty());
        // The release still comes, over a target that would take the picture, and must find no
        // drag to finish.
        mouse.releaseAt(centreOf(page, "Image2"));
        QCOMPARE(handleOf(page, "Image2"), 0);
        QVERIFY(quiz.isLoaded(page9));
        QuizDriver::settle();
        QVERIFY(page.findChildren<QWidget *>(QStringLiteral("dragOutline")).isEmpty());
        // The page works on as before.
        page.show();
        drop(page, "Image10", "Image2");
        QCOMPARE(handleOf(page, "Image2"), handleOf(page, "Image10"));
    }

    void programGoesMidDrag()
    {
        {
            // The driver dies at the end of this block while the drag is still on, so nothing
            // after the block may touch page or mouse.
            QuizDriver quiz;
            forms::Page &page = openPage9(quiz);
            Mouse mouse(page, "Image10");
            mouse.press();
            mouse.moveTo(centreOf(page, "Image2"));
        }
        // Moves and a release still come, to whatever is left.
        QWidget other;
        other.resize(100, 100);
        QTest::mouseMove(&other, QPoint(20, 20));
        QTest::mouseRelease(&other, Qt::LeftButton, Qt::NoModifier, QPoint(20, 20));
        // A new driver must not inherit any drag state from the one that was destroyed: no outline
        // at the start, and an ordinary drop that scores.
        QuizDriver quiz;
        forms::Page &page = openPage9(quiz);
        QVERIFY(outlines(page).isEmpty());
        drop(page, "Image10", "Image2");
        QCOMPARE(quiz.next(page9), QStringLiteral("1"));
    }

    void enterDuringADragGoesOnWithNoDrop()
    {
        QuizDriver quiz;
        forms::Page &page = openPage9(quiz, "4");
        Mouse mouse(page, "Image10");
        mouse.press();
        mouse.moveTo(centreOf(page, "Image2"));
        QuizDriver::pressEnter(page);
        // Sent before settle, because it goes through the page and its source widget, which must
        // still exist at that moment.
        mouse.releaseAt(centreOf(page, "Image2"));
        QuizDriver::settle();
        QVERIFY(!quiz.isLoaded(page9));
        // The score that came in goes on unchanged. Image10 was held over its right target, so a
        // drop counted by mistake would give 5.
        QCOMPARE(quiz.page("Form11").label("Label1").caption(), QStringLiteral("4"));
        // Reached again, the page starts empty.
        forms::Page &again = openPage9(quiz);
        for (const QString &t : targets)
            QCOMPARE(handleOf(again, t), 0);
        QVERIFY(outlines(again).isEmpty());
        QVERIFY(quiz.errors().isEmpty());
    }

    void enterBeforeAnyDropPassesTheScoreOn()
    {
        QuizDriver quiz;
        forms::Page &page = openPage9(quiz, "7");
        QuizDriver::pressEnter(page);
        QuizDriver::settle();
        QVERIFY(!quiz.isLoaded(page9));
        QCOMPARE(quiz.page("Form11").label("Label1").caption(), QStringLiteral("7"));
    }

    void nextIsTheOnlyFocus()
    {
        QuizDriver quiz;
        forms::Page &page = openPage9(quiz);
        QCOMPARE(QuizDriver::focused(page), QStringLiteral("Command1"));
        // The pictures must refuse the focus by mouse as well as by Tab; the drag and the click
        // below would otherwise take it from Command1.
        for (forms::Control *c : page.controls())
            if (c->name() != "Command1")
                QCOMPARE(c->widget()->focusPolicy(), Qt::NoFocus);
        drop(page, "Image8", "Image11");
        QTest::mouseClick(QuizDriver::widget(page, "Image12"), Qt::LeftButton);
        QuizDriver::pressTab(page);
        QCOMPARE(QuizDriver::focused(page), QStringLiteral("Command1"));
        // Qt reports Shift+Tab as Key_Backtab with the Shift modifier. With a single control that
        // takes the focus, both directions come back to it.
        QuizDriver::key(page, Qt::Key_Backtab, Qt::ShiftModifier);
        QCOMPARE(QuizDriver::focused(page), QStringLiteral("Command1"));
    }

    void layout()
    {
        QuizDriver quiz;
        forms::Page &page = openPage9(quiz);
        // Sources and fixed pictures are one size, targets another; no two controls overlap.
        for (const QString &s : sources)
            QCOMPARE(QuizDriver::widget(page, s)->size(), QuizDriver::widget(page, "Image1")->size());
        for (const QString &t : targets) {
            QCOMPARE(QuizDriver::widget(page, t)->size(), QSize(153, 121));
            QCOMPARE(handleOf(page, t), 0);
        }
        const auto &controls = page.controls();
        // Starting j at i + 1 compares each pair once and never a control with itself. Rectangles
        // that merely touch, such as pixels 0 to 9 beside 10 to 19, do not intersect.
        for (std::size_t i = 0; i < controls.size(); ++i)
            for (std::size_t j = i + 1; j < controls.size(); ++j)
                QVERIFY2(!controls[i]->widget()->geometry().intersects(
                             controls[j]->widget()->geometry()),
                         qPrintable(controls[i]->name() + " " + controls[j]->name()));
        // The arrow is a drawing at its own size, filling its box.
        const QImage arrow = page.pictureBox("Image13").picture().image();
        // The pixel positions below hold only at this size, so it is checked first. Along the
        // middle row the tip is on the left, the shaft runs to the right and, after a gap at x =
        // 83, a separate bar follows.
        QCOMPARE(arrow.size(), QSize(98, 50));
        QCOMPARE(arrow.pixelColor(49, 25), QColor(0x80, 0, 0)); // the shaft
        QCOMPARE(arrow.pixelColor(6, 25), QColor(0x80, 0, 0));  // near the tip
        const QColor background = page.palette().color(QPalette::Window);
        QCOMPARE(arrow.pixelColor(40, 3), background);          // above the shaft
        QCOMPARE(arrow.pixelColor(88, 25), QColor(0x80, 0, 0)); // the first bar
        QCOMPARE(arrow.pixelColor(83, 25), background);         // between the shaft and it
        for (const char *fixed : {"Image1", "Image3", "Image4", "Image5", "Image6", "Image7"})
            QVERIFY(!page.pictureBox(fixed).picture().isNull());
    }

    // The forms layer's side of it, on a page of its own: what MouseDown and DragDrop receive.
    void eventsReceived()
    {
        QuizDriver quiz;
        struct Seen
        {
            std::vector<forms::MouseEvent> downs;
            QStringList drops;
            QList<QPointF> dropPoints;
        } seen;
        forms::PageDef def;
        def.name = "Probe";
        // Sizes are in twips, 15 to a pixel as the checks below reckon, so the client area is 600
        // by 400 pixels.
        def.clientWidth = 9000;
        def.clientHeight = 6000;
        forms::Style plain;
        def.controls = {
            forms::pictureBox("Source", 150, 150, 1500, 1500, "processor", forms::Fit::Stretch),
            forms::frame("Frame1", 3000, 150, 3000, 3000, 0, "Рамка", plain),
            forms::pictureBox("Inner", 300, 450, 1500, 1500, "", forms::Fit::Stretch).in("Frame1"),
        };
        // A press alone does not start a drag: the handler has to call drag(), and it does so for
        // button 1 only. Other presses are recorded and nothing more.
        def.mouseDown["Source"] = [&](forms::Page &page, const forms::MouseEvent &e) {
            seen.downs.push_back(e);
            if (e.button == 1)
                page.pictureBox("Source").drag();
        };
        // The handler is registered under the target's name, and the control being dragged comes
        // in as an argument.
        def.dragDrop["Inner"] = [&](forms::Page &, forms::Control &source, double x, double y) {
            seen.drops << source.name();
            seen.dropPoints << QPointF(x, y);
        };
        quiz.runtime().define(def);
        quiz.runtime().show("Probe");
        forms::Page &page = quiz.page("Probe");

        Mouse mouse(page, "Source");
        // Expected codes: buttons are 1 for left, 2 for right and 4 for middle. shift is a sum of
        // 1 for Shift, 2 for Ctrl and 4 for Alt, so Alt with Shift gives 5 and Ctrl with Alt gives
        // 6.
        const struct
        {
            Qt::MouseButton button;
            Qt::KeyboardModifiers mods;
            qint16 code;
            qint16 shift;
        } presses[] = {
            {Qt::LeftButton, Qt::NoModifier, 1, 0},
            {Qt::RightButton, Qt::ShiftModifier, 2, 1},
            {Qt::MiddleButton, Qt::ControlModifier, 4, 2},
            {Qt::LeftButton, Qt::AltModifier | Qt::ShiftModifier, 1, 5},
            {Qt::RightButton, Qt::ControlModifier | Qt::AltModifier, 2, 6},
        };
        for (const auto &p : presses) {
            seen.downs.clear();
            mouse.press(QPoint(7, 11), p.button, p.mods);
            QCOMPARE(seen.downs.size(), std::size_t(1));
            QCOMPARE(seen.downs[0].button, p.code);
            QCOMPARE(seen.downs[0].shift, p.shift);
            // The point is relative to the control and in twips: pixel (7, 11) arrives as (105,
            // 165).
            QCOMPARE(seen.downs[0].x, 7.0 * 15);
            QCOMPARE(seen.downs[0].y, 11.0 * 15);
            // Each press needs its own release before the next row; for the left button this also
            // ends the drag that the handler began.
            mouse.releaseAt(mouse.source->mapTo(&page, QPoint(7, 11)), p.button);
        }
        QVERIFY(seen.drops.isEmpty()); // released on the source itself

        // A drop inside a frame reaches the control in the frame, with its own point in twips.
        QWidget *inner = QuizDriver::widget(page, "Inner");
        const QPoint at = inner->mapTo(&page, QPoint(9, 4));
        mouse.press();
        mouse.moveTo(at);
        mouse.releaseAt(at);
        QCOMPARE(seen.drops, QStringList{"Source"});
        // Relative to Inner, not to the frame or the page: pixel (9, 4) becomes (135, 60).
        QCOMPARE(seen.dropPoints, QList<QPointF>{QPointF(9 * 15, 4 * 15)});

        // On the frame around it: the frame has no DragDrop.
        seen.drops.clear();
        // Inner starts 300 / 15 = 20 pixels into the frame, so x = 5 is on the frame itself, to
        // the left of it. The next line makes sure of that.
        const QPoint onFrame = QuizDriver::widget(page, "Frame1")->mapTo(&page, QPoint(5, 120));
        QVERIFY(page.childAt(onFrame) == QuizDriver::widget(page, "Frame1"));
        mouse.press();
        mouse.moveTo(onFrame);
        mouse.releaseAt(onFrame);
        QVERIFY(seen.drops.isEmpty());
        QVERIFY(outlines(page).isEmpty());
        QVERIFY(quiz.errors().isEmpty());
    }

    // Where a window of the program's own lies over the page, a release there is on that window.
    void windowOfOursOverATarget_data()
    {
        QTest::addColumn<QString>("source");
        QTest::addColumn<QString>("target");
        QTest::addColumn<bool>("counts");
        QTest::newRow("onto the covered target") << "Image10" << "Image2" << false;
        QTest::newRow("onto another target") << "Image9" << "Image12" << true;
    }

    void windowOfOursOverATarget()
    {
        QFETCH(QString, source);
        QFETCH(QString, target);
        QFETCH(bool, counts);
        QuizDriver quiz;
        forms::Page &page = openPage9(quiz);
        QWidget *top = QuizDriver::widget(page, "Image2");
        QWidget ours(nullptr, Qt::WindowStaysOnTopHint);
        // Reaches 10 pixels past the target on each side, so 153 by 121 becomes 173 by 141. It
        // must not grow as far as the centre of Image12, where the other row expects its drop to
        // count.
        ours.setGeometry(QRect(top->mapToGlobal(QPoint(0, 0)), top->size()).adjusted(-10, -10, 10, 10));
        ours.show();
        // The window has to be really on the screen before the drag, or the release would find the
        // page uncovered.
        QVERIFY(QTest::qWaitForWindowExposed(&ours));
        page.activateWindow(); // it took the focus; a drag in a window that has none ends at once
        QVERIFY(QTest::qWaitForWindowActive(&page));
        drop(page, source, target);
        QVERIFY(outlines(page).isEmpty());
        QCOMPARE(handleOf(page, target), counts ? handleOf(page, source) : 0);
        QCOMPARE(quiz.next(page9), counts ? QStringLiteral("1") : QStringLiteral("0"));
    }
};

// Creates the QApplication and runs the slots. The class with Q_OBJECT is defined in this source
// file, so its moc file has to be included after it.
QTEST_MAIN(TestPage9)
#include "tst_page9.moc"
