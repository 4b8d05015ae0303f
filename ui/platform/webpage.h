// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Pralvix Studio
#pragma once

#include <emscripten/val.h>

// The program in a web page (Qt for WebAssembly): platform.h's side of it is
// in webpage.cpp, the page's side in web/page.js.
namespace webpage {

// The page's object (web/page.js, `pralvixPage`), the one way to the page;
// null in a page of another's making, which then simply gets no news.
emscripten::val bridge();

} // namespace webpage
