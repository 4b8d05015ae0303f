// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Pralvix Studio
#include "f_pralvix.h"
#include "platform.h"
#include "pralvixversion.h"
#include "qttexts.h"
#include "screenreader.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    // The program reads no arguments, and Qt's own (-reverse, -qwindowgeometry,
    // -qwindowtitle, -style, ...) would change the window: Qt gets the
    // program's name alone. Its environment variables still apply.
    int qtArgc = argc > 0 ? 1 : 0;
    char *qtArgv[] = {argc > 0 ? argv[0] : nullptr, nullptr};
    QApplication app(qtArgc, qtArgv);
    QApplication::setApplicationName(QStringLiteral("Pralvix"));
    QApplication::setApplicationVersion(QStringLiteral(PRALVIX_VERSION));
    // Links the windows to the desktop entry (Wayland's app id, the taskbar icon).
    QGuiApplication::setDesktopFileName(QStringLiteral(PRALVIX_APP_ID));
    platform::useChineseQtTexts(app);

    ScreenReaderSupport::installFactory(); // before any element has an interface
    f_Pralvix window;
    new ScreenReaderSupport(window);
    // Not show(): where a platform shows a top-level window full screen by
    // default, the window would lose its designed size.
    window.showNormal();
    return QApplication::exec();
}
