// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Pralvix Studio
#pragma once

class QCoreApplication;

namespace platform {

// Puts Qt's own texts (a value box's right-click menu, a box's buttons) into
// Chinese, as the program's own are, whatever the user's locale: from the
// translation built into the program where there is one (Windows, which has
// no system Qt), else from the system Qt's (Debian's
// qt6-translations-l10n). Returns whether one was found.
bool useChineseQtTexts(QCoreApplication &app);

} // namespace platform
