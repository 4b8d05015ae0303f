// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Pralvix Studio
#include "systemmove.h"

#include <QCoreApplication>
#include <QCursor>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QWidget>
#include <QWindow>

namespace {

// After QWindow::startSystemMove() the compositor keeps the button release:
// Qt Wayland never hears of it, and QGuiApplication::mouseButtons() says the
// button is still down until the next click, so the next move would drag and
// the next press would not click (seen with qt6-wayland 6.4.2 on weston 10;
// other toolkits' users report the same, e.g. wangwenx190/framelesshelper
// #96; no Qt report found). The pieces below put the release back; delete
// them, and the call in startSystemMove, once Qt delivers the release.

// Strips buttons that the compositor kept from the window's mouse events,
// until it reports them pressed anew.
class StaleButtonFilter : public QObject
{
    // findChild needs Q_OBJECT from Qt 6.7 on.
    Q_OBJECT

public:
    StaleButtonFilter(QWindow *window, Qt::MouseButtons stale)
        : QObject(window)
        , m_stale(stale)
    {
        window->installEventFilter(this);
    }

    void add(Qt::MouseButtons stale) { m_stale |= stale; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        const QEvent::Type type = event->type();
        if (type != QEvent::MouseMove && type != QEvent::MouseButtonPress
            && type != QEvent::MouseButtonRelease)
            return false;
        auto *mouse = static_cast<QMouseEvent *>(event);
        if (type == QEvent::MouseButtonPress)
            m_stale &= ~mouse->button(); // pressed again: the state is true from here on
        if (!(mouse->buttons() & m_stale))
            return false;
        QMouseEvent corrected(type, mouse->position(), mouse->scenePosition(),
                              mouse->globalPosition(), mouse->button(), mouse->buttons() & ~m_stale,
                              mouse->modifiers(), mouse->pointingDevice());
        corrected.setTimestamp(mouse->timestamp());
        QCoreApplication::sendEvent(watched, &corrected);
        return true;
    }

private:
    Qt::MouseButtons m_stale;
};

// The release the compositor kept, sent once the press has been handled.
void releaseHeldButtons(QWindow *window, Qt::MouseButtons held)
{
    const QPointF global = QCursor::pos(window->screen());
    const QPointF local = window->mapFromGlobal(global);
    for (Qt::MouseButton button :
         {Qt::LeftButton, Qt::RightButton, Qt::MiddleButton, Qt::BackButton, Qt::ForwardButton}) {
        if (!(held & button))
            continue;
        held &= ~button;
        QMouseEvent release(QEvent::MouseButtonRelease, local, local, global, button, held,
                            QGuiApplication::keyboardModifiers());
        QCoreApplication::sendEvent(window, &release);
    }
}

// The workaround, in one piece: the buttons held now are released at once
// and stripped from every later event until they are pressed anew.
void putBackKeptRelease(QWindow *handle)
{
    const Qt::MouseButtons held = QGuiApplication::mouseButtons();
    if (auto *filter
        = handle->findChild<StaleButtonFilter *>(QString(), Qt::FindDirectChildrenOnly))
        filter->add(held);
    else
        new StaleButtonFilter(handle, held);
    QMetaObject::invokeMethod(
        handle, [handle, held] { releaseHeldButtons(handle, held); }, Qt::QueuedConnection);
}

} // namespace

bool windowSystemPlacesWindows()
{
    return QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

bool startSystemMove(QWidget *window)
{
    QWindow *handle = window->windowHandle();
    if (!windowSystemPlacesWindows() || !handle || !handle->startSystemMove())
        return false;
    putBackKeptRelease(handle);
    return true;
}

#include "systemmove.moc"
