// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Pralvix Studio
#pragma once

#include "numberconventions.h"

#include <optional>
#include <string>
#include <vector>

// 选配标准电阻 as a request and its answer, apart from any window: the
// fields as typed read into a request or into what is wrong with them, and
// the request answered as rows, the best set for each count.

inline constexpr int kMyStock = 0; // the series field's entry for the user's own values

// The fields as typed (UTF-8).
struct SearchFields
{
    std::string target;
    int series = 24; // n of En, or kMyStock
    std::string stock;
    std::string lowest = "1";
    std::string highest = "10M";
    int maxCount = 5;
};

// What is wrong with each field, empty where nothing is.
struct FieldErrors
{
    std::string target;
    std::string stock;
    std::string range;

    bool any() const { return !target.empty() || !stock.empty() || !range.empty(); }
};

// A value to choose from, with the text it goes into a value box as: a
// stock's as the user typed it, a series' as the value boxes write it.
struct Choice
{
    double ohms = 0.0;
    std::string text;
};

struct SearchRequest
{
    double target = 0.0;
    std::vector<Choice> choices; // ascending, no value twice
    int maxCount = 5;
    std::optional<double> tolerance; // the series'
};

struct ReadFields
{
    std::optional<SearchRequest> request; // none with errors, or without a target
    FieldErrors errors;
};

ReadFields readFields(const SearchFields &fields, const NumberConventions &numbers);

// One row of the answer: the best set of count values.
struct SetRow
{
    int count = 0;
    std::vector<std::string> texts; // as they go into R1 … Rk
    std::string shown; // what 计算 shows for them (or why it cannot)
    std::string deviation; // from the target: "+0.33%", "0%，已精确"
    std::string range; // under the series' tolerance: "2.99k – 3.03kΩ", or "—"
    bool exact = false; // no more values come closer
    bool proven = true; // false: the work budget ended before the search did
};

// The search steps one answer may take: five values of E192 from 1 Ω to
// 10 MΩ stay proven (at most 8.6 million), and no answer takes much longer
// than 50 ms on one core, however large the stock.
inline constexpr long kSearchBudget = 16'000'000;

// The best set for each count up to the request's, where it is closer than
// every set of fewer values; none after an exact one.
std::vector<SetRow> answer(const SearchRequest &request, const NumberConventions &numbers,
                           long budget = kSearchBudget);
