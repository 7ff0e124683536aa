// What both windows share: geometry in twips, the font and the icon.
#pragma once

#include <QFont>
#include <QIcon>
#include <QRect>

namespace vantrel
{

// Controls are placed in twips, as designed, and shown at 15 twips per
// device-independent pixel.
inline constexpr int twipsPerPixel = 15;

constexpr int pixels(int twips)
{
    return (twips + twipsPerPixel / 2) / twipsPerPixel;
}

constexpr QRect twipsRect(int left, int top, int width, int height)
{
    return {pixels(left), pixels(top), pixels(width), pixels(height)};
}

// The captions were sized for a narrow 8-point face; this one fits every
// caption into its designed width.
QFont programFont();

QIcon programIcon();

} // namespace vantrel
