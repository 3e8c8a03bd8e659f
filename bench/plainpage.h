#pragma once

#include "forms/definition.h"

class QWidget;

namespace bench {

// The page built with plain Qt widgets and no forms layer: the same geometry, fonts, colours,
// texts, pictures, stacking and tab order; a new top-level window, not yet shown.
QWidget *plainPage(const forms::PageDef &def);

} // namespace bench
