// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Pralvix Studio
#include "webmirror.h"

#include "screenreader.h"

#include <QAccessible>
#include <QApplication>
#include <QEvent>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <private/qguiapplication_p.h>
#include <private/qhighdpiscaling_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>
#include <qpa/qplatformscreen.h>

#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

WebMirror *mirror = nullptr;

// How long after the start the mirror is made: the first frame is drawn by
// then.
constexpr std::chrono::milliseconds kAfterStart(300);

// The page's object (web/page.js), or nothing in a page of another's making.
emscripten::val page()
{
    const emscripten::val object = emscripten::val::global("pralvixPage");
    return object.isUndefined() || object.isNull() ? emscripten::val::null() : object;
}

// The page's word for a role; none for what a screen reader has no use for.
const char *pageRole(QAccessible::Role role)
{
    switch (role) {
    case QAccessible::EditableText:
        return "textbox";
    case QAccessible::Button: // also PushButton
        return "button";
    case QAccessible::CheckBox:
        return "checkbox";
    case QAccessible::Link:
        return "link";
    case QAccessible::StatusBar:
        return "status";
    case QAccessible::StaticText:
        return "text";
    default:
        return nullptr;
    }
}

// A rectangle in Qt's coordinates as CSS pixels of the page: the screen is
// the page's element the program draws into, at the scale Qt draws at.
QJsonArray onPage(const QRect &rect, const QScreen *screen)
{
    const qreal scale = QHighDpiScaling::factor(screen);
    const QPointF origin = QPointF(screen->handle()->geometry().topLeft())
        + QPointF(rect.topLeft() - screen->geometry().topLeft()) * scale;
    return {origin.x(), origin.y(), rect.width() * scale, rect.height() * scale};
}

// Each control under iface that a screen reader has use for, with where it
// lies on the page.
void collect(QAccessibleInterface *iface, const QScreen *screen,
             std::vector<std::pair<QJsonArray, QJsonObject>> &found)
{
    for (int i = 0; i < iface->childCount(); ++i) {
        QAccessibleInterface *child = iface->child(i);
        if (!child || child->state().invisible)
            continue;
        if (const char *role = pageRole(child->role())) {
            const QAccessible::State state = child->state();
            const QJsonArray place = onPage(child->rect(), screen);
            QJsonObject item{{u"id"_s, double(QAccessible::uniqueId(child))},
                             {u"role"_s, QLatin1StringView(role)},
                             {u"name"_s, child->text(QAccessible::Name)},
                             {u"description"_s, child->text(QAccessible::Description)},
                             {u"place"_s, place}};
            if (child->role() == QAccessible::EditableText) {
                item.insert(u"value"_s, child->text(QAccessible::Value));
                item.insert(u"readonly"_s, bool(state.readOnly));
            }
            if (state.checkable)
                item.insert(u"checked"_s, bool(state.checked));
            if (state.disabled)
                item.insert(u"disabled"_s, true);
            found.emplace_back(place, item);
        }
        collect(child, screen, found);
    }
}

// The controls in reading order: rows from the top (a row is 8 CSS pixels,
// so that a caption and the buttons beside it are one), left to right.
QJsonArray inReadingOrder(std::vector<std::pair<QJsonArray, QJsonObject>> found)
{
    const auto key = [](const QJsonArray &place) {
        return std::pair(std::floor(place[1].toDouble() / 8), place[0].toDouble());
    };
    std::stable_sort(found.begin(), found.end(),
                     [&](const auto &a, const auto &b) { return key(a.first) < key(b.first); });
    QJsonArray items;
    for (const auto &entry : found)
        items.append(entry.second);
    return items;
}

} // namespace

EMSCRIPTEN_BINDINGS(pralvix_mirror)
{
    emscripten::function(
        "mirrorWrite", +[](unsigned id, const std::string &text) {
            return WebMirror::write(id, QString::fromStdString(text)).toStdString();
        });
    emscripten::function("mirrorAct", &WebMirror::act);
}

WebMirror::WebMirror(ScreenReaderSupport &support)
    : QObject(&support)
    , m_window(support.parent())
{
    mirror = this;
    connect(&support, &ScreenReaderSupport::announced, this, [](const QString &message) {
        if (const emscripten::val object = page(); !object.isNull())
            object.call<void>("announce", message.toStdString());
    });
    // Once the window is drawn: the mirror is not to slow the start down.
    QTimer::singleShot(kAfterStart, this, [this] {
        // Qt's own mirror waits for a button of its own, in English, and
        // gives a box's name where no browser reads it. Every update of the
        // program's interfaces comes here instead.
        QAccessible::installUpdateHandler(&WebMirror::updated);
        if (QPlatformAccessibility *platform
            = QGuiApplicationPrivate::platformIntegration()->accessibility())
            platform->setActive(true);
        m_window->installEventFilter(this);
        refresh();
    });
}

WebMirror::~WebMirror()
{
    QAccessible::installUpdateHandler(nullptr);
    mirror = nullptr;
}

QString WebMirror::write(unsigned id, const QString &text)
{
    QAccessibleInterface *box = QAccessible::accessibleInterface(id);
    if (!box || box->role() != QAccessible::EditableText)
        return {};
    if (!box->state().readOnly && !box->state().disabled)
        box->setText(QAccessible::Value, text); // the box's own rules decide
    return box->text(QAccessible::Value);
}

void WebMirror::act(unsigned id)
{
    QAccessibleInterface *control = QAccessible::accessibleInterface(id);
    QAccessibleActionInterface *actions = control ? control->actionInterface() : nullptr;
    if (!actions || control->state().disabled)
        return;
    if (const QStringList names = actions->actionNames(); !names.isEmpty())
        actions->doAction(names.first());
}

void WebMirror::updated(QAccessibleEvent *event)
{
    if (!mirror)
        return;
    // A message box says its message once it shows, as on the desktop.
    if (event->type() == QAccessible::Alert) {
        if (QAccessibleInterface *box = event->accessibleInterface()) {
            const QString description = box->text(QAccessible::Description);
            if (const emscripten::val object = page(); !object.isNull())
                object.call<void>(
                    "announce",
                    (description.isEmpty() ? box->text(QAccessible::Name) : description)
                        .toStdString());
        }
    }
    mirror->refreshSoon();
}

bool WebMirror::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::Move:
    case QEvent::Resize:
    case QEvent::Show:
    case QEvent::Hide:
    case QEvent::DevicePixelRatioChange:
        refreshSoon();
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

void WebMirror::refreshSoon()
{
    if (m_pending)
        return;
    m_pending = true;
    QTimer::singleShot(0, this, &WebMirror::refresh); // once for a burst of updates
}

void WebMirror::refresh()
{
    m_pending = false;
    const emscripten::val object = page();
    if (object.isNull())
        return;
    // Each shown window, the program's first, then any box over it.
    QJsonArray windows;
    for (QWidget *window : QApplication::topLevelWidgets()) {
        if (!window->isVisible() || !window->screen())
            continue;
        QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(window);
        if (!iface)
            continue;
        std::vector<std::pair<QJsonArray, QJsonObject>> found;
        collect(iface, window->screen(), found);
        const QJsonArray items = inReadingOrder(std::move(found));
        const QJsonObject entry{{u"id"_s, double(QAccessible::uniqueId(iface))},
                                {u"name"_s, iface->text(QAccessible::Name)},
                                {u"dialog"_s, window != m_window},
                                {u"place"_s, onPage(iface->rect(), window->screen())},
                                {u"items"_s, items}};
        if (window == m_window)
            windows.prepend(entry);
        else
            windows.append(entry);
    }
    object.call<void>("mirror",
                      QJsonDocument(windows).toJson(QJsonDocument::Compact).toStdString());
}
