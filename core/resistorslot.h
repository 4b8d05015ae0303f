// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Pralvix Studio
#pragma once

#include <QString>

#include <array>
#include <cstddef>

// One of the five branches R1..R5 as the calculation sees it.
struct ResistorSlot
{
    bool connected = false;
    QString text; // the value exactly as typed
};

inline constexpr int kSlotCount = 5;
using ResistorSlots = std::array<ResistorSlot, kSlotCount>;
