// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Pralvix Studio
#include "readingorder.h"

#include "resistorslot.h"

#include <QObject>
#include <QString>

#include <array>
#include <string_view>

namespace readingorder {

namespace {

// The design's names, in reading order. A branch and its box lie in one row
// of the drawing; the formula and the result lie to the right of all five,
// so a geometric order would put them between two branches.
constexpr std::array<std::u16string_view, 4 + 2 *kSlotCount + 12> kOrder = {
    u"Label12",   u"Label9",    u"Label1",    u"Label10", // the title strip
    u"Label3(0)", u"Text1(0)",  u"Label3(1)", u"Text1(1)",  u"Label3(2)",
    u"Text1(2)",  u"Label3(3)", u"Text1(3)",  u"Label3(4)", u"Text1(4)", // the branches
    u"Label2",    u"Text2",     u"CAL", // formula, result, 计算
    u"lblinfo", // the status line
    u"Label4",    u"Label5",    u"Label6",    u"Label7",    u"Label15",
    u"Label8",    u"Label14", // the footer
    u"Label11", // 关闭
};

} // namespace

int rank(const QObject *element)
{
    if (!element)
        return -1;
    const QString name = element->objectName();
    for (std::size_t i = 0; i < kOrder.size(); ++i) {
        if (QStringView(kOrder[i]) == name)
            return int(i);
    }
    return -1;
}

} // namespace readingorder
