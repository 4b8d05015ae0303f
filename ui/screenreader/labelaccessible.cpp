// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Pralvix Studio
#include "labelaccessible.h"

#include "label.h"

#include <QCheckBox>

namespace {

// Presents a Label to assistive technology through Qt's accessibility interface. The label's kind
// fixes the role once, at construction, while the action names are worked out anew at each query.
// Those names decide whether an action interface is offered and, with one exception for switches,
// which requests are carried out; an accepted request ends in the label's own click().
QAccessible::Role roleOf(Label::Kind kind)
{
    switch (kind) {
    case Label::Kind::Button:
        return QAccessible::Button;
    case Label::Kind::Link:
        return QAccessible::Link;
    case Label::Kind::Switch:
        return QAccessible::CheckBox;
    case Label::Kind::Status:
        return QAccessible::StatusBar; // what a screen reader's read-status-bar finds
    case Label::Kind::Text:
        break;
    }
    return QAccessible::StaticText;
}

} // namespace

LabelAccessible::LabelAccessible(Label *label)
    : QAccessibleWidget(label, roleOf(label->kind()))
{
}

Label *LabelAccessible::label() const
{
    return static_cast<Label *>(widget());
}

void *LabelAccessible::interface_cast(QAccessible::InterfaceType type)
{
    // Asks actionNames() rather than the kind, so the interface and the list of actions cannot
    // disagree.
    if (type == QAccessible::ActionInterface && actionNames().isEmpty())
        return nullptr;
    return QAccessibleWidget::interface_cast(type);
}

QAccessible::State LabelAccessible::state() const
{
    QAccessible::State state = QAccessibleWidget::state();
    // Read from the check box at each query, so there is no second copy to keep in step; without a
    // flag the label is not checkable.
    if (const QCheckBox *flag = label()->switchFlag()) {
        state.checkable = true;
        state.checked = flag->isChecked();
    }
    return state;
}

QString LabelAccessible::text(QAccessible::Text t) const
{
    switch (t) {
    case QAccessible::Name:
        // An explicitly set accessible name wins over the visible text.
        return label()->accessibleName().isEmpty() ? label()->text() : label()->accessibleName();
    default:
        return QAccessibleWidget::text(t);
    }
}

QStringList LabelAccessible::actionNames() const
{
    switch (label()->kind()) {
    case Label::Kind::Switch:
        return {toggleAction()};
    case Label::Kind::Button:
    case Label::Kind::Link:
        return {pressAction()};
    case Label::Kind::Status:
    case Label::Kind::Text:
        break;
    }
    return {};
}

void LabelAccessible::doAction(const QString &actionName)
{
    // A branch pressed switches as a click does: UI Automation's Invoke,
    // which it offers on every control with actions, presses.
    const bool pressesSwitch
        = label()->kind() == Label::Kind::Switch && actionName == pressAction();
    // A switch lists only toggle, hence the extra test for press; a press on a status line matches
    // neither and is dropped, as is any action on an invisible label.
    if ((actionNames().contains(actionName) || pressesSwitch) && label()->isVisible())
        label()->click();
}
