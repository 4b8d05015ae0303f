// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Pralvix Studio
#pragma once

#include "resistorslot.h"

#include <QString>

// The connected values as typed, joined by the parallel sign "// ".
QString buildFormula(const ResistorSlots &slots);

// A value as it may stand in a left-to-right line of other values: a text with
// right-to-left letters or direction marks of its own (pasted U+202E, say)
// stands in a balanced isolate (FSI ... PDI), so that neither its unclosed
// isolates nor a stray PDI of its own reach past it. Other texts, the empty
// one included, come back exactly as they are.
QString isolatedDirection(const QString &text);
