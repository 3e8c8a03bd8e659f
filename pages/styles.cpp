/*
 * Defines the shared looks as constants: a font (face, size, weight, italic), an optional colour
 * and an alignment. They are built during static initialisation, whose order across source files
 * is not fixed, so another file should read them from inside functions and not from its own
 * globals.
 */
#include "styles.h"

namespace pages::styles {

using forms::Align;
using forms::Style;

const Style heading{{bookman, 15.75, 600, false}, 0x00000080, Align::Left};
const Style instruction{{timesNewRoman, 14.25, 700, true}, 0x00000040, Align::Left};
const Style footerFirst{{bookman, 12, 300, false}, 0x00400000, Align::Left};
const Style footerScore{{msSansSerif, 12, 400, false}, std::nullopt, Align::Left};
const Style footerMaximum{{bookman, 12, 300, false}, 0x00400000, Align::Left};
const Style button{{msSansSerif, 13.5, 700, false}, std::nullopt, Align::Centre};
const Style answerBox{{msSansSerif, 13.5, 700, false}, std::nullopt, Align::Centre};
const Style prompt{{msSansSerif, 13.5, 700, false}, std::nullopt, Align::Right};
const Style seriesList{{msSansSerif, 13.5, 400, false}, std::nullopt, Align::Left};
const Style optionFrame{{bookman, 12, 600, false}, 0x00400040, Align::Left};
const Style definitionOption{{bookman, 12, 300, true}, 0x00000040, Align::Left};

} // namespace pages::styles
