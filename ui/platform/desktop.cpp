// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Pralvix Studio
#include "platform.h"

#include <QSize>
#include <QWidget>

// On the desktop the window system does all of this itself.
namespace platform {

void prepare(const QSize &) { }

void attach(QWidget *) { }

void minimise(QWidget *window)
{
    window->showMinimized();
}

bool showsWindowIcon()
{
    return true;
}

} // namespace platform
