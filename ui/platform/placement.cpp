// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Pralvix Studio
#include "placement.h"

#include "systemmove.h"

#include <QPoint>
#include <QRect>
#include <QScreen>
#include <QSize>
#include <QWidget>

#include <algorithm>

// Centres a window in the free area by plain rectangle arithmetic, then moves the widget there
// unless the window system does the placing.
QPoint startPosition(const QRect &available, const QSize &window)
{
    QRect placed(QPoint(), window);
    placed.moveCenter(available.center());
    // Free area 800x600 at (0,0), window 1000x400: centring gives (-100,100), clamped to (0,100).
    return {std::max(placed.left(), available.left()), std::max(placed.top(), available.top())};
}

void placeAtStart(QWidget *window)
{
    if (const QScreen *screen = window->screen(); screen && !windowSystemPlacesWindows())
        window->move(startPosition(screen->availableGeometry(), window->size()));
}
