// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Pralvix Studio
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

// A picture made for a screen scale by repeating pixels, so nothing smooths
// pixel art into a blur: at whole scales every pixel becomes a square, at
// 1.5 every two become three.
QPixmap pixelArt(const QImage &image, qreal scale);

// The hand pointer for a screen scale.
QCursor handCursor(qreal scale);

// The hand pointer's picture as an icon: any size it is asked for is made by
// repeating or dropping pixels, never smoothed.
QIcon handIcon();

} // namespace pictures
