// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Pralvix Studio
#pragma once

#include <QMetaObject>
#include <QObject>
#include <QPointer>

// Qt 6.6 added QEvent::DevicePixelRatioChange; before it the watcher follows
// the window's screen and that screen's changes itself.
#define PRALVIX_HAS_DPR_EVENT (QT_VERSION >= QT_VERSION_CHECK(6, 6, 0))

class QScreen;
class QWidget;

// Tells when a window's device pixel ratio changes: the window moved to a
// screen of another scale, or its screen's scale changed.
class ScaleWatcher : public QObject
{
    Q_OBJECT

public:
    explicit ScaleWatcher(QWidget *window);

    qreal scale() const { return m_scale; }

Q_SIGNALS:
    void scaleChanged(qreal scale);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void follow();
    void check();

    QWidget *m_window;
#if !PRALVIX_HAS_DPR_EVENT
    QPointer<QScreen> m_screen;
    QMetaObject::Connection m_dpi;
    QMetaObject::Connection m_geometry;
#endif
    qreal m_scale;
};
