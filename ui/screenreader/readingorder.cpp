// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Pralvix Studio
#include "readingorder.h"

#include "layouttables.h"

#include <QObject>
#include <QVariant>

namespace readingorder {

int rank(const QObject *element)
{
    // Each element's row of the layout tables gives its place, which the
    // form builder hands on to the element. (A branch and its box lie in one
    // row of the drawing; the formula and the result lie to the right of all
    // five, so a geometric order would put them between two branches.)
    if (!element)
        return -1;
    const QVariant reading = element->property(layout::kReadingProperty);
    return reading.isValid() ? reading.toInt() : -1;
}

} // namespace readingorder
