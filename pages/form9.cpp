// Page 9, "Установить соответствие": drag each picture onto its row.
#include "forms/controls.h"
#include "forms/page.h"
#include "pages.h"
#include "scoring.h"
#include "styles.h"
#include "values/conversions.h"

#include <QApplication>
#include <QPainter>
#include <QPolygonF>

namespace pages {

using namespace forms;

namespace {

// The arrow between the sources and the targets, drawn in a space of 613 x 326 units that
// fills its box.
QImage drawArrow()
{
    // The size matches Image13, which shows the drawing at its natural size: 1470 / 15 = 98 and
    // 750 / 15 = 50. Change both together.
    QImage image(98, 50, QImage::Format_RGB32);
    // A new QImage holds undefined pixels and this format has no transparency, so the window
    // colour has to be painted in to let the arrow blend with the page.
    image.fill(QApplication::palette().color(QPalette::Window));
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // Everything drawn after this is scaled, the pen too: 98 / 613 is about 0.16, so the width of
    // 6 comes out near one pixel.
    p.scale(image.width() / 613.0, image.height() / 326.0);
    p.setPen(QPen(Qt::black, 6, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
    p.setBrush(fromBgr(0x00000080));
    // The tip is the first point, at the left, so the arrow points from the sources towards the
    // targets. drawPolygon joins the last point to the first.
    const QPolygonF arrow{{7, 161},    {157, 11},  {157, 86},  {514, 86},
                          {514, 236},  {157, 236}, {157, 311}};
    p.drawPolygon(arrow);
    // The two points are opposite corners, not a position and a size: this bar is 570 - 532 = 38
    // wide and the next one 18.
    p.drawRect(QRectF(QPointF(532, 86), QPointF(570, 236)));
    p.drawRect(QRectF(QPointF(589, 86), QPointF(607, 236)));
    return image;
}

void dragStart(Page &page, const QString &source, const MouseEvent &event)
{
    // Other buttons start no drag.
    if (event.button == qint16(MouseButton::Left))
        page.pictureBox(source).drag();
}

// The target takes the very picture object of the source that was dropped on it.
void pictureDrop(Page &page, const QString &target, Control &source)
{
    PictureBox &box = page.pictureBox(target);
    // The names differ, so at most one test succeeds. Anything else dropped here leaves the target
    // as it was, while a later source replaces an earlier one. The source keeps its own picture
    // and can be dropped again.
    if (values::sameText(source.name(), QStringLiteral("Image10")))
        box.setPicture(page.pictureBox(QStringLiteral("Image10")).picture());
    if (values::sameText(source.name(), QStringLiteral("Image9")))
        box.setPicture(page.pictureBox(QStringLiteral("Image9")).picture());
    if (values::sameText(source.name(), QStringLiteral("Image8")))
        box.setPicture(page.pictureBox(QStringLiteral("Image8")).picture());
}

} // namespace

// Builds the matching page and wires its dragging: pressing a source calls dragStart, and letting
// it go over a target calls pictureDrop.
PageDef form9()
{
    // Comes first so that the name "arrow" is known when Image13 asks for it.
    Picture::registerDrawing(QStringLiteral("arrow"), drawArrow);

    const Border single = Border::Single;
    // Each row has two devices, a target and a source. From top to bottom the targets are Image2,
    // Image12 and Image11.
    PageDef def = questionPage("Form9", 4680, 3195, {
        //            name        left   top    width  height tab  caption / style
        commandButton("Command1", 7320,  8640,  1815,  615,   0,   "Далее", styles::button),
        pictureBox(   "Image13",  9480,  4200,  1470,  750,        "arrow", Fit::Natural),
        line(         "Line1",    9240,  1320,  0,     6840,       3, 0x00000040),
        pictureBox(   "Image12",  6000,  3720,  2295,  1815,       "", Fit::Stretch, single),
        pictureBox(   "Image11",  6000,  6000,  2295,  1815,       "", Fit::Stretch, single),
        pictureBox(   "Image10",  11160, 6000,  2265,  1920,       "speakers", Fit::Stretch, single),
        pictureBox(   "Image9",   11160, 3720,  2265,  1920,       "digitizer-3d", Fit::Stretch, single),
        pictureBox(   "Image8",   11160, 1320,  2265,  1920,       "processor", Fit::Stretch, single),
        pictureBox(   "Image7",   3000,  6000,  2265,  1920,       "sound-card", Fit::Stretch, single),
        pictureBox(   "Image6",   360,   3720,  2265,  1920,       "keyboard", Fit::Stretch, single),
        pictureBox(   "Image5",   240,   6120,  2265,  1920,       "memory-module", Fit::Stretch, single),
        pictureBox(   "Image4",   3000,  1320,  2265,  1920,       "flat-monitor", Fit::Stretch, single),
        pictureBox(   "Image3",   3000,  3720,  2265,  1920,       "scanner-open", Fit::Stretch, single),
        pictureBox(   "Image2",   6000,  1320,  2295,  1815,       "", Fit::Stretch, single),
        pictureBox(   "Image1",   360,   1320,  2265,  1920,       "plotter-plan", Fit::Stretch, single),
        label(        "Label13",  13080, 10440, 1815,  495,   5,   "балла(ов) из 39", styles::footerMaximum),
        label(        "Label10",  11880, 10440, 735,   495,   4,   "У вас", styles::footerFirst),
        label(        "Label1",   12720, 10440, 255,   495,   3,   "Label9", styles::footerScore),
        label(        "Label7",   360,   10200, 11055, 855,   2,   "Перетаскиванием установить соответствие между устройствами и элементами.", styles::instruction),
        label(        "Label8",   120,   360,   10695, 615,   1,   "Установить соответствие", styles::heading),
    });

    // The handler runs long after this loop, so it keeps its own copy of the name.
    for (const char *source : {"Image8", "Image9", "Image10"})
        def.mouseDown[QString::fromLatin1(source)] =
            [name = QString::fromLatin1(source)](Page &page, const MouseEvent &event) {
                dragStart(page, name, event);
            };
    // These keys must match the control names above. The drop position is ignored: anywhere on the
    // target counts.
    for (const char *target : {"Image2", "Image12", "Image11"})
        def.dragDrop[QString::fromLatin1(target)] =
            [name = QString::fromLatin1(target)](Page &page, Control &source, double, double) {
                pictureDrop(page, name, source);
            };
    return def;
}

} // namespace pages
