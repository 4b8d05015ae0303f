// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Pralvix Studio
#pragma once

class QWidget;

// What the program needs of the web page it runs in (Qt for WebAssembly),
// where the desktop gives it a task bar, fonts and an end of the process.
// The page's side is web/page.js.
namespace webpage {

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
