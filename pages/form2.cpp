// Page 2, "Продолжить ряд": choose the next term of each series.
#include "pages.h"
#include "scoring.h"
#include "styles.h"

namespace pages {

using namespace forms;

PageDef form2()
{
    return questionPage("Form2", 10425, 7830, {
        //            name        left   top    width  height tab  caption / style
        commandButton("Command1", 4200,  6480,  1815,  615,   3,   "Далее", styles::nextButton),
        label(        "Label8",   240,   240,   3735,  615,   10,  "Продолжить ряд ", styles::heading),
        label(        "Label7",   240,   10080, 9735,  855,   4,   "В каждую из приведенных последовательностей необходимо выбрать еще один элемент ", styles::instruction),
        label(        "Label1",   12600, 10320, 255,   495,   2,   "Label9", styles::footerScore),
        label(        "Label10",  11760, 10320, 735,   495,   1,   "У вас", styles::footerFirst),
        label(        "Label13",  12960, 10320, 1815,  495,   0,   "балла(ов) из 5", styles::footerMaximum),
    });
}

} // namespace pages
