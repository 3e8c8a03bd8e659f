#pragma once

#include <QRect>

namespace forms {

// Page geometry is stored in twips; at 96 logical dots per inch a pixel is 15 twips, and Qt
// scales logical pixels to the screen.
inline constexpr int twipsPerPixel = 15;

constexpr int pixels(int twips)
{
    return (twips + twipsPerPixel / 2) / twipsPerPixel;
}

constexpr QRect pixelRect(int left, int top, int width, int height)
{
    return QRect(pixels(left), pixels(top), pixels(width), pixels(height));
}

} // namespace forms
