// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Pralvix Studio
#pragma once

#include <string>

// Numbers as the C locale writes them, whatever LC_NUMERIC says.

// value with exactly decimals decimals ("-0.00", "1595.45"): its exact value
// rounded, ties away from zero.
std::string fixedDecimals(double value, int decimals);

// The double nearest to a number in C notation ("-1.5e3", ".5"): ±inf past
// the double range, ±0 below it.
double cNumber(const std::string &c);

// The shortest text that reads back as value ("4.7", "1e-05").
std::string shortestText(double value);

// value rounded to digits significant digits, as a decimal: 1234.5 to 3 is
// 1230, 0.046789 to 3 is 0.0468.
double roundedToSignificant(double value, int digits);
