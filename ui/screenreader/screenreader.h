// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Pralvix Studio
#pragma once

#include <QObject>

class f_Pralvix;
class QWidget;

// What a screen reader hears of a branch: after its name, as it switches,
// and in its value box's name while it is open. The page says the same.
namespace spoken {
inline constexpr char16_t kConnected[] = u" 已接通";
inline constexpr char16_t kOpened[] = u" 已断开";
inline constexpr char16_t kOpenBox[] = u"（已断开）";
} // namespace spoken

// What a screen reader needs of the window beyond its widgets, in one layer
// that the window itself does not know of: the interfaces of its controls,
// the window as a frame whose element under the pointer is the one on top,
// and spoken announcements of what changes away from the focus (a new
// result, a branch switched). Attach it once, before the window shows.
class ScreenReaderSupport : public QObject
{
    Q_OBJECT

public:
    explicit ScreenReaderSupport(f_Pralvix &window);

    // The accessibility factory for the window's own elements, and the
    // handler that keeps the branches' hidden flags quiet; attaching
    // installs them too.
    static void installFactory();

    // Says a message without moving the focus, politely: after what the
    // screen reader is saying.
    void announce(const QString &message);

Q_SIGNALS:
    // Each message as it goes out to the screen reader.
    void announced(const QString &message);

private:
    void announceSwitch(int slot);
    void nameValueBox(int slot);

    f_Pralvix &m_window;
    QWidget *m_announcer = nullptr; // where Qt has no announcements of its own
};
