// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Pralvix Studio
#pragma once

#include <QAccessibleWidget>

class Label;

// How a screen reader meets the labels that act as controls (push buttons,
// links and switches, each with the action a click performs) and the status
// line.
class LabelAccessible : public QAccessibleWidget
{
public:
    explicit LabelAccessible(Label *label);

    // No action interface where a click does nothing (the status line):
    // UI Automation offers Invoke wherever there is one.
    void *interface_cast(QAccessible::InterfaceType type) override;
    QAccessible::State state() const override;
    QString text(QAccessible::Text t) const override;
    QStringList actionNames() const override;
    void doAction(const QString &actionName) override;

private:
    Label *label() const;
};
