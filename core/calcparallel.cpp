// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Pralvix Studio
#include "calcparallel.h"

#include "numbertext.h"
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
std::string formatResult(float value, const NumberConventions &numbers)
{
    const std::string plain = fixedDecimals(double(value), 2);
    const bool negative = plain.front() == '-';
    const std::string digits
        = plain.substr(negative ? 1 : 0, plain.size() - 3 - (negative ? 1 : 0));
    std::string shown = negative ? "-" : "";
    for (std::size_t i = 0; i < digits.size(); ++i) {
        if (i > 0 && (digits.size() - i) % 3 == 0)
            shown += numbers.groupSeparator;
        shown += digits[i];
    }
    return shown + numbers.decimalPoint + plain.substr(plain.size() - 2) + "Ω";
}

} // namespace

std::string describe(CalcError error)
{
    switch (error) {
    case CalcError::None:
        break;
    case CalcError::TypeMismatch:
        return "类型不匹配";
    case CalcError::Overflow:
        return "溢出";
    case CalcError::DivisionByZero:
        return "除数为零";
    }
    return {};
}

CalcResult calcParallel(const ResistorSlots &slots, const NumberConventions &numbers)
{
    std::array<float, kSlotCount> values{};
    std::size_t count = 0;
    bool zero = false;

    // Every connected text is read, even after a zero: a bad text must
    // still be reported.
    for (const ResistorSlot &slot : slots) {
        if (!slot.connected)
            continue;
        const ParsedResistance parsed = parseResistance(slot.text, numbers);
        if (parsed.error != CalcError::None)
            return {parsed.error, {}};
        values[count++] = parsed.value;
        if (parsed.value == 0.0f)
            zero = true;
    }

    if (count == 0)
        return {CalcError::None, "无穷大（开路）"};
    if (zero)
        return {CalcError::None, "电阻为零。"};

    float result = values[0];
    for (std::size_t k = 1; k < count; ++k) {
        const Step step = reduce(result, values[k]);
        if (step.error != CalcError::None)
            return {step.error, {}};
        result = step.value;
    }
    return {CalcError::None, formatResult(result, numbers)};
}
