// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Pralvix Studio
#include "pralvixversion.h"
#include "screenreader/screenreader.h"
#include "window/f_pralvix.h"
#include "window/layouttables.h"

#include <QApplication>

#ifdef Q_OS_WASM
#include "platform/webpage.h"
#include "screenreader/webmirror.h"

#include <QScreen>
#endif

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

#ifdef Q_OS_WASM
    webpage::scaleToFit(layout::windowPixels()); // before the window is made
    webpage::loadFonts(); // before the window asks for its faces
#endif
    ScreenReaderSupport::installFactory(); // before any element has an interface
    f_Pralvix window;
    auto *screenReader = new ScreenReaderSupport(window);
#ifdef Q_OS_WASM
    webpage::watch(&window);
    webpage::followPage(&window, [&window] {
        if (const QScreen *screen = window.screen())
            window.move(startPosition(screen->availableGeometry(), window.size()));
    });
    new WebMirror(*screenReader); // a browser's screen reader reads the page, not Qt
#else
    Q_UNUSED(screenReader);
#endif
    // Not show(): where the platform shows a top-level window full screen by
    // default (Qt for WebAssembly), the window would lose its designed size.
    window.showNormal();
    return QApplication::exec();
}
