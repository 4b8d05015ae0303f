// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Pralvix Studio
#pragma once

class QSize;
class QWidget;

// What differs where the program runs: on the desktop (desktop.cpp) or in a
// web page through Qt for WebAssembly (webpage.cpp), where there is no task
// bar, no system font and no end of the process. CMake builds one of the two.
namespace platform {

// Before the first window, once the application object is made: in a page,
// the whole program is drawn smaller where the page is smaller than a window
// of that size, and the faces the page carries are registered.
void prepare(const QSize &window);

// Once the main window is made, before any other: in a page, the window
// follows the page as it changes size, placed anew as at the start, and the
// page learns when the window has closed.
void attach(QWidget *window);

// Minimises the window: to the task bar, or in a page, which has none, by
// hiding it behind a button of the page's that brings it back.
void minimise(QWidget *window);

// Whether a window icon is shown anywhere: a page's window has no title bar
// or task bar for one (the page has its own), and Qt would encode it as a
// PNG at start for nothing.
bool showsWindowIcon();

} // namespace platform
