// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Pralvix Studio
#pragma once

class QWidget;

// What the window asks of the system it runs on (desktop.cpp).
namespace platform {

// Minimises the window to the task bar.
void minimise(QWidget *window);

} // namespace platform
