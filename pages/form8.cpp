// Page 8: words that hide the abbreviation ПК.
#include "pages.h"
#include "scoring.h"
#include "styles.h"

namespace pages {

using namespace forms;

PageDef form8()
{
    return questionPage("Form8", 4680, 3195, {
        //            name        left   top    width  height tab  caption / style
        commandButton("Command1", 7320,  8520,  1815,  615,   0,   "Далее", styles::nextButton),
        label(        "Label8",   240,   240,   10695, 615,   5,   "Отгадайте слова, содержащие  аббревиатуру ПК", styles::heading),
        label(        "Label7",   360,   10080, 11055, 855,   4,   "? - шифрует одну букву.", styles::instruction),
        label(        "Label1",   12720, 10320, 255,   495,   3,   "Label9", styles::footerScore),
        label(        "Label10",  11880, 10320, 735,   495,   2,   "У вас", styles::footerFirst),
        label(        "Label13",  13080, 10320, 1815,  495,   1,   "балла(ов) из 34", styles::footerMaximum),
    });
}

} // namespace pages
