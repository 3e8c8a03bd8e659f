// Page 9, "Установить соответствие": drag each picture onto its row.
#include "pages.h"
#include "scoring.h"
#include "styles.h"

namespace pages {

using namespace forms;

PageDef form9()
{
    return questionPage("Form9", 4680, 3195, {
        //            name        left   top    width  height tab  caption / style
        commandButton("Command1", 7320,  8640,  1815,  615,   0,   "Далее", styles::nextButton),
        label(        "Label13",  13080, 10440, 1815,  495,   5,   "балла(ов) из 39", styles::footerMaximum),
        label(        "Label10",  11880, 10440, 735,   495,   4,   "У вас", styles::footerFirst),
        label(        "Label1",   12720, 10440, 255,   495,   3,   "Label9", styles::footerScore),
        label(        "Label7",   360,   10200, 11055, 855,   2,   "Перетаскиванием установить соответствие между устройствами и элементами.", styles::instruction),
        label(        "Label8",   120,   360,   10695, 615,   1,   "Установить соответствие", styles::heading),
    });
}

} // namespace pages
