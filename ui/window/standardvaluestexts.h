// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Pralvix Studio
#pragma once

#include "standardsearch.h"

#include <array>

// What "选配标准电阻" says, for the window's dialog and the page's: its
// title, its fields' captions (the letter after & is the field's key), their
// hints and first texts, the series offered and the results' columns.
namespace standardvalues {

inline constexpr char16_t kTitle[] = u"选配标准电阻";
inline constexpr char16_t kTargetCaption[] = u"目标阻值(&T)：";
inline constexpr char16_t kTargetHint[] = u"例如 3k、1.37k、150";
inline constexpr char16_t kSeriesCaption[] = u"标准系列(&S)：";
inline constexpr char16_t kStockCaption[] = u"我的库存(&K)：";
inline constexpr char16_t kStockHint[] = u"10 22 47 100 4k7 10k";
inline constexpr char16_t kRangeCaption[] = u"阻值范围(&R)：";
inline constexpr char16_t kRangeTo[] = u"至";
inline constexpr char16_t kCountCaption[] = u"最多个数(&N)：";
inline constexpr char16_t kCountSuffix[] = u" 个";
inline constexpr char16_t kResultsName[] = u"最接近的组合";
inline constexpr char16_t kUse[] = u"填入";
inline constexpr char16_t kClose[] = u"关闭"; // as Qt's Chinese texts name the window's
inline constexpr char16_t kStockEntry[] = u"我的库存"; // the series field's last entry

struct Series
{
    int n; // of En, or kMyStock
    const char16_t *name; // none: "E" and n
};
inline constexpr std::array kSeries{
    Series{3, nullptr},  Series{6, nullptr},  Series{12, nullptr},  Series{24, nullptr},
    Series{48, nullptr}, Series{96, nullptr}, Series{192, nullptr}, Series{kMyStock, kStockEntry}};
inline constexpr int kFirstSeries = 24;
inline constexpr char16_t kLowest[] = u"1";
inline constexpr char16_t kHighest[] = u"10M";
inline constexpr int kMaxCount = 5;

inline constexpr std::array<const char16_t *, 5> kColumns{u"个数", u"电阻", u"并联值", u"偏差",
                                                          u"容差范围"};

} // namespace standardvalues
