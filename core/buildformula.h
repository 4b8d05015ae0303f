// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Pralvix Studio
#pragma once

#include "resistorslot.h"

#include <string>

// The connected values as typed, joined by the parallel sign "// ".
std::string buildFormula(const ResistorSlots &slots);
