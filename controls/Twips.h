// Twips (1440 to the inch) are how the game measures windows and controls: 15 to a logical pixel.
#pragma once

#include <QRect>
#include <cmath>

namespace tobble {

constexpr int kTwipsPerPixel = 15;

inline int twipsToPx(double twips) { return static_cast<int>(std::lround(twips / kTwipsPerPixel)); }
inline double pxToTwips(int px) { return static_cast<double>(px) * kTwipsPerPixel; }

// A control's rectangle given in twips, in logical pixels.
inline QRect twipsRect(double left, double top, double width, double height)
{
    return QRect(twipsToPx(left), twipsToPx(top), twipsToPx(width), twipsToPx(height));
}

// The classic dialog-frame thickness the tile faces are offset by, in pixels.
struct FrameMetrics {
    int cx = 3;
    int cy = 3;
};
inline FrameMetrics dialogFrameMetrics() { return FrameMetrics{}; }

}  // namespace tobble
