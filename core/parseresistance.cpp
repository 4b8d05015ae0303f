#include "parseresistance.h"

#include <algorithm>
#include <cfloat>
#include <cmath>

namespace {

ParsedResistance fromDouble(double value)
{
    if (std::isnan(value))
        return {CalcError::TypeMismatch};
    if (std::fabs(value) > double(FLT_MAX))
        return {CalcError::Overflow};
    return {CalcError::None, static_cast<float>(value)};
}

// QLocale refuses numbers beyond double's exponent range ("1e-400",
// "1e400") just as it refuses letters. Split off the exponent so such
// texts fail or flush to zero as a number, not as a type mismatch.
ParsedResistance parseExtremeExponent(const QString &text, const QLocale &locale)
{
    const QString trimmed = text.trimmed();
    const qsizetype e = trimmed.lastIndexOf(QLatin1Char('e'), -1, Qt::CaseInsensitive);
    if (e <= 0)
        return {CalcError::TypeMismatch};

    const QString mantissaText = trimmed.left(e);
    const QString exponentText = trimmed.mid(e + 1);
    const bool strictExponent = !exponentText.isEmpty()
        && std::all_of(exponentText.begin(), exponentText.end(), [](QChar c) {
               return (c >= QLatin1Char('0') && c <= QLatin1Char('9')) || c == QLatin1Char('+')
                   || c == QLatin1Char('-');
           });
    if (!strictExponent || mantissaText.back().isSpace())
        return {CalcError::TypeMismatch};

    bool mantissaOk = false;
    const double mantissa = locale.toDouble(mantissaText, &mantissaOk);
    bool exponentOk = false;
    const qlonglong exponent = exponentText.toLongLong(&exponentOk);
    if (!mantissaOk || !exponentOk || !std::isfinite(mantissa))
        return {CalcError::TypeMismatch};
    if (mantissa == 0.0 || exponent < 0)
        return {CalcError::None, std::signbit(mantissa) ? -0.0f : 0.0f};
    return {CalcError::Overflow};
}

} // namespace

ParsedResistance parseResistance(const QString &text, const QLocale &locale)
{
    bool ok = false;
    const double value = locale.toDouble(text, &ok);
    if (ok) {
        // "inf" and "nan" are words, not resistances.
        if (!std::isfinite(value))
            return {CalcError::TypeMismatch};
        return fromDouble(value);
    }
    return parseExtremeExponent(text, locale);
}
