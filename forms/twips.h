#pragma once

#include <QRect>
#include <QSize>
#include <algorithm>
#include <cmath>

namespace forms {

// Page geometry is stored in twips; at 96 logical dots per inch a pixel is 15 twips, and Qt
// scales logical pixels to the screen.
inline constexpr int twipsPerPixel = 15;

// How a page's twips become pixels. A page whose screen is too small for it takes more twips
// to a pixel and is drawn smaller as a whole; never fewer than 15, so never larger.
class Scale
{
public:
    Scale() = default;

    // The scale at which a page whose controls reach that far shows whole in that area: full
    // size where it fits.
    static Scale fitting(QSize reachTwips, QSize areaPixels)
    {
        const Scale full;
        const int width = std::max(areaPixels.width(), 1);
        const int height = std::max(areaPixels.height(), 1);
        if (full.pixels(reachTwips.width()) <= width && full.pixels(reachTwips.height()) <= height)
            return full;
        return Scale(std::max({double(forms::twipsPerPixel), double(reachTwips.width()) / width,
                               double(reachTwips.height()) / height}));
    }

    double twipsPerPixel() const { return m_twipsPerPixel; }
    bool isFull() const { return m_twipsPerPixel == forms::twipsPerPixel; }

    // The one conversion. Edges are converted, not sizes: controls that meet at full size still
    // meet, and none that stand apart come to overlap.
    int pixels(int twips) const
    {
        return int(std::floor(double(twips) / m_twipsPerPixel + 0.5));
    }
    QRect rect(int left, int top, int width, int height) const
    {
        const int x = pixels(left);
        const int y = pixels(top);
        return QRect(x, y, pixels(left + width) - x, pixels(top + height) - y);
    }
    QSize size(int width, int height) const { return QSize(pixels(width), pixels(height)); }
    // A length given in pixels at full size, such as a line width, at this scale; a pixel at
    // least, so that nothing drawn vanishes.
    int pixelsOfFull(int fullPixels) const
    {
        return std::max(1, pixels(fullPixels * forms::twipsPerPixel));
    }
    double twips(double pixels) const { return pixels * m_twipsPerPixel; }

    bool operator==(const Scale &other) const = default;

private:
    explicit Scale(double twipsPerPixel) : m_twipsPerPixel(twipsPerPixel) {}

    double m_twipsPerPixel = forms::twipsPerPixel;
};

// At full size.
inline int pixels(int twips)
{
    return Scale().pixels(twips);
}

inline QRect pixelRect(int left, int top, int width, int height)
{
    return Scale().rect(left, top, width, height);
}

} // namespace forms
