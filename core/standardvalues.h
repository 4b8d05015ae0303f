// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Pralvix Studio
#pragma once

#include "numberconventions.h"

#include <optional>
#include <span>
#include <string>
#include <vector>

// The preferred numbers of IEC 60063 and the search for the standard
// resistors whose parallel value comes closest to the one a user needs.

// Whether n names a series: E3, E6, E12, E24, E48, E96 or E192.
bool isSeries(int n);

// The values of the series En from lowest to highest ohms, both included,
// ascending, as the standard lists them: E3 … E24 with two digits and their
// historical values (2.7, 3.3, 4.7, 8.2), E48 … E192 with three (E192's
// 9.20). Empty for an unknown series or an empty range.
std::vector<double> seriesValues(int n, double lowest, double highest);

// The tolerance that goes with the series, as a fraction (E24: 0.05): E6
// 20 %, E12 10 %, E24 5 %, E48 2 %, E96 1 %, E192 0.5 %. None for E3 and
// for an unknown series.
std::optional<double> seriesTolerance(int n);

// The multiset of exactly count values of stock (a value may repeat) whose
// parallel resistance comes closest to target, ascending: the optimum, not
// an estimate, to a billionth of the target (finer than the single precision
// of a computed result shows). Empty when count is below 1, stock holds no
// positive value or target is not a positive number.
std::vector<double> closestParallel(double target, std::span<const double> stock, int count);

// closestParallel within a budget of search steps: the best set found when
// the budget ends first, then not proven the best. Every count of one to five
// of E192 from 1 Ω to 10 MΩ takes at most 8.6 million steps together (20,000
// targets tried); 400 values of a stock can take 270 million.
struct ClosestSet
{
    std::vector<double> values;
    bool proven = true;
    long steps = 0; // of the budget, taken
};
ClosestSet closestParallelWithin(double target, std::span<const double> stock, int count,
                                 long budget);

// The parallel resistance of values, in ohms.
double parallelResistance(std::span<const double> values);

// A value as a value box reads it with those number conventions: the
// shortest text with an SI prefix that gives back the value (4700 → "4.7k",
// 1370 → "1.37k", 470 → "470", 2200000 → "2.2M", 0.47 → "0.47"; a German
// locale writes "4,7k").
std::string resistanceText(double ohms, const NumberConventions &numbers);
