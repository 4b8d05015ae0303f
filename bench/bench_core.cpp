// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Pralvix Studio
// Cost of one calculation, one formula line and one value read.
#include "buildformula.h"
#include "calcparallel.h"
#include "parseresistance.h"
#include "standardsearch.h"
#include "standardvalues.h"

#include <benchmark/benchmark.h>

namespace {

const NumberConventions kUs; // US English

ResistorSlots defaults(bool allConnected)
{
    ResistorSlots slots;
    const char *texts[] = {"10", "100", "2700", "3900", "150,000"};
    for (std::size_t i = 0; i < kSlotCount; ++i)
        slots[i] = {allConnected || i < 2, texts[i]};
    return slots;
}

// Two connected values need one reduction: 10 and 100 give 1000 / 110, shown as 9.09Ω.
void calcParallelStartUp(benchmark::State &state)
{
    const ResistorSlots slots = defaults(false);
    for (auto _ : state)
        benchmark::DoNotOptimize(calcParallel(slots, kUs));
}
BENCHMARK(calcParallelStartUp);

void calcParallelAllFive(benchmark::State &state)
{
    // Built outside the timed loop, so creating the strings is not measured.
    const ResistorSlots slots = defaults(true);
    for (auto _ : state)
        benchmark::DoNotOptimize(calcParallel(slots, kUs));
}
BENCHMARK(calcParallelAllFive);

void buildFormulaAllFive(benchmark::State &state)
{
    const ResistorSlots slots = defaults(true);
    for (auto _ : state)
        benchmark::DoNotOptimize(buildFormula(slots));
}
BENCHMARK(buildFormulaAllFive);

void parseRkm(benchmark::State &state)
{
    const std::string text = "4k7";
    for (auto _ : state)
        benchmark::DoNotOptimize(parseResistance(text, kUs));
}
BENCHMARK(parseRkm);

// The hardest search the dialog offers: E192 from 1 Ω to 10 MΩ, the best
// set of each count from one to five, as the dialog asks for a target.
// 635430.7 Ω took longest of 3000 targets spread over the range.
void closestParallelE192UpToFive(benchmark::State &state)
{
    const std::vector<double> stock = seriesValues(192, 1.0, 1e7);
    const double target = double(state.range(0)) / 10;
    for (auto _ : state) {
        for (int count = 1; count <= 5; ++count)
            benchmark::DoNotOptimize(closestParallel(target, stock, count));
    }
}
BENCHMARK(closestParallelE192UpToFive)
    ->Arg(10)
    ->Arg(1500)
    ->Arg(13700)
    ->Arg(30000)
    ->Arg(2226710)
    ->Arg(6354307)
    ->Arg(100000000)
    ->Unit(benchmark::kMillisecond);

// What the dialog computes for a target, off the window's thread: every
// count's best set within the search budget, as rows. The E192 targets that
// took the most steps of 20,000 tried; a stock of 400 values of 1 kΩ / k,
// which ends the budget.
void answerE192UpToFive(benchmark::State &state)
{
    SearchFields fields;
    fields.target = std::to_string(double(state.range(0)) / 10);
    fields.series = 192;
    const ReadFields read = readFields(fields, kUs);
    for (auto _ : state)
        benchmark::DoNotOptimize(answer(*read.request, kUs));
}
BENCHMARK(answerE192UpToFive)
    ->Arg(4656933)
    ->Arg(6354307)
    ->Arg(3656510)
    ->Unit(benchmark::kMillisecond);

void answerStockOf400(benchmark::State &state)
{
    SearchFields fields;
    fields.target = "1.0077";
    fields.series = kMyStock;
    for (int k = 1; k <= 400; ++k)
        fields.stock += std::to_string(1000.0 / k) + " ";
    const ReadFields read = readFields(fields, kUs);
    for (auto _ : state)
        benchmark::DoNotOptimize(answer(*read.request, kUs));
}
BENCHMARK(answerStockOf400)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
