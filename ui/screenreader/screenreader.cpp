// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Pralvix Studio
#include "screenreader.h"

#include "f_pralvix.h"
#include "labelaccessible.h"
#include "layouttables.h"
#include "readingorder.h"
#include "valueboxaccessible.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QCheckBox>

#include <algorithm>
#include <utility>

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
// filler, which has no title to read). Its children come in the order a
// sighted user reads the window (readingorder.cpp, which Tab follows too), so
// that a reader walking the tree meets it top to bottom. Not there at all:
// the drawing with its outlines and lines (decoration: a reader met them as
// nameless groups), the branches' hidden flags (each branch is its own check
// box) and the title strip's caption, which is the window's own name. Its
// element at a point is the one the mouse would reach there.
class WindowAccessible : public QAccessibleWidget
{
public:
    explicit WindowAccessible(QWidget *window)
        : QAccessibleWidget(window, QAccessible::Window)
    {
    }
    int childCount() const override { return int(readable().size()); }
    QAccessibleInterface *child(int index) const override
    {
        const QList<QWidget *> children = readable();
        return index >= 0 && index < children.size()
            ? QAccessible::queryAccessibleInterface(children[index])
            : nullptr;
    }
    int indexOfChild(const QAccessibleInterface *child) const override
    {
        return child ? int(readable().indexOf(qobject_cast<QWidget *>(child->object()))) : -1;
    }
    QAccessibleInterface *childAt(int x, int y) const override
    {
        QWidget *hit = widget()->childAt(widget()->mapFromGlobal(QPoint(x, y)));
        while (hit && hit->parentWidget() != widget())
            hit = hit->parentWidget();
        return hit && isReadable(hit) ? QAccessible::queryAccessibleInterface(hit) : nullptr;
    }

private:
    bool isReadable(const QWidget *child) const
    {
        if (qobject_cast<const Announcer *>(child))
            return true; // where Qt has no announcements of its own
        const auto *window = static_cast<const f_Pralvix *>(widget());
        return readingorder::rank(child) >= 0 && child != window->elements().Label12;
    }
    QList<QWidget *> readable() const
    {
        // Each child's place looked up once (a reader asks for every child
        // in turn, and each answer sorts them all).
        QList<std::pair<unsigned, QWidget *>> ranked;
        for (QObject *object : widget()->children()) {
            auto *child = qobject_cast<QWidget *>(object);
            if (child && !child->isWindow() && isReadable(child))
                // The announcer, which has no place (-1), goes last.
                ranked.append({unsigned(readingorder::rank(child)), child});
        }
        std::stable_sort(ranked.begin(), ranked.end(),
                         [](const auto &a, const auto &b) { return a.first < b.first; });
        QList<QWidget *> children;
        for (const auto &entry : ranked)
            children.append(entry.second);
        return children;
    }
};

// Qt raises a check box's own state change whenever it is switched
// (QAbstractButton::setChecked), so each switch of a branch was heard twice:
// from the branch, and from its flag, a hidden check box without a name that
// is not in the tree. The flags' events stop here; every other goes on to the
// platform's bridge (AT-SPI, UI Automation) or to a handler installed before.
QAccessible::UpdateHandler earlierHandler = nullptr;

bool isHiddenFlag(const QObject *object)
{
    const auto *box = qobject_cast<const QCheckBox *>(object);
    return box && box->isHidden() && qobject_cast<const f_Pralvix *>(box->parentWidget());
}

void passOnAllButHiddenFlags(QAccessibleEvent *event)
{
    if (isHiddenFlag(event->object()))
        return;
    // Qt offers no public way to the platform's bridge but through
    // updateAccessibility, which calls it where no handler is installed.
    const QAccessible::UpdateHandler self = QAccessible::installUpdateHandler(earlierHandler);
    QAccessible::updateAccessibility(event);
    QAccessible::installUpdateHandler(self);
}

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
        earlierHandler = QAccessible::installUpdateHandler(passOnAllButHiddenFlags);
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
             + QString::fromUtf16(connected ? spoken::kConnected : spoken::kOpened));
}

// A value box whose branch is open says so when it gets the focus.
void ScreenReaderSupport::nameValueBox(int slot)
{
    const Elements &ui = m_window.elements();
    ui.Text1[slot]->setAccessibleName(ui.Check1[slot]->isChecked() ? layout::slotName(slot)
                                                                   : layout::slotName(slot)
                                              + QString::fromUtf16(spoken::kOpenBox));
}

#include "screenreader.moc"
