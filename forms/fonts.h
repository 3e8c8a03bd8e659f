#pragma once

#include "definition.h"

#include <QFont>
#include <QList>

namespace forms {

// A face that the system has: its family, whether it draws any size (outlines, not bitmaps of
// a few sizes), and whether its file is one of Wine's.
struct InstalledFace
{
    QString family;
    bool scalable = true;
    bool wine = false;
};

// The face that really draws a named one; Wine's Tahoma has a bold face with the regular
// strokes, which is drawn twice, a pixel apart, as Windows emboldens a face without bold.
struct FaceChoice
{
    QString family;
    bool wine = false;
};

// The named face where the system has it scalable, else the first stand-in that it has, else
// the name as it is for the system to match.
FaceChoice chooseFace(const QString &face, const QList<InstalledFace> &installed);

// Looks once at what is installed and makes Wine's Tahoma known to Qt where the system has no
// Tahoma of its own; once, before any page.
void installFonts();

// The font for a face, size and weight as the pages name them.
QFont font(const FontSpec &wanted);

// The family that really draws a named face here.
QString familyFor(const QString &face);

// Whether text in that font is drawn twice, a pixel apart, to look bold.
bool drawnTwice(const FontSpec &wanted);

} // namespace forms
