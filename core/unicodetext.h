// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Pralvix Studio
#pragma once

#include <string>
#include <string_view>

// UTF-8 text as code points and back. A byte that starts no valid sequence
// reads as U+FFFD, as a text box would show it.
std::u32string codePoints(std::string_view utf8);
std::string utf8(std::u32string_view text);

// The characters a text box trims from a value's ends: ASCII blanks, tabs
// and line ends, and Unicode's spaces and line separators.
bool isSpace(char32_t c);
std::u32string_view trimmed(std::u32string_view text);
