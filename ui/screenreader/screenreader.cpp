// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Pralvix Studio
#include "screenreader.h"

#include "f_pralvix.h"
#include "labelaccessible.h"
#include "layouttables.h"
#include "valueboxaccessible.h"
#ifdef Q_OS_WASM
#include "webmirror.h"
#endif

#include <QAccessible>
#include <QAccessibleWidget>
#include <QCheckBox>

namespace {

// How a message reaches a screen reader, one route per build, so that none
// hears it twice. Qt 6.8 and later send announcements of their own: AT-SPI's
// announcement (Orca 45 and later speak it) and UI Automation's notification
// on Windows (NVDA, Narrator). Before 6.8, a hidden notification object that
// Orca speaks as it shows stands in.
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
constexpr bool kQtAnnounces = true;
void announceThroughQt(QObject *source, const QString &message)
{
    QAccessibleAnnouncementEvent event(source, message);
    event.setPoliteness(QAccessible::AnnouncementPoliteness::Polite);
    QAccessible::updateAccessibility(&event);
}
#else
constexpr bool kQtAnnounces = false;
void announceThroughQt(QObject *, const QString &) { }
#endif

// An object that says one message as it appears: AT-SPI's notification,
// which Orca speaks when it becomes showing, wherever the focus is. It has
// no size and takes no mouse input, so nothing of the window changes.
class Announcer : public QWidget
{
    Q_OBJECT

public:
    explicit Announcer(QWidget *parent)
        : QWidget(parent)
    {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setFocusPolicy(Qt::NoFocus);
        setGeometry(0, 0, 0, 0);
        hide();
    }
};

class AnnouncerAccessible : public QAccessibleWidget
{
public:
    explicit AnnouncerAccessible(QWidget *announcer)
        : QAccessibleWidget(announcer, QAccessible::Notification)
    {
    }
    QString text(QAccessible::Text t) const override
    {
        return t == QAccessible::Name ? widget()->accessibleName() : QString();
    }
};

// The window as a screen reader's frame (Qt makes a plain top-level widget a
// filler, which has no title to read). Its element at a point is the one the
// mouse would reach there, for screen readers that ask for it and for those
// (Orca) that take the first child holding the point: the children come
// top-most first, and what takes no mouse input after all the others. The
// drawing's outlines and lines are decoration, not there for a screen reader
// at all (a reader walking the tree met them as nameless groups).
class WindowAccessible : public QAccessibleWidget
{
public:
    explicit WindowAccessible(QWidget *window)
        : QAccessibleWidget(window, QAccessible::Window)
    {
    }
    int childCount() const override { return int(stacked().size()); }
    QAccessibleInterface *child(int index) const override
    {
        const QList<QWidget *> children = stacked();
        return index >= 0 && index < children.size()
            ? QAccessible::queryAccessibleInterface(children[index])
            : nullptr;
    }
    int indexOfChild(const QAccessibleInterface *child) const override
    {
        return child ? int(stacked().indexOf(qobject_cast<QWidget *>(child->object()))) : -1;
    }
    QAccessibleInterface *childAt(int x, int y) const override
    {
        QWidget *hit = widget()->childAt(widget()->mapFromGlobal(QPoint(x, y)));
        while (hit && hit->parentWidget() != widget())
            hit = hit->parentWidget();
        return hit ? QAccessible::queryAccessibleInterface(hit) : nullptr;
    }

private:
    QList<QWidget *> stacked() const
    {
        QList<QWidget *> reached;
        QList<QWidget *> passedThrough;
        const QObjectList &children = widget()->children(); // bottom-most first
        for (auto it = children.rbegin(); it != children.rend(); ++it) {
            auto *child = qobject_cast<QWidget *>(*it);
            if (!child || child->isWindow() || qobject_cast<ShapeOutline *>(child)
                || qobject_cast<LineItem *>(child))
                continue;
            (child->testAttribute(Qt::WA_TransparentForMouseEvents) ? passedThrough : reached)
                .append(child);
        }
        return reached + passedThrough;
    }
};

// Qt's own line-edit interface never returns from the word at the end of a
// text (QAccessibleTextInterface::textAtOffset, seen on Qt 6.4.2 and 6.8.2;
// no Qt report found), and Orca 43 then hears a value one character short:
// the value boxes answer text queries themselves. Make this false from the
// first Qt version that answers them, and ValueBoxAccessible can go.
constexpr bool kQtLineEditTextNeedsHelp = true;

QAccessibleInterface *factory(const QString &, QObject *object)
{
    if (auto *label = qobject_cast<Label *>(object))
        return label->kind() == Label::Kind::Text ? nullptr : new LabelAccessible(label);
    if (auto *box = qobject_cast<ValueBox *>(object))
        return kQtLineEditTextNeedsHelp ? new ValueBoxAccessible(box) : nullptr;
    if (auto *window = qobject_cast<f_Pralvix *>(object))
        return new WindowAccessible(window);
    if (auto *announcer = qobject_cast<Announcer *>(object))
        return new AnnouncerAccessible(announcer);
    return nullptr; // Qt's own interface
}

} // namespace

void ScreenReaderSupport::installFactory()
{
    static const bool installed = [] {
        QAccessible::installFactory(factory);
        return true;
    }();
    Q_UNUSED(installed);
}

ScreenReaderSupport::ScreenReaderSupport(f_Pralvix &window)
    : QObject(&window)
    , m_window(window)
    , m_announcer(kQtAnnounces ? nullptr : new Announcer(&window))
{
    installFactory();
    const Elements &ui = window.elements();
    for (int i = 0; i < kSlotCount; ++i) {
        nameValueBox(i);
        connect(ui.Check1[i], &QCheckBox::toggled, this, [this, i] {
            // The branch, a check box to a screen reader, changed its state.
            QAccessible::State changed;
            changed.checked = true;
            QAccessibleStateChangeEvent event(m_window.elements().Label3[i], changed);
            QAccessible::updateAccessibility(&event);
            nameValueBox(i);
            announceSwitch(i);
        });
    }
    // Every result is said, the same one again too: a user who presses
    // Enter twice wants to hear it twice.
    connect(&window, &f_Pralvix::computed, this, &ScreenReaderSupport::announce);
#ifdef Q_OS_WASM
    // A browser's screen reader reads the page, not Qt: the page gets a
    // mirror of the controls, which this layer alone knows how to make.
    new WebMirror(*this);
#endif
}

void ScreenReaderSupport::announce(const QString &message)
{
    if (kQtAnnounces) {
        announceThroughQt(&m_window, message);
    } else {
        // Hidden and shown again, so that the same message twice is said twice.
        m_announcer->hide();
        m_announcer->setAccessibleName(message);
        m_announcer->show();
    }
    Q_EMIT announced(message);
}

void ScreenReaderSupport::announceSwitch(int slot)
{
    const bool connected = m_window.elements().Check1[slot]->isChecked();
    announce(layout::slotName(slot)
             + (connected ? QStringLiteral(" 已接通") : QStringLiteral(" 已断开")));
}

// A value box whose branch is open says so when it gets the focus.
void ScreenReaderSupport::nameValueBox(int slot)
{
    const Elements &ui = m_window.elements();
    ui.Text1[slot]->setAccessibleName(ui.Check1[slot]->isChecked()
                                          ? layout::slotName(slot)
                                          : layout::slotName(slot) + QStringLiteral("（已断开）"));
}

#include "screenreader.moc"
