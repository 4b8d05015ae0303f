// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Pralvix Studio
#include "webpage.h"

#include <QDir>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QPointer>
#include <QWidget>

#include <emscripten/bind.h>
#include <emscripten/val.h>

namespace {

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
