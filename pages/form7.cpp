// Page 7, "Компьютерные антиподы": type the opposite of each word.
#include "pages.h"
#include "scoring.h"
#include "styles.h"

namespace pages {

using namespace forms;

PageDef form7()
{
    // The one page without a default button: Enter presses "Далее" only when it has the focus.
    // Top to bottom the boxes are Text1, Text5, Text4, Text3, Text2: "Ручной" is the last row.
    return questionPage("Form7", 4680, 3195, {
        //            name        left   top    width  height tab  caption / style
        textBox(      "Text5",    3600,  2280,  3495,  615,   7,   styles::answerBox),
        textBox(      "Text4",    3600,  3120,  3495,  615,   9,   styles::answerBox),
        textBox(      "Text3",    3600,  3960,  3495,  615,   11,  styles::answerBox),
        textBox(      "Text2",    3600,  4800,  3495,  615,   13,  styles::answerBox),
        textBox(      "Text1",    3600,  1440,  3495,  615,   6,   styles::answerBox),
        commandButton("Command1", 7800,  6840,  1815,  615,   0,   "Далее", styles::button),
        pictureBox(   "Image2",   7800,  1080,  5415,  5130,       "laptop-chess", Fit::Stretch),
        pictureBox(   "Image1",   3360,  6120,  3600,  1845,       "repairman", Fit::Stretch),
        label(        "Label6",   1920,  4920,  1575,  375,   15,  "Ручной", styles::prompt).labelFor("Text2"),
        label(        "Label5",   1560,  2400,  1935,  375,   14,  "Вывод", styles::prompt).labelFor("Text5"),
        label(        "Label4",   1920,  3240,  1575,  375,   12,  "Реальный", styles::prompt).labelFor("Text4"),
        label(        "Label3",   960,   4080,  2535,  375,   10,  "Восстановление", styles::prompt).labelFor("Text3"),
        label(        "Label2",   1920,  1560,  1575,  375,   8,   "Истина", styles::prompt).labelFor("Text1"),
        label(        "Label13",  13080, 10320, 1815,  495,   5,   "балла(ов) из 29", styles::footerMaximum),
        label(        "Label10",  11880, 10320, 735,   495,   4,   "У вас", styles::footerFirst),
        label(        "Label1",   12720, 10320, 255,   495,   3,   "Label9", styles::footerScore),
        label(        "Label7",   360,   10080, 11055, 855,   2,   "Для каждого из приведенных слов и словосочетаний укажите его \"антипод\" - слово, противоположное по смыслу, назначению, свойствам.", styles::instruction),
        label(        "Label8",   240,   240,   6375,  615,   1,   "Компьютерные антиподы", styles::heading),
    }, false);
}

} // namespace pages
