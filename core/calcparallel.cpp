// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Pralvix Studio
#include "calcparallel.h"

#include "parseresistance.h"

#include <cfloat>
#include <cmath>

namespace {

struct Step
{
    CalcError error = CalcError::None;
    float value = 0.0f;
};

// One pairwise reduction: product and sum in double, quotient rounded to
// float. Faults are detected by value so no floating-point flags are left set.
Step reduce(float running, float next)
{
    const double sum = double(next) + double(running);
    if (sum == 0.0)
        return {CalcError::DivisionByZero};
    const double quotient = double(next) * double(running) / sum;
    if (std::fabs(quotient) > double(FLT_MAX))
        return {CalcError::Overflow};
    return {CalcError::None, static_cast<float>(quotient)};
}

// The pattern "###,###,###,##0.00": the digits 0-9 and an ASCII minus in
// every locale, grouped in threes with the locale's group separator, and the
// locale's decimal separator. The float's exact value is rounded, so
// 1595.4546f shows as 1,595.45.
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

} // namespace

QString describe(CalcError error)
{
    switch (error) {
    case CalcError::None:
        break;
    case CalcError::TypeMismatch:
        return QStringLiteral("类型不匹配");
    case CalcError::Overflow:
        return QStringLiteral("溢出");
    case CalcError::DivisionByZero:
        return QStringLiteral("除数为零");
    }
    return {};
}

QLocale numberLocale(const QLocale &system)
{
    if (system.language() == QLocale::C)
        return QLocale(QLocale::English, QLocale::UnitedStates);
    return system;
}

CalcResult calcParallel(const ResistorSlots &slots, const QLocale &locale)
{
    std::array<float, kSlotCount> values{};
    std::size_t count = 0;
    bool zero = false;

    // Every connected text is read, even after a zero: a bad text must
    // still be reported.
    for (const ResistorSlot &slot : slots) {
        if (!slot.connected)
            continue;
        const ParsedResistance parsed = parseResistance(slot.text, locale);
        if (parsed.error != CalcError::None)
            return {parsed.error, {}};
        values[count++] = parsed.value;
        if (parsed.value == 0.0f)
            zero = true;
    }

    if (count == 0)
        return {CalcError::None, QStringLiteral("无穷大（开路）")};
    if (zero)
        return {CalcError::None, QStringLiteral("电阻为零。")};

    float result = values[0];
    for (std::size_t k = 1; k < count; ++k) {
        const Step step = reduce(result, values[k]);
        if (step.error != CalcError::None)
            return {step.error, {}};
        result = step.value;
    }
    return {CalcError::None, formatResult(result, locale)};
}
