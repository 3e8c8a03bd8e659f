// Page 6, "Какие странные слова…": pick the definition of each foreign word.
#include "pages.h"
#include "scoring.h"
#include "styles.h"

namespace pages {

using namespace forms;

PageDef form6()
{
    return questionPage("Form6", 4680, 3195, {
        //            name        left   top    width  height tab  caption / style
        commandButton("Command1", 5880,  8880,  1815,  615,   20,  "Далее", styles::nextButton),
        label(        "Label8",   120,   240,   6375,  615,   25,  "Какие странные слова… ", styles::heading),
        label(        "Label7",   240,   10080, 11055, 855,   24,  "Для слов иностранного происхождения вам предложены три определения. Необходимо выбрать определение, которое соответствует рассматриваемому слову. ", styles::instruction),
        label(        "Label1",   12600, 10320, 255,   495,   23,  "Label9", styles::footerScore),
        label(        "Label10",  11760, 10320, 735,   495,   22,  "У вас", styles::footerFirst),
        label(        "Label13",  12960, 10320, 1815,  495,   21,  "балла(ов) из 24", styles::footerMaximum),
    });
}

} // namespace pages
