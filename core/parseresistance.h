#pragma once

#include "calcparallel.h"

#include <QLocale>
#include <QString>

struct ParsedResistance
{
    CalcError error = CalcError::None;
    float value = 0.0f;
};

// Reads one value box as a single-precision number. Empty text or anything
// that is not a finite number is a type mismatch; a magnitude beyond the
// float range is an overflow; a magnitude too small for a float reads as 0.
ParsedResistance parseResistance(const QString &text, const QLocale &locale);
