// What both windows share: geometry in twips, the font and the icon.
#pragma once

#include <QFont>
#include <QIcon>
#include <QList>
#include <QRect>
#include <QStringList>

#include <utility>

class QWidget;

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

// What takes long to read for the windows' look is read on other threads
// while the program starts; programFont() and programIcon() wait for it.
// Without these calls they read everything themselves.
// Before the application is constructed, as it connects to the display: the
// system's font configuration, which touches no Qt.
void startReadingFonts();
// Once the application exists: the icon's pictures, where a thread may
// read them (iconReadableOnThread()).
void startReadingIcon();

// The captions were sized for a narrow 8-point face; this one fits every
// caption into its designed width.
QFont programFont();
// The platform's side of the look, in a source of its own for each: the
// face itself, which programFont() gives once the font configuration has
// been read, and whether a thread of the program's may read the icon.
QFont captionFont();
bool iconReadableOnThread();

// Where the designed face is missing, the face that stands in for it is
// chosen for the window once its controls are placed: the first of the
// system's candidates on which every caption fits its control, at the
// designed size or a pixel or two less. laterCaptions are captions a control
// takes later (the action button's for the other direction), measured too.
// Every push button of the window also gets the room its caption's line
// needs, where the style's margins would cut it and its access key's
// underline.
void fitCaptions(QWidget &window, const QList<std::pair<QWidget *, QString>> &laterCaptions = {});
// The platform's side: whether the designed face is there as an outline
// face, and the faces to try in its place, in order.
bool designedFacePresent();
QStringList standInFaces();

QIcon programIcon();

} // namespace vantrel
