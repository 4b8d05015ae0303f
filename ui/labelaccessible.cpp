/*
 * Presents labels that act as controls to assistive technology. Once registered, labelFactory is
 * asked by Qt for an object's interface and answers for labels of a kind other than Text. The role
 * is fixed from the kind at construction, while state, texts and actions are read from the label
 * at each query.
 */
#include "labelaccessible.h"

#include "label.h"

#include <QCheckBox>

namespace {

QAccessible::Role roleOf(Label::Kind kind)
{
    switch (kind) {
    case Label::Kind::Button:
        return QAccessible::Button;
    case Label::Kind::Link:
        return QAccessible::Link;
    case Label::Kind::Switch:
        return QAccessible::CheckBox;
    case Label::Kind::Text:
        break;
    }
    return QAccessible::StaticText;
}

QAccessibleInterface *labelFactory(const QString &, QObject *object)
{
    auto *label = qobject_cast<Label *>(object);
    if (label && label->kind() != Label::Kind::Text)
        return new LabelAccessible(label);
    return nullptr; // Qt's own interface for a plain label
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

QAccessible::State LabelAccessible::state() const
{
    QAccessible::State state = QAccessibleWidget::state();
    // The check box itself is the source of the checked state, so no copy has to be kept in step;
    // without one the base state stands.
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
        return label()->accessibleName().isEmpty() ? label()->text() : label()->accessibleName();
    case QAccessible::Description:
        return label()->description();
    default:
        return QAccessibleWidget::text(t);
    }
}

QStringList LabelAccessible::actionNames() const
{
    return {label()->kind() == Label::Kind::Switch ? toggleAction() : pressAction()};
}

void LabelAccessible::doAction(const QString &actionName)
{
    // A name this kind doesn't offer, or a hidden label, makes the request do nothing.
    if (actionNames().contains(actionName) && label()->isVisible())
        label()->click();
}

void LabelAccessible::installFactory()
{
    // The static initialiser runs once, so repeated calls don't register the factory again.
    static const bool installed = [] {
        QAccessible::installFactory(labelFactory);
        return true;
    }();
    Q_UNUSED(installed);
}
