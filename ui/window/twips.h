// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Pralvix Studio
#pragma once

#include <QPointF>
#include <QRect>
#include <QRectF>

#include <cmath>

// The layout is designed in twips (1/1440 inch): 15 twips to a pixel at 96 dpi.
// Qt's high-DPI scaling takes care of larger screens, so one logical pixel is
// always 15 twips. All conversions go through here.
namespace twips {

inline constexpr double kPerPixel = 15.0;

constexpr int toPixels(double twips)
{
    return int(twips >= 0 ? twips / kPerPixel + 0.5 : twips / kPerPixel - 0.5);
}

inline QRect toPixels(const QRectF &twips)
{
    return QRect(toPixels(twips.left()), toPixels(twips.top()), toPixels(twips.width()),
                 toPixels(twips.height()));
}

inline QRectF fromPixels(const QRect &pixels)
{
    return QRectF(pixels.left() * kPerPixel, pixels.top() * kPerPixel, pixels.width() * kPerPixel,
                  pixels.height() * kPerPixel);
}

inline QPointF fromPixels(const QPointF &pixels)
{
    return pixels * kPerPixel;
}

// Font sizes are given in points; at 96 dpi a point is 4/3 pixel.
constexpr int pointsToPixels(double points)
{
    return int(points * 96.0 / 72.0 + 0.5);
}

} // namespace twips
