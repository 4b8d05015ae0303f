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
    // Format the float's exact value, so 1595.4546f shows as 1,595.45.
    return {CalcError::None, locale.toString(double(result), 'f', 2) + QChar(0x03A9)};
}
