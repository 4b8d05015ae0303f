#pragma once

#include <QImage>
#include <QPoint>

// The window's pixel-art pictures.
namespace pictures {

QImage circuit(); // the circuit drawing behind the slots, 270 x 307
QImage hand(); // the hand pointer, 32 x 32 with transparency
inline constexpr QPoint kHandHotSpot(12, 1); // the fingertip

} // namespace pictures
