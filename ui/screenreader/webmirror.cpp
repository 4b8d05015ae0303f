// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Pralvix Studio
#include "webmirror.h"

#include "readingorder.h"
#include "screenreader.h"
#include "webpage.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMessageBox>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <private/qguiapplication_p.h>
#include <private/qhighdpiscaling_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>
#include <qpa/qplatformscreen.h>
#include <qpa/qwindowsysteminterface.h>

#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cmath>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

WebMirror *mirror = nullptr;

// How long after the start the mirror is made: the first frame is drawn by
// then.
constexpr std::chrono::milliseconds kAfterStart(300);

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
    case QAccessible::ComboBox:
        return "combobox";
    case QAccessible::SpinBox:
        return "spinbox";
    case QAccessible::List:
    case QAccessible::Tree:
    case QAccessible::Table:
        return "list";
    default:
        return nullptr;
    }
}

// A combo box's choices, or an item view's rows, each read whole: a row's
// first column, then each other column with its heading ("5 个，电阻 …，偏差
// …"), as a screen reader on the desktop reads a row of a table. Which one is
// current goes with them.
void addChoices(QJsonObject &item, QObject *object)
{
    QJsonArray choices;
    int current = -1;
    if (auto *combo = qobject_cast<QComboBox *>(object)) {
        for (int i = 0; i < combo->count(); ++i)
            choices.append(combo->itemText(i));
        current = combo->currentIndex();
    } else if (auto *view = qobject_cast<QAbstractItemView *>(object); view && view->model()) {
        const QAbstractItemModel *model = view->model();
        const QModelIndex root = view->rootIndex();
        for (int row = 0; row < model->rowCount(root); ++row) {
            QString text = model->index(row, 0, root).data().toString();
            for (int column = 1; column < model->columnCount(root); ++column) {
                const QString cell = model->index(row, column, root).data().toString();
                if (!cell.isEmpty())
                    text += u"，"_s + model->headerData(column, Qt::Horizontal).toString() + u" "_s
                        + cell;
            }
            choices.append(text);
        }
        current = view->currentIndex().isValid() ? view->currentIndex().row() : -1;
    }
    item.insert(u"choices"_s, choices);
    item.insert(u"current"_s, current);
}

// What a control is called: a combo box by its label, where it has one, as
// a browser names a select (Qt names it by its current choice).
QString nameOf(QAccessibleInterface *control)
{
    if (control->role() == QAccessible::ComboBox) {
        const auto labels = control->relations(QAccessible::Label);
        if (!labels.isEmpty() && labels.first().first)
            return labels.first().first->text(QAccessible::Name);
    }
    return control->text(QAccessible::Name);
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

// The widgets that Tab reaches in a window, in its order: the visible value
// boxes and the result box in the main window, the button of a box.
QList<QWidget *> tabChain(QWidget *window)
{
    QList<QWidget *> chain;
    for (QWidget *widget = window->nextInFocusChain(); widget && widget != window;
         widget = widget->nextInFocusChain()) {
        if (widget->isVisible() && widget->isEnabled() && (widget->focusPolicy() & Qt::TabFocus)
            && !chain.contains(widget))
            chain.append(widget);
    }
    return chain;
}

// A control found for the page, with what orders it.
struct Found
{
    int rank; // in the window's reading order, or -1
    QJsonArray place;
    QJsonObject item;
};

// Each control under iface that a screen reader has use for, with where it
// lies on the page. What lies outside the window (below the title strip of a
// rolled-up window) is not there for a sighted user either.
void collect(QAccessibleInterface *iface, const QRect &window, const QList<QWidget *> &chain,
             const QScreen *screen, std::vector<Found> &found)
{
    for (int i = 0; i < iface->childCount(); ++i) {
        QAccessibleInterface *child = iface->child(i);
        if (!child || child->state().invisible || !window.intersects(child->rect()))
            continue;
        if (const char *role = pageRole(child->role())) {
            const QAccessible::State state = child->state();
            const QJsonArray place = onPage(child->rect(), screen);
            QJsonObject item{{u"id"_s, double(QAccessible::uniqueId(child))},
                             {u"role"_s, QLatin1StringView(role)},
                             {u"name"_s, nameOf(child)},
                             {u"description"_s, child->text(QAccessible::Description)},
                             {u"place"_s, place}};
            if (const QAccessibleValueInterface *range = child->valueInterface();
                range && child->role() == QAccessible::SpinBox) {
                item.insert(u"value"_s, range->currentValue().toInt());
                item.insert(u"minimum"_s, range->minimumValue().toInt());
                item.insert(u"maximum"_s, range->maximumValue().toInt());
            }
            const bool choosing = child->role() == QAccessible::ComboBox || !qstrcmp(role, "list");
            if (choosing)
                addChoices(item, child->object());
            if (child->role() == QAccessible::EditableText) {
                item.insert(u"value"_s, child->text(QAccessible::Value));
                item.insert(u"readonly"_s, bool(state.readOnly));
                if (const QAccessibleTextInterface *text = child->textInterface())
                    item.insert(u"caret"_s, text->cursorPosition());
            }
            if (state.checkable)
                item.insert(u"checked"_s, bool(state.checked));
            if (state.disabled)
                item.insert(u"disabled"_s, true);
            if (const int tab = int(chain.indexOf(qobject_cast<QWidget *>(child->object())));
                tab >= 0)
                item.insert(u"tab"_s, tab + 1);
            found.push_back({readingorder::rank(child->object()), place, item});
            // What lies inside a combo box, a spin box or a list is in
            // what the page has of it.
            if (choosing || child->role() == QAccessible::SpinBox)
                continue;
        }
        collect(child, window, chain, screen, found);
    }
}

// The controls in reading order: the window's own order where it names
// them, then rows from the top (a row is 8 CSS pixels, so that a caption and
// the buttons beside it are one), left to right.
QJsonArray inReadingOrder(std::vector<Found> found)
{
    const auto key = [](const Found &entry) {
        return std::tuple(entry.rank < 0, entry.rank, std::floor(entry.place[1].toDouble() / 8),
                          entry.place[0].toDouble());
    };
    std::stable_sort(found.begin(), found.end(),
                     [&](const Found &a, const Found &b) { return key(a) < key(b); });
    QJsonArray items;
    for (const Found &entry : found)
        items.append(entry.item);
    return items;
}

// The widget behind a control of the page, unless a box open over its window
// blocks it, as it blocks the mouse and the keys on the desktop.
QWidget *reachable(QAccessibleInterface *control)
{
    auto *widget = control ? qobject_cast<QWidget *>(control->object()) : nullptr;
    if (!widget)
        return nullptr;
    const QWidget *modal = QApplication::activeModalWidget();
    return modal && widget->window() != modal ? nullptr : widget;
}

// The program's window that has the keys, as the page keeps it: while the
// screen reader works in the page's mirror, the browser's focus is there,
// and Qt would otherwise take its window for inactive (no caret, no keys).
QWindow *activated(QWidget *window)
{
    QWindow *handle = window ? window->windowHandle() : nullptr;
    if (handle && QGuiApplication::focusWindow() != handle)
        QWindowSystemInterface::handleFocusWindowChanged<
            QWindowSystemInterface::SynchronousDelivery>(handle, Qt::ActiveWindowFocusReason);
    return handle;
}

// A key of the page in Qt's words: Enter, Escape, or a letter or digit.
Qt::Key qtKey(const std::string &key)
{
    if (key == "Enter")
        return Qt::Key_Return;
    if (key == "Escape")
        return Qt::Key_Escape;
    if (key == "F2")
        return Qt::Key_F2;
    if (key.size() == 1 && std::isalnum(static_cast<unsigned char>(key[0])))
        return Qt::Key(std::toupper(static_cast<unsigned char>(key[0])));
    return Qt::Key_unknown;
}

} // namespace

EMSCRIPTEN_BINDINGS(pralvix_mirror)
{
    emscripten::function(
        "mirrorWrite", +[](unsigned id, const std::string &text) {
            return WebMirror::write(id, QString::fromStdString(text)).toStdString();
        });
    emscripten::function("mirrorAct", &WebMirror::act);
    emscripten::function("mirrorFocus", &WebMirror::focus);
    emscripten::function("mirrorChoose", &WebMirror::choose);
    emscripten::function(
        "mirrorKey", +[](const std::string &key, bool alt, bool shift) {
            if (key == "Undo") {
                WebMirror::key(Qt::Key_Z, Qt::ControlModifier);
                return;
            }
            WebMirror::key(qtKey(key),
                           (alt ? Qt::AltModifier : Qt::NoModifier)
                               | (shift ? Qt::ShiftModifier : Qt::NoModifier));
        });
}

WebMirror::WebMirror(ScreenReaderSupport &support)
    : QObject(&support)
    , m_window(support.parent())
{
    mirror = this;
    connect(&support, &ScreenReaderSupport::announced, this, [](const QString &message) {
        if (const emscripten::val object = webpage::bridge(); !object.isNull())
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
    if (box && box->role() == QAccessible::SpinBox && box->valueInterface()) {
        // A number within the box's range, or nothing changes; what the
        // box holds then goes back.
        QAccessibleValueInterface *range = box->valueInterface();
        bool number = false;
        const int value = text.toInt(&number);
        if (number && reachable(box) && !box->state().disabled
            && value >= range->minimumValue().toInt() && value <= range->maximumValue().toInt())
            range->setCurrentValue(value);
        return QString::number(range->currentValue().toInt());
    }
    if (!box || box->role() != QAccessible::EditableText)
        return {};
    if (!reachable(box))
        return box->text(QAccessible::Value); // as it was: a box is open over it
    if (!box->state().readOnly && !box->state().disabled)
        box->setText(QAccessible::Value, text); // the box's own rules decide
    return box->text(QAccessible::Value);
}

void WebMirror::act(unsigned id)
{
    QAccessibleInterface *control = QAccessible::accessibleInterface(id);
    QAccessibleActionInterface *actions = control ? control->actionInterface() : nullptr;
    if (!actions || control->state().disabled || !reachable(control))
        return;
    if (const QStringList names = actions->actionNames(); !names.isEmpty())
        actions->doAction(names.first());
}

void WebMirror::choose(unsigned id, int index)
{
    QWidget *widget = reachable(QAccessible::accessibleInterface(id));
    if (!widget || !widget->isEnabled() || index < 0)
        return;
    if (auto *combo = qobject_cast<QComboBox *>(widget)) {
        if (index < combo->count())
            combo->setCurrentIndex(index);
    } else if (auto *view = qobject_cast<QAbstractItemView *>(widget); view && view->model()) {
        const QModelIndex row = view->model()->index(index, 0, view->rootIndex());
        if (row.isValid()) {
            view->setCurrentIndex(row);
            view->scrollTo(row);
        }
    }
}

void WebMirror::focus(unsigned id)
{
    QWidget *widget = reachable(QAccessible::accessibleInterface(id));
    if (!widget)
        return;
    activated(widget->window());
    if (widget->focusPolicy() & Qt::TabFocus)
        widget->setFocus(Qt::TabFocusReason);
}

void WebMirror::key(Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    if (!mirror || key == Qt::Key_unknown)
        return;
    // As typed on the desktop: to the box open over the window, else to the
    // window, and there to the focused control or a shortcut.
    QWidget *target = QApplication::activeModalWidget();
    if (!target)
        target = static_cast<QWidget *>(mirror->m_window);
    QWindow *window = activated(target);
    if (!window)
        return;
    const QString text = key == Qt::Key_Return ? u"\r"_s
        : key == Qt::Key_Escape                ? u"\x1b"_s
                                               : QString();
    QWindowSystemInterface::handleKeyEvent<QWindowSystemInterface::SynchronousDelivery>(
        window, QEvent::KeyPress, key, modifiers, modifiers ? QString() : text);
    // The window may have gone with the key (Escape closes a box).
    if (QWindow *still = QGuiApplication::focusWindow())
        QWindowSystemInterface::handleKeyEvent<QWindowSystemInterface::SynchronousDelivery>(
            still, QEvent::KeyRelease, key, modifiers, modifiers ? QString() : text);
}

void WebMirror::updated(QAccessibleEvent *)
{
    // Any change: a message box too, which the screen reader says as the
    // alert the page mirrors it as, when it appears.
    if (mirror)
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
    const emscripten::val object = webpage::bridge();
    if (object.isNull())
        return;
    // Each shown window, the program's first, then any box over it.
    auto *mainWindow = static_cast<QWidget *>(m_window);
    const QWidget *modal = QApplication::activeModalWidget();
    QJsonArray windows;
    for (QWidget *window : QApplication::topLevelWidgets()) {
        if (!window->isVisible() || !window->screen())
            continue;
        QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(window);
        if (!iface)
            continue;
        std::vector<Found> found;
        collect(iface, iface->rect(), tabChain(window), window->screen(), found);
        QJsonObject entry{{u"id"_s, double(QAccessible::uniqueId(iface))},
                          {u"name"_s, iface->text(QAccessible::Name)},
                          {u"dialog"_s, window != mainWindow},
                          {u"alert"_s, qobject_cast<QMessageBox *>(window) != nullptr},
                          {u"blocked"_s, modal && modal != window},
                          {u"place"_s, onPage(iface->rect(), window->screen())},
                          {u"items"_s, inReadingOrder(std::move(found))}};
        // Where Qt's focus is in that window: where the page's focus goes
        // when the control it was on goes away.
        if (QWidget *focused = window->focusWidget(); focused && focused->isVisible())
            entry.insert(
                u"focus"_s,
                double(QAccessible::uniqueId(QAccessible::queryAccessibleInterface(focused))));
        if (window == mainWindow)
            windows.prepend(entry);
        else
            windows.append(entry);
    }
    object.call<void>("mirror",
                      QJsonDocument(windows).toJson(QJsonDocument::Compact).toStdString());
}
