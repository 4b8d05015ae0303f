// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Pralvix Studio
#pragma once

// Why a calculation failed; None when it did not.
enum class CalcError {
    None,
    TypeMismatch,
    Overflow,
    DivisionByZero,
};
