#pragma once

#include "definition.h"

#include <QFont>

namespace forms {

// Makes the free faces that stand in for the pages' fonts known to Qt; once, before any page.
void installFonts();

// The font for a face, size and weight as the pages name them.
QFont font(const FontSpec &wanted);

// The family that really draws a named face here.
QString familyFor(const QString &face);

// Whether text in that font is drawn twice, a pixel apart, to look bold: Wine's Tahoma Bold has
// the regular strokes, and Windows emboldens a face without bold strokes the same way.
bool drawnTwice(const FontSpec &wanted);

} // namespace forms
