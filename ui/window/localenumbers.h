// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Pralvix Studio
#pragma once

#include "numberconventions.h"

#include <QLocale>
#include <QString>

// The engine's number conventions from a QLocale. Inline, on Qt Core alone,
// so that the fuzzer and the engine's tests take them as the window does.

// The locale whose number conventions apply: the C/POSIX locale stands for
// "no preference", which we read as US English so "150,000" still parses.
inline QLocale numberLocale(const QLocale &system)
{
    if (system.language() == QLocale::C)
        return QLocale(QLocale::English, QLocale::UnitedStates);
    return system;
}

inline NumberConventions numberConventions(const QLocale &locale)
{
    NumberConventions numbers;
    numbers.decimalPoint = locale.decimalPoint().toStdString();
    numbers.groupSeparator = locale.groupSeparator().toStdString();
    numbers.minusSign = locale.negativeSign().toStdString();
    numbers.plusSign = locale.positiveSign().toStdString();
    numbers.exponential = locale.exponential().toStdString();
    const QList<uint> zero = locale.zeroDigit().toUcs4();
    numbers.zeroDigit = zero.isEmpty() ? U'0' : char32_t(zero.front());

    // QLocale keeps its grouping to itself; its numbers show it.
    QLocale grouping = locale;
    grouping.setNumberOptions(QLocale::DefaultNumberOptions);
    const QString group = grouping.groupSeparator();
    const auto digits = [](const QString &text) { return int(text.toUcs4().size()); };
    const QStringList groups = grouping.toString(1234567890LL).split(group);
    if (group.isEmpty() || groups.size() < 2) {
        numbers.groupTop = 100; // never groups: no separator reads
        return numbers;
    }
    numbers.groupLeast = digits(groups.last());
    numbers.groupHigher
        = groups.size() > 2 ? digits(groups[groups.size() - 2]) : numbers.groupLeast;
    qlonglong power = 1;
    for (int length = 1; length <= 10; ++length, power *= 10) {
        if (grouping.toString(power).contains(group)) {
            numbers.groupTop = length - numbers.groupLeast;
            break;
        }
    }
    return numbers;
}
