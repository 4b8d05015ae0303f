// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Pralvix Studio
#include "standardvalues.h"

#include "numbertext.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <span>
#include <utility>
#include <vector>

namespace {

// IEC 60063's tables, as significant figures of one decade. E3 … E24 keep
// their historical values, which are not the rounded geometric ones (2.7,
// 3.3, 4.7, 8.2 rather than 2.6, 3.2, 4.6, 8.3); E12, E6 and E3 are every
// second, fourth and eighth value of E24, as E96 and E48 are of E192.
constexpr std::array<int, 24> kE24 = {10, 11, 12, 13, 15, 16, 18, 20, 22, 24, 27, 30,
                                      33, 36, 39, 43, 47, 51, 56, 62, 68, 75, 82, 91};
constexpr std::array<int, 192> kE192
    = {100, 101, 102, 104, 105, 106, 107, 109, 110, 111, 113, 114, 115, 117, 118, 120, 121, 123,
       124, 126, 127, 129, 130, 132, 133, 135, 137, 138, 140, 142, 143, 145, 147, 149, 150, 152,
       154, 156, 158, 160, 162, 164, 165, 167, 169, 172, 174, 176, 178, 180, 182, 184, 187, 189,
       191, 193, 196, 198, 200, 203, 205, 208, 210, 213, 215, 218, 221, 223, 226, 229, 232, 234,
       237, 240, 243, 246, 249, 252, 255, 258, 261, 264, 267, 271, 274, 277, 280, 284, 287, 291,
       294, 298, 301, 305, 309, 312, 316, 320, 324, 328, 332, 336, 340, 344, 348, 352, 357, 361,
       365, 370, 374, 379, 383, 388, 392, 397, 402, 407, 412, 417, 422, 427, 432, 437, 442, 448,
       453, 459, 464, 470, 475, 481, 487, 493, 499, 505, 511, 517, 523, 530, 536, 542, 549, 556,
       562, 569, 576, 583, 590, 597, 604, 612, 619, 626, 634, 642, 649, 657, 665, 673, 681, 690,
       698, 706, 715, 723, 732, 741, 750, 759, 768, 777, 787, 796, 806, 816, 825, 835, 845, 856,
       866, 876, 887, 898, 909, 920, 931, 942, 953, 965, 976, 988};

// The significant figures of En and the power of ten that makes the first
// of them 1 (10 → 1.0, 100 → 1.00).
struct Figures
{
    std::vector<int> values;
    int scale = 0;
};

Figures figures(int n)
{
    const auto list = [](std::span<const int> table, int step) {
        std::vector<int> values;
        for (std::size_t i = 0; i < table.size(); i += std::size_t(step))
            values.push_back(table[i]);
        return values;
    };
    switch (n) {
    case 3:
        return {list(kE24, 8), 1};
    case 6:
        return {list(kE24, 4), 1};
    case 12:
        return {list(kE24, 2), 1};
    case 24:
        return {list(kE24, 1), 1};
    case 48:
        return {list(kE192, 4), 2};
    case 96:
        return {list(kE192, 2), 2};
    case 192:
        return {list(kE192, 1), 2};
    default:
        return {};
    }
}

// figure × 10^exponent as the double nearest to the decimal number, as
// reading its text would give: 47 × 10^-1 is 4.7, not 47 × 0.1.
double decimal(int figure, int exponent)
{
    return exponent >= 0 ? figure * std::pow(10.0, exponent) : figure / std::pow(10.0, -exponent);
}

// Closer than this part of the target no answer is sought: the result box
// works in single precision, which tells values apart only to about one part
// in 17 million (2^-24), so no two answers nearer than that differ in what it
// shows. Without it, five values of E192 could take a second.
constexpr double kResolution = 1e-9;

// The search in conductances (1/R), where a parallel value is a sum. The
// closest parallel resistance lies on one side of the target or the other:
// the largest sum at most 1/target, or the smallest at least that. Both are
// found by walking the multisets in a fixed order (each next conductance at
// most the one before). A branch whose sums all lie on one side has its best
// in closed form; one that cannot better what is found is skipped; the last
// two values are found together by two pointers.
class Search
{
public:
    Search(std::span<const double> descending, double goal, int count, long budget)
        : m_budget(budget)
        , m_g(descending)
        , m_goal(goal)
        , m_count(count)
        , m_pick(std::size_t(count))
        , m_below(m_pick)
        , m_above(m_pick)
    {
    }

    void run()
    {
        if (m_count == 1)
            last(0, 0.0, 0);
        else
            level(0, 0.0, 0);
    }

    // The best multiset, as indices into the conductances.
    const std::vector<std::size_t> &best(double target) const
    {
        if (m_lo < 0.0)
            return m_above;
        if (!std::isfinite(m_hi))
            return m_below;
        return std::fabs(1.0 / m_lo - target) <= std::fabs(1.0 / m_hi - target) ? m_below : m_above;
    }

    // Picks the value at depth, from index first on; sum holds those before.
    // Whether the best was found by the end, not cut short by the budget.
    bool proven() const { return m_budget > 0; }
    long budgetLeft() const { return m_budget; }

private:
    void level(int depth, double sum, std::size_t first)
    {
        if (closeEnough() || m_budget <= 0)
            return;
        const int after = m_count - depth - 1; // values still to pick after this one
        if (after == 1) {
            pair(depth, sum, first);
            return;
        }
        const std::size_t n = m_g.size();
        const double smallest = m_g[n - 1];
        // Values so large that every sum of the branch is at least the goal:
        // its best is the least, with every later value the smallest. The
        // least of all of them is that of the last such value.
        const auto over
            = std::partition_point(m_g.begin() + std::ptrdiff_t(first), m_g.end(),
                                   [&](double g) { return sum + g + after * smallest >= m_goal; });
        if (over != m_g.begin() + std::ptrdiff_t(first))
            offerRepeated(depth, sum, std::size_t(over - m_g.begin()) - 1, n - 1, after);
        for (auto it = over; it != m_g.end() && --m_budget > 0; ++it) {
            const double g = *it;
            const auto index = std::size_t(it - m_g.begin());
            if (sum + (after + 1) * g <= m_goal) {
                // From here on every sum is at most the goal: the best is the
                // greatest, this value repeated.
                offerRepeated(depth, sum, index, index, after);
                break;
            }
            if (sum + g + after * smallest >= m_hi || sum + (after + 1) * g <= m_lo)
                continue; // nothing here betters what is found
            m_pick[std::size_t(depth)] = index;
            level(depth + 1, sum + g, index);
        }
    }

    // The value at index, then after times the value at rest.
    void offerRepeated(int depth, double sum, std::size_t index, std::size_t rest, int after)
    {
        m_pick[std::size_t(depth)] = index;
        for (int i = 1; i < after; ++i)
            m_pick[std::size_t(depth + i)] = rest;
        offer(depth + after, sum + m_g[index] + after * m_g[rest], rest);
    }

    bool closeEnough() const
    {
        return std::min(m_goal - m_lo, m_hi - m_goal) <= kResolution * m_goal;
    }

    // The single last value, from index first on.
    void last(int depth, double sum, std::size_t first)
    {
        const double rest = m_goal - sum;
        // The first index whose conductance is at most rest.
        const auto at = std::partition_point(m_g.begin() + std::ptrdiff_t(first), m_g.end(),
                                             [rest](double g) { return g > rest; });
        if (at != m_g.end())
            offer(depth, sum + *at, std::size_t(at - m_g.begin()));
        if (at != m_g.begin() + std::ptrdiff_t(first))
            offer(depth, sum + *(at - 1), std::size_t(at - 1 - m_g.begin()));
    }

    // The last two values a ≥ b, from index first on, by two pointers: as a
    // falls from the rest to half of it, the b that goes with it only grows.
    void pair(int depth, double sum, std::size_t first)
    {
        const double rest = m_goal - sum;
        const std::size_t n = m_g.size();
        // The first index from "from" on whose conductance is at most value.
        const auto atMost = [this](std::size_t from, double value) {
            return std::size_t(std::partition_point(m_g.begin() + std::ptrdiff_t(from), m_g.end(),
                                                    [value](double g) { return g > value; })
                               - m_g.begin());
        };
        std::size_t i = atMost(first, rest);
        if (i > first)
            --i; // an a above the rest, which overshoots by the least with the smallest b
        std::size_t k = std::min(atMost(i, rest - m_g[i]), n - 1);
        while (i <= k && !closeEnough() && --m_budget > 0) {
            const double s = m_g[i] + m_g[k];
            offerPair(depth, sum + s, i, k);
            if (s > rest)
                ++i; // too much: a smaller a
            else if (k > i)
                --k; // too little: a larger b
            else
                break;
        }
    }

    void offerPair(int depth, double total, std::size_t a, std::size_t b)
    {
        m_pick[std::size_t(depth)] = a;
        offer(depth + 1, total, b);
    }

    // A complete multiset whose last index is index, of conductance total.
    void offer(int depth, double total, std::size_t index)
    {
        m_pick[std::size_t(depth)] = index;
        if (total <= m_goal && total > m_lo) {
            m_lo = total;
            m_below = m_pick;
        }
        if (total >= m_goal && total < m_hi) {
            m_hi = total;
            m_above = m_pick;
        }
    }

    long m_budget; // steps left
    std::span<const double> m_g;
    double m_goal;
    int m_count;
    std::vector<std::size_t> m_pick;
    std::vector<std::size_t> m_below;
    std::vector<std::size_t> m_above;
    double m_lo = -1.0; // the best sum at most the goal so far; none yet
    double m_hi = std::numeric_limits<double>::infinity(); // the best at least the goal
};

} // namespace

bool isSeries(int n)
{
    return !figures(n).values.empty();
}

std::vector<double> seriesValues(int n, double lowest, double highest)
{
    const Figures table = figures(n);
    std::vector<double> values;
    if (table.values.empty() || !(lowest > 0.0) || !(highest >= lowest) || !std::isfinite(highest))
        return values;
    // From the decade below the lowest to the one of the highest.
    for (int decade = int(std::floor(std::log10(lowest))) - 1;
         decade <= int(std::floor(std::log10(highest))) + 1; ++decade) {
        for (int figure : table.values) {
            const double value = decimal(figure, decade - table.scale);
            if (value >= lowest && value <= highest)
                values.push_back(value);
        }
    }
    return values;
}

std::optional<double> seriesTolerance(int n)
{
    switch (n) {
    case 6:
        return 0.20;
    case 12:
        return 0.10;
    case 24:
        return 0.05;
    case 48:
        return 0.02;
    case 96:
        return 0.01;
    case 192:
        return 0.005;
    default:
        return std::nullopt;
    }
}

ClosestSet closestParallelWithin(double target, std::span<const double> stock, int count,
                                 long budget)
{
    if (count < 1 || !(target > 0.0) || !std::isfinite(target))
        return {};
    std::vector<double> ohms;
    for (double value : stock) {
        if (value > 0.0 && std::isfinite(value))
            ohms.push_back(value);
    }
    std::sort(ohms.begin(), ohms.end());
    ohms.erase(std::unique(ohms.begin(), ohms.end()), ohms.end());
    if (ohms.empty())
        return {};
    std::vector<double> conductances(ohms.size());
    std::transform(ohms.begin(), ohms.end(), conductances.begin(),
                   [](double r) { return 1.0 / r; });

    Search search(conductances, 1.0 / target, count, budget);
    search.run();
    ClosestSet chosen;
    for (std::size_t index : search.best(target))
        chosen.values.push_back(ohms[index]);
    std::sort(chosen.values.begin(), chosen.values.end());
    chosen.proven = search.proven();
    chosen.steps = budget - search.budgetLeft();
    return chosen;
}

std::vector<double> closestParallel(double target, std::span<const double> stock, int count)
{
    return closestParallelWithin(target, stock, count, std::numeric_limits<long>::max()).values;
}

double parallelResistance(std::span<const double> values)
{
    double conductance = 0.0;
    for (double value : values)
        conductance += 1.0 / value;
    return 1.0 / conductance;
}

std::string resistanceText(double ohms, const NumberConventions &numbers)
{
    // Below a kilohm without a prefix ("470", "0.47"), as people write them.
    static constexpr std::array<std::pair<double, char>, 3> prefixes
        = {{{1e9, 'G'}, {1e6, 'M'}, {1e3, 'k'}}};
    double scale = 1.0;
    std::string prefix;
    for (const auto &[factor, letter] : prefixes) {
        if (std::fabs(ohms) >= factor) {
            scale = factor;
            prefix = letter;
            break;
        }
    }
    std::string digits = shortestText(ohms / scale);
    if (const std::size_t point = digits.find('.'); point != std::string::npos)
        digits.replace(point, 1, numbers.decimalPoint);
    return digits + prefix;
}
