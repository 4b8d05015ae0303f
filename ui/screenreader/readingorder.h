// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Pralvix Studio
#pragma once

class QObject;

namespace readingorder {

// Where an element of the main window comes when the window is read as a
// sighted user reads it: the title strip and its buttons, each branch with
// its value box beside it, the formula, the result and 计算, the status line,
// the footer, 关闭 last, as the layout tables give it. -1 for an element
// without a place there (a box's own parts, another window's elements).
int rank(const QObject *element);

} // namespace readingorder
