// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Pralvix Studio
#include "webpage.h"
#include "placement.h"
#include "platform.h"

#include <QColor>
#include <QDir>
#include <QEvent>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QPalette>
#include <QPointer>
#include <QScreen>
#include <QSize>
#include <QWidget>
#include <QWindow>
#include <private/qhighdpiscaling_p.h>
#include <qpa/qplatformscreen.h>
#include <qpa/qplatformwindow.h>
#include <qpa/qwindowsysteminterface.h>

#include <algorithm>
#include <cmath>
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

// Where the page set a scale of its own (QT_SCALE_FACTOR), it stands, and
// the program does not follow the page.
bool fitsPage = false;

// The scale that shows the whole of a window of that size in room of that
// size (CSS pixels), never larger than the design.
double fitted(QSizeF room, QSize window)
{
    const double scale = std::min({1.0, (room.width() - kMargin) / window.width(),
                                   (room.height() - kMargin) / window.height()});
    return std::max(scale, kSmallestScale);
}

// An event filter made of a function, owned by what it watches: the function
// returns whether it took the event.
class FunctionFilter : public QObject
{
public:
    using Filter = bool (*)(QObject *watched, QEvent *event);
    FunctionFilter(QObject *watched, Filter filter)
        : QObject(watched)
        , m_filter(filter)
    {
        watched->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override { return m_filter(watched, event); }

private:
    Filter m_filter;
};

// At a device pixel ratio that is not whole, the edges of what Qt repaints
// fall between device pixels: hiding or moving the hover frame left thin
// lines of it behind, more with each tap. There each update of the window
// repaints all of it; at a whole ratio, as at scale 1, updates stay as small
// as they are.
bool repaintWhole(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::UpdateRequest) {
        auto *window = static_cast<QWidget *>(watched);
        const qreal ratio = window->devicePixelRatioF();
        if (std::abs(ratio - std::round(ratio)) > 0.001)
            window->update(); // joins the update being made: Qt asks for one at a time
    }
    return false;
}

// Qt for WebAssembly 6.8 hands a mouse event's point in the page to
// QWindow::mapFromGlobal as if it were already in Qt's own coordinates: at
// any scale but 1 the event's position in the window is off (by the scale,
// twice), and a click lands beside what it was aimed at. Touch is mapped
// right. The position is taken again from the global one, which is right.
bool placeMouse(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
        break;
    default:
        return false;
    }
    static bool resending = false;
    auto *window = qobject_cast<QWindow *>(watched);
    auto *mouse = static_cast<QMouseEvent *>(event);
    if (!window || resending)
        return false;
    const QPointF local = window->mapFromGlobal(mouse->globalPosition());
    if (std::abs(local.x() - mouse->position().x()) < 0.5
        && std::abs(local.y() - mouse->position().y()) < 0.5)
        return false;
    QMouseEvent placed(mouse->type(), local, local, mouse->globalPosition(), mouse->button(),
                       mouse->buttons(), mouse->modifiers(), mouse->pointingDevice());
    placed.setTimestamp(mouse->timestamp());
    resending = true;
    QCoreApplication::sendEvent(window, &placed);
    resending = false;
    mouse->setAccepted(placed.isAccepted());
    return true;
}

// At a device pixel ratio that is not whole, the widgets' edges, each rounded
// to device pixels on its own, leave single rows and columns of the canvas
// that nothing paints: clear there, they let the page's darker grey through
// as thin lines along the boxes and the strip. The window's own background
// colour behind its canvas fills them. Called before any other window exists,
// so the one canvas in Qt's part of the page is the window's.
void backWithOwnColour(QWidget *window)
{
    window->winId(); // makes the window's element in the page
    using emscripten::val;
    const val host
        = val::global("document").call<val>("querySelector", std::string("#qt-shadow-container"));
    if (host.isNull() || host["shadowRoot"].isNull())
        return;
    const val canvases
        = host["shadowRoot"].call<val>("querySelectorAll", std::string("canvas.qt-window-content"));
    if (canvases["length"].as<int>() != 1)
        return;
    const QColor colour = window->palette().color(window->backgroundRole());
    canvases[0]["style"].set("backgroundColor", colour.name().toStdString());
}

QPointer<QWidget> &watchedWindow()
{
    static QPointer<QWidget> window;
    return window;
}

void tellPage(const char *what)
{
    if (const emscripten::val page = webpage::bridge(); !page.isNull())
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

emscripten::val bridge()
{
    const emscripten::val page = emscripten::val::global("pralvixPage");
    return page.isUndefined() || page.isNull() ? emscripten::val::null() : page;
}

} // namespace webpage

namespace {

// On a page narrower or lower than a window of that size, the whole program
// is drawn smaller: Qt scales its own drawing into device pixels, so the text
// and the lines stay sharp at any device pixel ratio. A scale the page set
// already (QT_SCALE_FACTOR) stands. Mouse events land where they are aimed at
// any scale.
void scaleToFit(const QSize &window)
{
    new FunctionFilter(qApp, placeMouse); // for every window, the error box's too
    if (qEnvironmentVariableIsSet("QT_SCALE_FACTOR") || window.isEmpty())
        return;
    QScreen *screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    // One way of scaling, from the start and at every change after it: the
    // screen's own factor (a global one, QT_SCALE_FACTOR, multiplied with it
    // later, gave windows the wrong pixel ratio).
    QHighDpiScaling::setScreenFactor(screen, fitted(screen->handle()->geometry().size(), window));
    fitsPage = true;
}

// Keeps the window fitted to the page as it changes size (a phone turned, the
// browser window resized or zoomed, a phone's keyboard opening): the scale
// changes at once, without a new start, so what the user typed, switched and
// computed stays. At a scale where a pixel of the window is not a whole
// number of device pixels, each update repaints the whole window: a partial
// one leaves stray pixels at the edges of the change, and the window's
// background colour stands behind its canvas, where the widgets' rounded
// edges leave device pixels unpainted.
void followPage(QWidget *window)
{
    new FunctionFilter(window, repaintWhole);
    backWithOwnColour(window);
    QScreen *screen = window->screen();
    const QSize designed = window->size();
    auto refit = [window, screen, designed] {
        // The page's room in CSS pixels, as Qt measured the screen element.
        const double wanted = fitted(screen->handle()->geometry().size(), designed);
        const double now = QHighDpiScaling::factor(screen);
        if (std::abs(wanted - now) >= 0.001) {
            QHighDpiScaling::setScreenFactor(screen, wanted);
            // Qt changes the scale of what it draws from then on, but leaves
            // each window's element at its old size and its backing store at
            // the old pixel ratio: both are renewed here.
            for (QWindow *shown : QGuiApplication::topLevelWindows()) {
                if (shown->screen() != screen || !shown->handle())
                    continue;
                QWindowSystemInterface::handleWindowDevicePixelRatioChanged<
                    QWindowSystemInterface::SynchronousDelivery>(shown);
                shown->handle()->setGeometry(
                    QHighDpi::toNativeWindowGeometry(shown->geometry(), shown));
            }
        }
        placeAtStart(window);
        window->update();
    };
    if (!fitsPage)
        return;
    // Queued: the screen's new size has reached every part of Qt first.
    QObject::connect(screen, &QScreen::geometryChanged, window, refit, Qt::QueuedConnection);
}

// Registers the Song and Hei faces the page put into the program's file
// system before it started: a browser has no system fonts to offer Qt.
void loadFonts()
{
    // Every file there is a face. No name filter: in WebAssembly, matching
    // one costs a noticeable part of the start-up (70 ms in Chromium).
    const QDir dir(QString::fromUtf16(kFontDir));
    for (const QString &name : dir.entryList(QDir::Files))
        QFontDatabase::addApplicationFont(dir.filePath(name));
}

// Tells the page when the window has closed, so it can say so and offer a
// new start: a program in a page cannot end, and would leave it blank.
void watch(QWidget *window)
{
    watchedWindow() = window;
    QObject::connect(qGuiApp, &QGuiApplication::lastWindowClosed, window,
                     [] { tellPage("ended"); });
}

} // namespace

namespace platform {

void prepare(const QSize &window)
{
    scaleToFit(window);
    loadFonts(); // before the window asks for its faces
}

void attach(QWidget *window)
{
    watch(window);
    followPage(window);
}

void minimise(QWidget *window)
{
    window->hide();
    tellPage("minimised");
}

bool showsWindowIcon()
{
    return false;
}

} // namespace platform
