// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Pralvix Studio
// Cost of one calculation, one formula line and one value read.
#include "buildformula.h"
#include "calcparallel.h"
#include "parseresistance.h"

#include <benchmark/benchmark.h>

namespace {

// With US English the comma in "150,000" is a group separator, so the text parses as 150000.
const QLocale kUs(QLocale::English, QLocale::UnitedStates);

// Slots left unconnected still carry their text; calcParallel and buildFormula skip them by the
// flag alone.
ResistorSlots defaults(bool allConnected)
{
    ResistorSlots slots;
    const char *texts[] = {"10", "100", "2700", "3900", "150,000"};
    for (std::size_t i = 0; i < kSlotCount; ++i)
        slots[i] = {allConnected || i < 2, QString::fromLatin1(texts[i])};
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

// "4k7" first fails as a locale number, then matches the RKM pattern as 04.70 * 1000 = 4700, so
// both attempts are timed.
void parseRkm(benchmark::State &state)
{
    const QString text = QStringLiteral("4k7");
    for (auto _ : state)
        benchmark::DoNotOptimize(parseResistance(text, kUs));
}
BENCHMARK(parseRkm);

} // namespace

BENCHMARK_MAIN();
