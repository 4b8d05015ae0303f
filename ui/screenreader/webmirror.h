// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Pralvix Studio
#pragma once

#include <QObject>
#include <QString>
#include <Qt>

class QAccessibleEvent;
class ScreenReaderSupport;

// In a web page a screen reader reads the page, not Qt: this keeps a mirror
// of the program's controls in the page (web/page.js draws it as HTML
// elements lying over the window), with the roles, names, values and states
// that the window's interfaces give on the desktop, and takes back what the
// screen reader does there: a box written, a button pressed, a branch
// switched. Announcements go to the page's live region. While a box is open
// over the window, the window's controls answer nothing, as on the desktop.
class WebMirror : public QObject
{
    Q_OBJECT

public:
    explicit WebMirror(ScreenReaderSupport &support);
    ~WebMirror() override;

    // What the page's elements ask for, by the id the mirror gave them: the
    // box's text (a spin box's number) as the program took it (a text the
    // box refuses leaves it as it was), and a control's press or switch.
    static QString write(unsigned id, const QString &text);
    static void act(unsigned id);
    // A choice of a combo box, or a row of a list made current, by its place.
    static void choose(unsigned id, int index);
    // The page's focus came to a control: Qt's focus follows, where Tab
    // reaches that control on the desktop.
    static void focus(unsigned id);
    // A key the page's controls do not handle themselves (Enter in a box,
    // Escape, Alt+1 ... Alt+5, F2, Ctrl+Z), as the desktop takes it.
    static void key(Qt::Key key, Qt::KeyboardModifiers modifiers);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    static void updated(QAccessibleEvent *event);
    void refreshSoon();
    void refresh();

    QObject *m_window;
    bool m_pending = false;
};
