// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Pralvix Studio
#include "standardsearch.h"

#include "calcparallel.h"
#include "numbertext.h"
#include "parseresistance.h"
#include "standardvalues.h"
#include "unicodetext.h"

#include <algorithm>
#include <cfloat>
#include <cmath>

namespace {

// The text as it stands in a message: without its blanks at either end.
std::string trimmedText(const std::string &text)
{
    return utf8(trimmed(codePoints(text)));
}

// One value as the value boxes read it, in double precision so that a typed
// 4.7 is the series' 4.7; error says why not.
std::optional<double> readValue(const std::string &text, const NumberConventions &numbers,
                                std::string *error)
{
    const std::string shown = trimmedText(text);
    if (shown.empty()) {
        *error = "请输入阻值";
        return std::nullopt;
    }
    const ReadResistance read = readResistance(text, numbers);
    // Beyond the float range no value box could take it.
    if (read.error == CalcError::Overflow
        || (read.error == CalcError::None && std::fabs(read.value) > double(FLT_MAX))) {
        *error = "“" + shown + "”太大";
        return std::nullopt;
    }
    if (read.error != CalcError::None) {
        *error = "“" + shown + "”不是阻值";
        return std::nullopt;
    }
    if (!(read.value > 0.0)) {
        *error = "阻值须大于零";
        return std::nullopt;
    }
    return read.value;
}

// A stock as typed: values apart by blanks, 、 or semicolons.
std::vector<std::string> stockTexts(const std::string &stock)
{
    std::vector<std::string> texts;
    std::u32string current;
    for (const char32_t c : codePoints(stock)) {
        if (isSpace(c) || c == U'、' || c == U';' || c == U'；') {
            if (!current.empty())
                texts.push_back(utf8(current));
            current.clear();
        } else {
            current += c;
        }
    }
    if (!current.empty())
        texts.push_back(utf8(current));
    return texts;
}

// The deviation in percent, signed, with the digits that tell it.
std::string percent(double fraction, const NumberConventions &numbers)
{
    const double value = fraction * 100;
    if (std::fabs(value) < 5e-8)
        return "0%";
    const int decimals = std::clamp(1 - int(std::floor(std::log10(std::fabs(value)))), 2, 8);
    std::string text = fixedDecimals(value, decimals);
    text.replace(text.find('.'), 1, numbers.decimalPoint);
    return (value > 0 ? "+" : "") + text + "%";
}

// A value to three digits, as the value boxes write it.
std::string rounded(double ohms, const NumberConventions &numbers)
{
    return resistanceText(roundedToSignificant(ohms, 3), numbers);
}

} // namespace

ReadFields readFields(const SearchFields &fields, const NumberConventions &numbers)
{
    ReadFields read;
    FieldErrors &errors = read.errors;
    // No target yet: nothing to say about it, nothing to answer.
    const bool asked = !trimmedText(fields.target).empty();
    std::optional<double> target;
    if (asked)
        target = readValue(fields.target, numbers, &errors.target);

    SearchRequest request;
    request.maxCount = std::clamp(fields.maxCount, 1, 5);
    if (fields.series == kMyStock) {
        const std::vector<std::string> texts = stockTexts(fields.stock);
        if (texts.empty())
            errors.stock = "请输入您有的阻值，以空格分开";
        for (const std::string &text : texts) {
            const std::optional<double> value = readValue(text, numbers, &errors.stock);
            if (!value)
                break;
            request.choices.push_back({*value, text});
        }
    } else if (isSeries(fields.series)) {
        std::string lowestError;
        std::string highestError;
        const std::optional<double> lowest = readValue(fields.lowest, numbers, &lowestError);
        const std::optional<double> highest = readValue(fields.highest, numbers, &highestError);
        if (!lowest)
            errors.range = "下限：" + lowestError;
        else if (!highest)
            errors.range = "上限：" + highestError;
        else if (*lowest > *highest)
            errors.range = "下限大于上限";
        for (double value : lowest &&highest ? seriesValues(fields.series, *lowest, *highest)
                                             : std::vector<double>())
            request.choices.push_back({value, resistanceText(value, numbers)});
        if (errors.range.empty() && request.choices.empty())
            errors.range = "此范围内没有 E" + std::to_string(fields.series) + " 的阻值";
        request.tolerance = seriesTolerance(fields.series);
    }
    // The first text of a value typed twice.
    std::stable_sort(request.choices.begin(), request.choices.end(),
                     [](const Choice &a, const Choice &b) { return a.ohms < b.ohms; });
    request.choices.erase(
        std::unique(request.choices.begin(), request.choices.end(),
                    [](const Choice &a, const Choice &b) { return a.ohms == b.ohms; }),
        request.choices.end());
    if (target && !errors.any()) {
        request.target = *target;
        read.request = std::move(request);
    }
    return read;
}

std::vector<SetRow> answer(const SearchRequest &request, const NumberConventions &numbers,
                           long budget)
{
    std::vector<double> values;
    for (const Choice &choice : request.choices)
        values.push_back(choice.ohms);
    const auto textOf = [&](double ohms) {
        const auto at = std::lower_bound(values.begin(), values.end(), ohms);
        return request.choices[std::size_t(at - values.begin())].text;
    };

    std::vector<SetRow> rows;
    double closest = INFINITY; // of the rows so far, in parts of the target
    for (int count = 1; count <= request.maxCount && budget > 0; ++count) {
        const ClosestSet chosen = closestParallelWithin(request.target, values, count, budget);
        budget -= chosen.steps;
        if (chosen.values.empty())
            break;
        const double value = parallelResistance(chosen.values);
        const double fraction = value / request.target - 1;
        // More values only where they come closer than fewer do.
        if (!(std::fabs(fraction) < closest))
            continue;
        closest = std::fabs(fraction);

        SetRow row;
        row.count = count;
        ResistorSlots slots;
        for (std::size_t i = 0; i < chosen.values.size(); ++i) {
            row.texts.push_back(textOf(chosen.values[i]));
            slots[i] = {true, row.texts.back()};
        }
        // The value as 计算 shows it once the set is in the branches.
        const CalcResult shown = calcParallel(slots, numbers);
        row.shown = shown.ok() ? shown.display : shown.description();
        row.deviation = percent(fraction, numbers);
        row.exact = row.deviation == "0%";
        row.proven = chosen.proven;
        if (row.exact)
            row.deviation += "，已精确";
        else if (!row.proven)
            row.deviation += "（尚未证明最优）";
        row.range = request.tolerance ? rounded(value * (1 - *request.tolerance), numbers) + " – "
                + rounded(value * (1 + *request.tolerance), numbers) + "Ω"
                                      : "—";
        rows.push_back(std::move(row));
        if (rows.back().exact)
            break; // nothing comes closer
    }
    return rows;
}
