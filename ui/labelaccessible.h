#pragma once

#include <QAccessibleWidget>

class Label;

// How a screen reader meets the labels that act as controls: push buttons,
// links and switches (check boxes), each with the action a click performs.
class LabelAccessible : public QAccessibleWidget
{
public:
    explicit LabelAccessible(Label *label);

    QAccessible::State state() const override;
    QString text(QAccessible::Text t) const override;
    QStringList actionNames() const override;
    void doAction(const QString &actionName) override;

    // Gives every Label that acts as a control this interface.
    static void installFactory();

private:
    Label *label() const;
};
