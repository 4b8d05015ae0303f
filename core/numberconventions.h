// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Pralvix Studio
#pragma once

#include <string>

// How the user's locale writes numbers, as far as reading a value box and
// showing a result rely on it. The desktop fills it from QLocale, the page
// from the browser's Intl; the defaults are US English, which the C locale
// stands for.
struct NumberConventions
{
    // Each one character, as UTF-8; a symbol of more characters is never
    // matched while reading (a locale's minus with a direction mark, say).
    std::string decimalPoint = ".";
    std::string groupSeparator = ",";
    std::string minusSign = "-";
    std::string plusSign = "+";
    std::string exponential = "e";
    char32_t zeroDigit = U'0'; // its nine successors are the other digits

    // Digit grouping: the group next to the decimal point (least), each one
    // above it (higher), and the fewest digits the top group may hold (top)
    // for a number to be grouped at all: 1,234,567 is 3, 3, 1; India's
    // 12,34,567 is 3, 2, 1; Spain's 1234 and 12.345 have a top of 2.
    int groupLeast = 3;
    int groupHigher = 3;
    int groupTop = 1;
};
