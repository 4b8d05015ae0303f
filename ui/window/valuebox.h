// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Pralvix Studio
#pragma once

#include <QLineEdit>

// A borderless one-line text box that reports mouse moves over it.
class ValueBox : public QLineEdit
{
    Q_OBJECT

public:
    explicit ValueBox(QWidget *parent);

Q_SIGNALS:
    void mouseMoved();

protected:
    bool event(QEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;
};
