// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Pralvix Studio
#include "scalewatcher.h"

#include <QEvent>
#include <QScreen>
#include <QWidget>

ScaleWatcher::ScaleWatcher(QWidget *window)
    : QObject(window)
    , m_window(window)
    , m_scale(window->devicePixelRatio())
{
    window->installEventFilter(this);
    follow();
}

#if PRALVIX_HAS_DPR_EVENT

// The window is told itself, whatever changed its ratio.
bool ScaleWatcher::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_window
        && (event->type() == QEvent::DevicePixelRatioChange || event->type() == QEvent::Show))
        check();
    return false;
}

void ScaleWatcher::follow()
{
    check();
}

#else

bool ScaleWatcher::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_window
        && (event->type() == QEvent::ScreenChangeInternal || event->type() == QEvent::Show))
        follow();
    return false;
}

void ScaleWatcher::follow()
{
    // A scale change on the same screen shows as a change of its logical DPI
    // (X11, Windows) or of its logical geometry (Wayland outputs).
    if (QScreen *screen = m_window->screen(); screen != m_screen) {
        disconnect(m_dpi);
        disconnect(m_geometry);
        m_screen = screen;
        if (screen) {
            m_dpi
                = connect(screen, &QScreen::logicalDotsPerInchChanged, this, &ScaleWatcher::check);
            m_geometry = connect(screen, &QScreen::geometryChanged, this, &ScaleWatcher::check);
        }
    }
    check();
}

#endif

void ScaleWatcher::check()
{
    const qreal scale = m_window->devicePixelRatio();
    if (scale == m_scale)
        return;
    m_scale = scale;
    Q_EMIT scaleChanged(scale);
}
