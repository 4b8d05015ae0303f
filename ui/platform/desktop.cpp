// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Pralvix Studio
#include "platform.h"

#include <QWidget>

namespace platform {

void minimise(QWidget *window)
{
    window->showMinimized();
}

} // namespace platform
