#pragma once

namespace forms {
class Page;
}

namespace pages {

// The Click of "Далее" on every question page: add the page's correct items to the running
// score, then close the page and open the next one as the chain says.
void scoringStep(forms::Page &page);

} // namespace pages

#include "forms/definition.h"

namespace pages {

// A question page: its controls, "Далее" (Command1) running the scoring step, and Command1 as
// the default button unless the page has none.
forms::PageDef questionPage(const QString &name, int clientWidth, int clientHeight,
                            std::vector<forms::ControlDef> controls, bool nextIsDefault = true);

} // namespace pages
