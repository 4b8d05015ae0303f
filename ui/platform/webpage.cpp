// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Pralvix Studio
#include "webpage.h"

#include <QByteArray>
#include <QDir>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QPointer>
#include <QSize>
#include <QWidget>

#include <algorithm>
#include <string>

#include <emscripten/bind.h>
#include <emscripten/val.h>

namespace {

// The room the page keeps around the window, in CSS pixels, and the smallest
// scale it is drawn at.
constexpr double kMargin = 8;
constexpr double kSmallestScale = 0.25;

// Where the page's preload list (fonts.json) puts the faces.
constexpr char16_t kFontDir[] = u"/pralvix/fonts";

QPointer<QWidget> &watchedWindow()
{
    static QPointer<QWidget> window;
    return window;
}

// The page's object (web/page.js); absent where the program runs in a page
// of another's making, which then simply gets no news.
void tellPage(const char *what)
{
    const emscripten::val page = emscripten::val::global("pralvixPage");
    if (!page.isUndefined() && !page.isNull())
        page.call<void>(what);
}

// Called by the page's button for a minimised window.
void restoreWindow()
{
    if (QWidget *window = watchedWindow()) {
        window->showNormal(); // as main() first showed it
        window->raise();
        window->activateWindow();
    }
}

} // namespace

EMSCRIPTEN_BINDINGS(pralvix_page)
{
    emscripten::function("restoreWindow", &restoreWindow);
}

namespace webpage {

void scaleToFit(const QSize &window)
{
    if (qEnvironmentVariableIsSet("QT_SCALE_FACTOR") || window.isEmpty())
        return;
    // The page's element the program is drawn into (laid out, though not yet
    // shown); in a page of another's making, the browser window.
    using emscripten::val;
    const val screen = val::global("document").call<val>("getElementById", std::string("screen"));
    const val browser = val::global("window");
    const auto size = [&](const char *client, const char *inner) {
        const double measured = screen.isNull() ? 0 : screen[client].as<double>();
        return measured > 0 ? measured : browser[inner].as<double>();
    };
    const double scale
        = std::min({1.0, (size("clientWidth", "innerWidth") - kMargin) / window.width(),
                    (size("clientHeight", "innerHeight") - kMargin) / window.height()});
    qputenv("QT_SCALE_FACTOR", QByteArray::number(std::max(scale, kSmallestScale), 'f', 3));
}

void loadFonts()
{
    // Every file there is a face. No name filter: in WebAssembly, matching
    // one costs a noticeable part of the start-up (70 ms in Chromium).
    const QDir dir(QString::fromUtf16(kFontDir));
    for (const QString &name : dir.entryList(QDir::Files))
        QFontDatabase::addApplicationFont(dir.filePath(name));
}

void watch(QWidget *window)
{
    watchedWindow() = window;
    QObject::connect(qGuiApp, &QGuiApplication::lastWindowClosed, window,
                     [] { tellPage("ended"); });
}

void minimise(QWidget *window)
{
    window->hide();
    tellPage("minimised");
}

} // namespace webpage
