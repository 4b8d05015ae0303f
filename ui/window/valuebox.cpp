// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Pralvix Studio
#include "valuebox.h"

#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>

ValueBox::ValueBox(QWidget *parent)
    : QLineEdit(parent)
{
    setFrame(false);
    setMouseTracking(true);
}

bool ValueBox::event(QEvent *event)
{
    // Undo with nothing of the box's own to undo is the window's (the
    // branches a chosen set replaced): QLineEdit would keep the key.
    if (event->type() == QEvent::ShortcutOverride && !isUndoAvailable()
        && static_cast<QKeyEvent *>(event)->matches(QKeySequence::Undo))
        return QWidget::event(event);
    return QLineEdit::event(event);
}

void ValueBox::mouseMoveEvent(QMouseEvent *event)
{
    QLineEdit::mouseMoveEvent(event);
    event->accept(); // a move over a text box never reaches what lies beneath
    Q_EMIT mouseMoved();
}

void ValueBox::contextMenuEvent(QContextMenuEvent *event)
{
    // Qt's own menu, then what the window adds to the box (选配标准电阻…);
    // shown as Qt shows its own, without waiting for it (a page cannot).
    QMenu *menu = createStandardContextMenu();
    menu->setAttribute(Qt::WA_DeleteOnClose);
    if (!actions().isEmpty()) {
        menu->addSeparator();
        menu->addActions(actions());
    }
    menu->popup(event->globalPos());
}
