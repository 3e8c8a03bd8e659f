// Page 7, "Компьютерные антиподы": type the opposite of each word.
#include "pages.h"
#include "scoring.h"
#include "styles.h"

namespace pages {

using namespace forms;

PageDef form7()
{
    // The one page without a default button: Enter presses "Далее" only when it has the focus.
    return questionPage("Form7", 4680, 3195, {
        //            name        left   top    width  height tab  caption / style
        commandButton("Command1", 7800,  6840,  1815,  615,   0,   "Далее", styles::nextButton),
        label(        "Label13",  13080, 10320, 1815,  495,   5,   "балла(ов) из 29", styles::footerMaximum),
        label(        "Label10",  11880, 10320, 735,   495,   4,   "У вас", styles::footerFirst),
        label(        "Label1",   12720, 10320, 255,   495,   3,   "Label9", styles::footerScore),
        label(        "Label7",   360,   10080, 11055, 855,   2,   "Для каждого из приведенных слов и словосочетаний укажите его \"антипод\" - слово, противоположное по смыслу, назначению, свойствам.", styles::instruction),
        label(        "Label8",   240,   240,   6375,  615,   1,   "Компьютерные антиподы", styles::heading),
    }, false);
}

} // namespace pages
