// Page 3, "Третий-лишний": pick the definition that does not fit each term.
#include "pages.h"
#include "scoring.h"
#include "styles.h"

namespace pages {

using namespace forms;

PageDef form3()
{
    return questionPage("Form3", 4680, 3195, {
        //            name        left   top    width  height tab  caption / style
        commandButton("Command1", 5880,  9000,  1815,  615,   0,   "Далее", styles::nextButton),
        label(        "Label13",  12960, 10440, 1815,  495,   5,   "балла(ов) из 10", styles::footerMaximum),
        label(        "Label10",  11760, 10440, 735,   495,   4,   "У вас", styles::footerFirst),
        label(        "Label1",   12600, 10440, 255,   495,   3,   "Label9", styles::footerScore),
        label(        "Label7",   240,   10200, 9735,  855,   2,   "Для каждого из терминов приведены три определения, одно из которых не соответствует термину. Необходимо указать это определение. ", styles::instruction),
        label(        "Label8",   120,   360,   3735,  615,   1,   "Третий-лишний ", styles::heading),
    });
}

} // namespace pages
