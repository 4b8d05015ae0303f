// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Pralvix Studio
#pragma once

class QPoint;
class QRect;
class QSize;
class QWidget;

// Where a window of that size starts in a screen's free area: centred, but
// never above or left of it, so that on a screen smaller than the window the
// title strip, by which a frameless window is moved, stays within reach.
QPoint startPosition(const QRect &available, const QSize &window);

// Puts the window there on its screen at the start. Where the window system
// places windows (Wayland), it does.
void placeAtStart(QWidget *window);
