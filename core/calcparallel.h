// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Pralvix Studio
#pragma once

#include "calcerror.h"
#include "resistorslot.h"

#include <QLocale>
#include <QString>

// The user-facing wording of an error kind.
QString describe(CalcError error);

struct CalcResult
{
    CalcError error = CalcError::None;
    QString display; // what the result box shows; empty on failure

    bool ok() const { return error == CalcError::None; }
    QString description() const { return describe(error); }
};

// Equivalent resistance of the connected slots, as display text.
CalcResult calcParallel(const ResistorSlots &slots, const QLocale &locale);

// The locale whose number conventions apply: the C/POSIX locale stands for
// "no preference", which we read as US English so "150,000" still parses.
QLocale numberLocale(const QLocale &system);
