// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Pralvix Studio
#include "calcparallel.h"

#include "parseresistance.h"

#include <cfloat>
#include <charconv>
#include <cmath>
#include <cstdio>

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
    const std::string plain = fixedTwoDecimals(double(value));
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

std::string fixedTwoDecimals(double value)
{
    // The exact decimal value first (a double's fraction ends within 1074
    // digits), then rounded half away from zero by hand: 523102.625 shows as
    // .63, where to_chars and printf round such ties to even.
    constexpr int kExact = 1074;
    std::string exact(330 + kExact, '\0');
#if defined(__cpp_lib_to_chars) && __cpp_lib_to_chars >= 201611L
    const auto written = std::to_chars(exact.data(), exact.data() + exact.size(), value,
                                       std::chars_format::fixed, kExact);
    exact.resize(std::size_t(written.ptr - exact.data()));
#else
    // printf's point follows LC_NUMERIC: put the C locale's back.
    const int length = std::snprintf(exact.data(), exact.size(), "%.*f", kExact, value);
    exact.resize(std::size_t(length > 0 ? length : 0));
    if (const std::size_t point = exact.find_first_not_of("-0123456789");
        point != std::string::npos)
        exact.replace(point, exact.size() - kExact - point, ".");
#endif
    const bool negative = exact.front() == '-';
    std::string digits = exact.substr(negative ? 1 : 0);
    const std::size_t point = digits.find('.');
    const bool up = digits[point + 3] >= '5';
    digits.resize(point + 3);
    if (up) {
        // Carry from the last decimal, over the point.
        std::size_t i = digits.size();
        while (i-- > 0) {
            if (digits[i] == '.')
                continue;
            if (digits[i] != '9') {
                ++digits[i];
                break;
            }
            digits[i] = '0';
            if (i == 0)
                digits.insert(digits.begin(), '1');
        }
    }
    return (negative ? "-" : "") + digits;
}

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
