// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Pralvix Studio
#pragma once

#include <functional>

class QSize;
class QWidget;

// What the program needs of the web page it runs in (Qt for WebAssembly),
// where the desktop gives it a task bar, fonts and an end of the process.
// The page's side is web/page.js.
namespace webpage {

// On a page narrower or lower than a window of that size, the whole program
// is drawn smaller: Qt scales its own drawing into device pixels, so the text
// and the lines stay sharp at any device pixel ratio. Call it once the
// application object is made, before the first window; a scale the page set
// already (QT_SCALE_FACTOR) stands. Mouse events land where they are aimed at
// any scale.
void scaleToFit(const QSize &window);

// Keeps the window fitted to the page as it changes size (a phone turned, the
// browser window resized or zoomed, a phone's keyboard opening): the scale
// changes at once, without a new start, so what the user typed, switched and
// computed stays; the window is redrawn sharp at the new scale, and place
// puts it where it goes on the changed page. At a scale where a pixel of the
// window is not a whole number of device pixels, each update repaints the
// whole window: a partial one leaves stray pixels at the edges of the change,
// and the window's background colour stands behind its canvas, where the
// widgets' rounded edges leave device pixels unpainted. Call it before any
// other window is made.
void followPage(QWidget *window, std::function<void()> place);

// Registers the Song and Hei faces the page put into the program's file
// system before it started: a browser has no system fonts to offer Qt.
void loadFonts();

// Tells the page when the window has closed, so it can say so and offer a
// new start: a program in a page cannot end, and would leave it blank.
void watch(QWidget *window);

// A page has no task bar to minimise to (Qt for WebAssembly ignores the
// state): the window hides and the page shows a button that brings it back.
void minimise(QWidget *window);

} // namespace webpage
