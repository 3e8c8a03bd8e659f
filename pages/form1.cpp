// Page 1, "Целое и часть": type a part of each whole.
#include "pages.h"
#include "scoring.h"
#include "styles.h"

namespace pages {

using namespace forms;

// Builds the definition alone; no widget exists until the runtime loads the page. The names tie
// the parts together: each labelFor must repeat the name of a text box exactly, or that box gets
// no label as its name for screen readers.
PageDef form1()
{
    // Positions are in twips, 15 to a pixel at full size: Text1 at left 2160 starts at pixel 144.
    // The tab numbers, not the row order here, lead the focus down the screen: Text1 (2), Text5
    // (3), Text4 (4), Text3 (5), Text2 (10), then Command1 (11).
    PageDef def = questionPage("Form1", 11025, 10740, {
        //            name        left   top    width  height tab  caption / style
        commandButton("Command1", 3000,  6360,  1815,  615,   11,  "Далее", styles::button),
        textBox(      "Text5",    2160,  2040,  3495,  615,   3,   styles::answerBox),
        textBox(      "Text4",    2160,  2880,  3495,  615,   4,   styles::answerBox),
        textBox(      "Text3",    2160,  3720,  3495,  615,   5,   styles::answerBox),
        textBox(      "Text2",    2160,  4560,  3495,  615,   10,  styles::answerBox),
        textBox(      "Text1",    2160,  1200,  3495,  615,   2,   styles::answerBox),
        label(        "Label7",   360,   10320, 4815,  375,   12,  "Введите часть указанного целого", styles::instruction),
        pictureBox(   "Image1",   5760,  1200,  9000,  6750,       "giant-keyboard", Fit::Natural),
        label(        "Label6",   480,   4680,  1575,  375,   9,   "Папка", styles::prompt).labelFor("Text2"),
        label(        "Label5",   120,   2160,  1935,  375,   8,   "Клавиатура", styles::prompt).labelFor("Text5"),
        label(        "Label4",   480,   3000,  1575,  375,   7,   "Мышь", styles::prompt).labelFor("Text4"),
        label(        "Label3",   480,   3840,  1575,  375,   6,   "Меню", styles::prompt).labelFor("Text3"),
        label(        "Label2",   480,   1320,  1575,  375,   1,   "Байт", styles::prompt).labelFor("Text1"),
        label(        "Label1",   360,   240,   2895,  615,   0,   "Целое и часть", styles::heading),
    });
    def.icon = true;
    return def;
}

} // namespace pages
