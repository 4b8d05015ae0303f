// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Pralvix Studio
#pragma once

#include "parseresistance.h"

#include <QLocale>
#include <QString>

// The value boxes' reading and the result's display as QLocale gives them.
namespace reference {
ParsedResistance parseResistance(const QString &text, const QLocale &locale);
QString formatResult(float value, const QLocale &locale);
} // namespace reference
