// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Pralvix Studio
#include "buildformula.h"

std::string buildFormula(const ResistorSlots &slots)
{
    std::string line;
    for (const ResistorSlot &slot : slots) {
        if (!slot.connected)
            continue;
        // The test is on the line so far, not on an earlier connected slot:
        // an empty first text leaves no separator before the next value.
        if (!line.empty())
            line += "// ";
        line += slot.text;
    }
    return line;
}
