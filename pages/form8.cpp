// Page 8: words that hide the abbreviation ПК.
#include "pages.h"
#include "scoring.h"
#include "styles.h"

namespace pages {

using namespace forms;

PageDef form8()
{
    // The clue stands above its box, in the prompts' font.
    Style clue = styles::prompt;
    clue.color = 0x00400040;
    clue.align = Align::Left;

    // The blanks in the clues are part of the pattern: some begin with one, the first has two
    // before its dash. Top to bottom the boxes are Text1, Text5, Text4, Text3, Text2.
    return questionPage("Form8", 4680, 3195, {
        //            name        left   top    width  height tab  caption / style
        textBox(      "Text1",    2520,  2040,  3495,  615,   6,   styles::answerBox),
        textBox(      "Text2",    2520,  7920,  3495,  615,   14,  styles::answerBox),
        textBox(      "Text3",    2520,  6360,  3495,  615,   12,  styles::answerBox),
        textBox(      "Text4",    2520,  4920,  3495,  615,   10,  styles::answerBox),
        textBox(      "Text5",    2520,  3480,  3495,  615,   8,   styles::answerBox),
        commandButton("Command1", 7320,  8520,  1815,  615,   0,   "Далее", styles::button),
        // Above the right-hand ends of Label5 and Label3.
        pictureBox(   "Image1",   7800,  4200,  3240,  2835,       "reader", Fit::Stretch),
        label(        "Label6",   120,   2880,  9495,  375,   15,  " ? ? ? ? ПК ? - Положительный результат похода в магазин", clue).labelFor("Text5"),
        label(        "Label5",   120,   4320,  9495,  375,   13,  "? ? ? ПК ? - Лоскут ткани для хозяйственных нужд", clue).labelFor("Text4"),
        label(        "Label4",   120,   7200,  9495,  375,   11,  " ? ? ? ПК ? - Лодка с прочным широким корпусом", clue).labelFor("Text2"),
        label(        "Label3",   120,   5760,  9495,  375,   9,   "? ? ? ? ПК ? - Зажим для бумаг", clue).labelFor("Text3"),
        label(        "Label2",   120,   1440,  9495,  375,   7,   " ? ? ПК ?  - Канцелярская принадлежность для бумаг", clue).labelFor("Text1"),
        label(        "Label8",   240,   240,   10695, 615,   5,   "Отгадайте слова, содержащие  аббревиатуру ПК", styles::heading),
        label(        "Label7",   360,   10080, 11055, 855,   4,   "? - шифрует одну букву.", styles::instruction),
        label(        "Label1",   12720, 10320, 255,   495,   3,   "Label9", styles::footerScore),
        label(        "Label10",  11880, 10320, 735,   495,   2,   "У вас", styles::footerFirst),
        label(        "Label13",  13080, 10320, 1815,  495,   1,   "балла(ов) из 34", styles::footerMaximum),
    });
}

} // namespace pages
