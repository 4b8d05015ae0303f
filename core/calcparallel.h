// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Pralvix Studio
#pragma once

#include "calcerror.h"
#include "numberconventions.h"
#include "resistorslot.h"

#include <string>

// The user-facing wording of an error kind, in UTF-8.
std::string describe(CalcError error);

struct CalcResult
{
    CalcError error = CalcError::None;
    std::string display; // what the result box shows, in UTF-8; empty on failure

    bool ok() const { return error == CalcError::None; }
    std::string description() const { return describe(error); }
};

// Equivalent resistance of the connected slots, as display text.
CalcResult calcParallel(const ResistorSlots &slots, const NumberConventions &numbers);
