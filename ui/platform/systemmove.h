// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Pralvix Studio
#pragma once

class QWidget;

// Hands a window drag to the window system, where only it can move windows
// (Wayland). Returns false where the program moves the window itself.
//
// The compositor keeps the release of the button that started the move, so
// Qt would go on believing it held: every later mouse move would belong to
// the pressed element and hover feedback would be dead until the next click.
// This ends the press for the widgets and, until the compositor reports
// that button again, takes it out of the mouse events that still carry it.
bool startSystemMove(QWidget *window);

// Whether the window system places windows itself (no client-side move).
bool windowSystemPlacesWindows();
