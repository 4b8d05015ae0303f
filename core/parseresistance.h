// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Pralvix Studio
#pragma once

#include "calcerror.h"
#include "numberconventions.h"

#include <string_view>

struct ParsedResistance
{
    CalcError error = CalcError::None;
    float value = 0.0f;
};

struct ReadResistance
{
    CalcError error = CalcError::None;
    double value = 0.0;
};

// Reads one value, in ohms, in double precision. Besides the locale's own
// notation it takes what electronics people type: an SI prefix (4.7k, 1M,
// 470m), the RKM code (4k7, R47, 1M0), a unit (Ω, ohm, 欧, 欧姆, 千欧, 兆欧)
// and full-width characters. Anything left over, empty text or a word such
// as "inf" is a type mismatch; a magnitude beyond the double range is an
// overflow; one too small for a double reads as 0.
ReadResistance readResistance(std::string_view text, const NumberConventions &numbers);

// A value box as the calculation reads it: readResistance, in single
// precision, where a magnitude beyond the float range is an overflow and
// one too small for a float reads as 0.
ParsedResistance parseResistance(std::string_view text, const NumberConventions &numbers);
