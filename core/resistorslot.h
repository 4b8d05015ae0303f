// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Pralvix Studio
#pragma once

#include <array>
#include <string>

// One of the five branches R1..R5 as the calculation sees it.
struct ResistorSlot
{
    bool connected = false;
    std::string text; // the value exactly as typed, in UTF-8
};

inline constexpr int kSlotCount = 5;
using ResistorSlots = std::array<ResistorSlot, kSlotCount>;
