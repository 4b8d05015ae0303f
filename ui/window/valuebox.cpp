// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Pralvix Studio
#include "valuebox.h"

#include <QMouseEvent>

ValueBox::ValueBox(QWidget *parent)
    : QLineEdit(parent)
{
    setFrame(false);
    setMouseTracking(true);
}

void ValueBox::mouseMoveEvent(QMouseEvent *event)
{
    QLineEdit::mouseMoveEvent(event);
    event->accept(); // a move over a text box never reaches what lies beneath
    Q_EMIT mouseMoved();
}
