// Page 4, anagrams: rearrange the letters of each word.
#include "pages.h"
#include "scoring.h"
#include "styles.h"

namespace pages {

using namespace forms;

PageDef form4()
{
    return questionPage("Form4", 4680, 3195, {
        //            name        left   top    width  height tab  caption / style
        commandButton("Command1", 7920,  6960,  1815,  615,   0,   "Далее", styles::nextButton),
        label(        "Label8",   240,   240,   10095, 615,   5,   "Анаграмма: переставить буквы и получить новое слово", styles::heading),
        label(        "Label7",   240,   10080, 9735,  855,   4,   "Необходимо переставить буквы в слове так, чтобы получилось слово, связанное с информатикой и компьютерами", styles::instruction),
        label(        "Label1",   12600, 10320, 255,   495,   3,   "Label9", styles::footerScore),
        label(        "Label10",  11760, 10320, 735,   495,   2,   "У вас", styles::footerFirst),
        label(        "Label13",  12960, 10320, 1815,  495,   1,   "балла(ов) из 15", styles::footerMaximum),
    });
}

} // namespace pages
