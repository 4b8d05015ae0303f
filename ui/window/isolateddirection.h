// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Pralvix Studio
#pragma once

#include <QString>

// A value as it may stand in a left-to-right line of other values: a text with
// right-to-left letters or direction marks of its own (pasted U+202E, say)
// stands in a balanced isolate (FSI ... PDI), so that neither its unclosed
// isolates nor a stray PDI of its own reach past it. Other texts, the empty
// one included, come back exactly as they are. (How the formula line draws,
// with Qt's Unicode data; a page isolates each value with <bdi>.)
QString isolatedDirection(const QString &text);
