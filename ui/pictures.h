#pragma once

#include <QCursor>
#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QPoint>

// The window's pixel-art pictures.
namespace pictures {

QImage circuit(); // the circuit drawing behind the slots, 270 x 307
QImage hand(); // the hand pointer, 32 x 32 with transparency
inline constexpr QPoint kHandHotSpot(12, 1); // the fingertip

// A picture enlarged by whole pixels for a screen scale, so nothing smooths
// pixel art into a blur.
QPixmap pixelArt(const QImage &image, int scale);

// The hand pointer for a screen scale.
QCursor handCursor(int scale);

// A window icon from a pointer's picture; any size it is asked for is
// enlarged or reduced by repeating or dropping pixels, never smoothed.
QIcon iconFromCursor(const QCursor &cursor);

} // namespace pictures
