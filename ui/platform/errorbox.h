// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Pralvix Studio
#pragma once

class QString;
class QWidget;

// The modal error message box: stop icon, one OK button. It keeps the
// desktop's own look, and is wide enough that a title bar drawn by the
// program itself (Wayland), with its buttons, shows the whole title.
void showErrorBox(QWidget *parent, const QString &title, const QString &text);
