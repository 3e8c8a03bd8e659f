// Page 10, "Что это такое": name the device in each picture.
#include "pages.h"
#include "scoring.h"
#include "styles.h"

namespace pages {

using namespace forms;

// Builds the picture-naming page as one list of controls handed to questionPage. Each answer box
// stands right under the picture with the same number: Image1 ends at 1200 + 3015 = 4215 and Text1
// starts at 4320.
PageDef form11()
{
    // List order is not the order of use. The tab numbers carry that: 0 to 4 lead through Text1 to
    // Text5, 5 is the button, and the labels take 6 to 10. Label10, Label1 and Label13 share top
    // 10440 so that they read as one line, and the 42 in it is fixed text.
    return questionPage("Form11", 4680, 3195, {
        //            name        left   top    width  height tab  caption / style
        commandButton("Command1", 11400, 6120,  1815,  615,   5,   "Далее", styles::button),
        textBox(      "Text5",    10680, 4200,  3495,  615,   4,   styles::answerBox),
        textBox(      "Text4",    5400,  8160,  3495,  615,   3,   styles::answerBox),
        textBox(      "Text3",    5400,  4320,  3495,  615,   2,   styles::answerBox),
        textBox(      "Text2",    720,   8160,  3495,  615,   1,   styles::answerBox),
        textBox(      "Text1",    480,   4320,  3495,  615,   0,   styles::answerBox),
        pictureBox(   "Image5",   10560, 1200,  3825,  2775,       "multitouch", Fit::Natural),
        pictureBox(   "Image4",   5280,  5160,  3735,  2775,       "punched-tape", Fit::Stretch),
        pictureBox(   "Image3",   5400,  1200,  3615,  3015,       "memory-module", Fit::Stretch),
        pictureBox(   "Image2",   720,   5160,  3465,  2775,       "plotter-map", Fit::Stretch),
        pictureBox(   "Image1",   360,   1200,  3855,  3015,       "digitizer-tablet", Fit::Stretch),
        label(        "Label13",  13080, 10440, 1815,  495,   10,  "балла(ов) из 42", styles::footerMaximum),
        label(        "Label10",  11880, 10440, 735,   495,   9,   "У вас", styles::footerFirst),
        label(        "Label1",   12720, 10440, 255,   495,   8,   "Label9", styles::footerScore),
        label(        "Label7",   360,   10200, 9735,  855,   7,   "Введите названия данных устройств, предметов", styles::instruction),
        label(        "Label8",   360,   360,   10095, 615,   6,   "Что это такое", styles::heading),
    });
}

} // namespace pages
