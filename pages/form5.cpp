// Page 5, "Определение слов": build a word from two clued words.
#include "pages.h"
#include "scoring.h"
#include "styles.h"

namespace pages {

using namespace forms;

PageDef form5()
{
    return questionPage("Form5", 4680, 3195, {
        //            name        left   top    width  height tab  caption / style
        commandButton("Command1", 6480,  8760,  1815,  615,   0,   "Далее", styles::nextButton),
        label(        "Label13",  12960, 10320, 1815,  495,   5,   "балла(ов) из 20", styles::footerMaximum),
        label(        "Label10",  11760, 10320, 735,   495,   4,   "У вас", styles::footerFirst),
        label(        "Label1",   12600, 10320, 255,   495,   3,   "Label9", styles::footerScore),
        label(        "Label7",   240,   10440, 9735,  495,   2,   "По представленной информации необходимо определить слово", styles::instruction),
        label(        "Label8",   360,   600,   3855,  495,   1,   "Определение слов", styles::heading),
    });
}

} // namespace pages
