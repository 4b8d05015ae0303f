// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Pralvix Studio
// How the value boxes were read while the engine leant on QLocale: the
// reference the engine's own reading is held to. (QRegularExpression's \\d
// and \\s are ASCII's alone.)
#include "qlocalereading.h"

#include <QRegularExpression>

#include <array>
#include <cfloat>
#include <cmath>
#include <optional>

namespace {

struct Number
{
    CalcError error = CalcError::None;
    double value = 0.0;
};

// SI prefixes, and the letters of the RKM code (IEC 60062) that stand for
// the decimal point with that scale: 4k7 = 4.7k, R47 = 0.47.
std::optional<double> prefixScale(QChar c, bool rkm)
{
    switch (c.unicode()) {
    case 'm':
        return 1e-3;
    case 'k':
    case 'K':
        return 1e3;
    case 'M':
        return 1e6;
    case 'G':
        return 1e9;
    case 'R':
    case 'r':
        if (rkm)
            return 1.0;
        break;
    default:
        break;
    }
    return std::nullopt;
}

// QLocale reads a number too small for a double ("1e-400") as no number at
// all; it flushes to zero here, keeping the mantissa's sign.
std::optional<double> underflow(const QString &text, const QLocale &locale)
{
    static const QRegularExpression negativeExponent(QStringLiteral("^(.*\\S)[eE]-\\d+$"));
    const QRegularExpressionMatch match = negativeExponent.match(text.trimmed());
    if (!match.hasMatch())
        return std::nullopt;
    bool ok = false;
    const double mantissa = locale.toDouble(match.captured(1), &ok);
    if (!ok || !std::isfinite(mantissa))
        return std::nullopt;
    return std::signbit(mantissa) ? -0.0 : 0.0;
}

// Groups of three digits at the locale's group separator, as "150,000" is
// written in every locale that groups with a comma, Indian grouping included:
// the text without its separators, or nothing where they stand elsewhere.
std::optional<QString> withoutGroupsOfThree(const QString &text, const QLocale &locale)
{
    const QString group = locale.groupSeparator();
    if (group.isEmpty() || !text.contains(group))
        return std::nullopt;
    const QRegularExpression groupsOfThree(
        QStringLiteral("^\\s*[+-]?\\d{1,3}(%1\\d{3})+(%2\\d*)?([eE][+-]?\\d+)?\\s*$")
            .arg(QRegularExpression::escape(group),
                 QRegularExpression::escape(locale.decimalPoint())));
    if (!groupsOfThree.match(text).hasMatch())
        return std::nullopt;
    return QString(text).remove(group);
}

// A plain number in the locale's notation: digits, sign, the locale's
// decimal and group separators, an exponent.
Number parseLocaleNumber(const QString &text, const QLocale &locale)
{
    bool ok = false;
    double value = locale.toDouble(text, &ok);
    if (!ok) {
        if (const std::optional<QString> plain = withoutGroupsOfThree(text, locale))
            value = locale.toDouble(*plain, &ok);
    }
    if (ok) {
        // "inf" and "nan" are words, not resistances.
        if (!std::isfinite(value))
            return {CalcError::TypeMismatch};
        return {CalcError::None, value};
    }
    if (std::isinf(value)) // a number beyond double's range ("1e400")
        return {CalcError::Overflow};
    if (const std::optional<double> zero = underflow(text, locale))
        return {CalcError::None, *zero};
    return {CalcError::TypeMismatch};
}

// The RKM code (IEC 60062): optional sign, digits, the letter that stands for
// the decimal point and the scale, digits; at least one digit.
std::optional<double> parseRkm(const QString &text)
{
    static const QRegularExpression rkm(QStringLiteral("^([+-]?)([0-9]*)([RrkKmMG])([0-9]*)$"));
    const QRegularExpressionMatch match = rkm.match(text);
    if (!match.hasMatch() || match.capturedLength(2) + match.capturedLength(4) == 0)
        return std::nullopt;
    const double scale = *prefixScale(match.captured(3).front(), true);
    const QString plain
        = match.captured(1) + u'0' + match.captured(2) + u'.' + match.captured(4) + u'0';
    return QLocale::c().toDouble(plain) * scale;
}

// Units people type after a value, and the scale some of them carry.
struct Unit
{
    const char16_t *suffix;
    double scale;
};
constexpr std::array<Unit, 6> kUnits{{
    {u"千欧", 1e3},
    {u"兆欧", 1e6},
    {u"欧姆", 1.0},
    {u"欧", 1.0},
    {u"Ω", 1.0}, // the ohm sign U+2126 is folded into this
    {u"ohm", 1.0},
}};

// What Chinese input methods type: full-width and half-width forms, the
// ideographic space, and the ohm sign for Ω. Nothing else is folded, so
// "10²" or "①⓪" are no numbers.
QString foldInputForms(const QString &text)
{
    QString folded;
    folded.reserve(text.size());
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        if (u >= 0xFF01 && u <= 0xFF5E)
            folded += QChar(char16_t(u - 0xFEE0)); // full-width ASCII
        else if (u >= 0xFF5F && u <= 0xFFEE)
            folded += QString(c).normalized(QString::NormalizationForm_KC);
        else if (u == 0x3000)
            folded += QLatin1Char(' ');
        else if (u == 0x2126)
            folded += QChar(0x03A9);
        else
            folded += c;
    }
    return folded;
}

Number parseScaled(const QString &text, const QLocale &locale)
{
    QString s = foldInputForms(text).trimmed();

    double unitScale = 1.0;
    for (const Unit &unit : kUnits) {
        const QString suffix = QString::fromUtf16(unit.suffix);
        if (s.endsWith(suffix, Qt::CaseInsensitive)) {
            s.chop(suffix.size());
            s = s.trimmed();
            unitScale = unit.scale;
            break;
        }
    }
    if (s.isEmpty())
        return {CalcError::TypeMismatch};

    Number number = parseLocaleNumber(s, locale);
    if (number.error == CalcError::None || unitScale != 1.0) {
        // 千欧 and 兆欧 carry their own prefix: "4k千欧" is no value.
        number.value *= unitScale;
        return number;
    }
    if (const std::optional<double> rkm = parseRkm(s))
        return {CalcError::None, *rkm};
    if (const std::optional<double> scale = prefixScale(s.back(), false)) {
        const QString mantissa = s.left(s.size() - 1);
        if (mantissa.isEmpty())
            return {CalcError::TypeMismatch};
        Number scaled = parseLocaleNumber(mantissa, locale);
        scaled.value *= *scale;
        return scaled;
    }
    return number;
}

} // namespace

namespace reference {

ParsedResistance parseResistance(const QString &text, const QLocale &locale)
{
    const Number number = parseScaled(text, locale);
    if (number.error != CalcError::None)
        return {number.error};
    if (std::isnan(number.value))
        return {CalcError::TypeMismatch};
    if (std::fabs(number.value) > double(FLT_MAX))
        return {CalcError::Overflow};
    return {CalcError::None, static_cast<float>(number.value)};
}

QString formatResult(float value, const QLocale &locale)
{
    const QString plain = QLocale::c().toString(double(value), 'f', 2);
    const bool negative = plain.startsWith(QLatin1Char('-'));
    const QString digits = plain.mid(negative ? 1 : 0, plain.size() - 3 - (negative ? 1 : 0));
    QString shown = negative ? QStringLiteral("-") : QString();
    for (qsizetype i = 0; i < digits.size(); ++i) {
        if (i > 0 && (digits.size() - i) % 3 == 0)
            shown += locale.groupSeparator();
        shown += digits[i];
    }
    return shown + locale.decimalPoint() + plain.right(2) + QChar(0x03A9);
}

} // namespace reference
