#pragma once

// Why a calculation failed; None when it did not.
enum class CalcError {
    None,
    TypeMismatch,
    Overflow,
    DivisionByZero,
};
