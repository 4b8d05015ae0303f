// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Pralvix Studio
#include "windowfixture.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QDesktopServices>
#include <QLineEdit>
#include <QTest>
#include <QUrl>

using namespace Qt::StringLiterals;

// What a screen reader gets of the window's label-controls through Qt's
// accessibility layer: roles, names, states and actions. (That changes are
// announced is seen over the real accessibility bus, in accessibility.py.)
class TestAccessible : public QObject
{
    Q_OBJECT

public Q_SLOTS:
    // QDesktopServices calls this by name through the meta-object system, so it has to stay a slot
    // with this exact signature. It only records the address, which lets the link rows look at
    // what would have been opened without a browser starting.
    void openUrl(const QUrl &url) { m_opened.append(url); }

protected:
    // Installed by init() on the notification object alone, which is why the cast to QWidget needs
    // no check. The name is read at the moment of the show, so a message set only after showing
    // would be recorded with the old name.
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Show)
            m_heard.append(static_cast<QWidget *>(watched)->accessibleName());
        // The base class lets the event through, so the watched object still shows as it would
        // without the filter.
        return QObject::eventFilter(watched, event);
    }

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();

    void roles_data();
    void roles();
    void switchesFollowTheirFlags();
    void switchesToggle_data();
    void switchesToggle();
    void actionsDoWhatAClickDoes_data();
    void actionsDoWhatAClickDoes();
    void valueText_data();
    void valueText();
    void everyTextQueryEnds_data();
    void everyTextQueryEnds();
    void editingFollowsTypingRules_data();
    void editingFollowsTypingRules();
    void openBranchesNameTheirBoxes();
    void changesAreAnnounced_data();
    void changesAreAnnounced();
    void windowIsAFrameWhosePointHitsTheTopElement_data();
    void windowIsAFrameWhosePointHitsTheTopElement();
    void treeFollowsTheReadingOrder();

private:
    QAccessibleInterface *interfaceOf(const QString &element);
    QAccessibleTextInterface *textOf(int slot, const QString &value);
    QString notification();
    QObject *notificationObject();
    QAccessibleActionInterface *actionsOf(const QString &element);

    WindowFixture m_fixture;
    QList<QUrl> m_opened;
    // Filled from the layer's announced signal, whichever route the build uses to reach the screen
    // reader. Repeats are kept, since the same result said twice counts as two announcements.
    QStringList m_said; // announced since the test began, in order
    QStringList m_heard; // each show of the notification object, with its name then
};

// Runs once before the first test. The handler catches https addresses only and stays in place for
// the whole run, while the window is opened anew for each test.
void TestAccessible::initTestCase()
{
    QDesktopServices::setUrlHandler(u"https"_s, this, "openUrl");
}

// Qt Test calls this before each test function and again before each of its data rows, so a row
// always meets a freshly opened window and empty records. A failed check here skips the test body.
void TestAccessible::init()
{
    m_fixture.open();
    m_opened.clear();
    m_said.clear();
    auto *layer = m_fixture.window().findChild<ScreenReaderSupport *>();
    QVERIFY(layer);
    // Only announcements made after this point are recorded; what the window said while opening is
    // not in the list.
    connect(layer, &ScreenReaderSupport::announced, this,
            [this](const QString &message) { m_said.append(message); });
    m_heard.clear();
    // Where the build says things through a notification object, what
    // Orca hears: each time it shows, with its name then.
    if (QObject *announcer = notificationObject())
        announcer->installEventFilter(this);
}

// Qt Test runs this after a failed row too, so a window left minimised, rolled up or closed by one
// row is not carried into the next.
void TestAccessible::cleanup()
{
    m_fixture.close();
}

// The window's notification object, where the build has one.
QObject *TestAccessible::notificationObject()
{
    // The search goes through the accessible children and not through findChild, so it finds the
    // object only if a screen reader could reach it as well. A hidden one counts here, because the
    // filter must be in place before the first show.
    QAccessibleInterface *window = QAccessible::queryAccessibleInterface(&m_fixture.window());
    for (int i = 0; i < window->childCount(); ++i) {
        if (QAccessibleInterface *child = window->child(i);
            child->role() == QAccessible::Notification)
            return child->object();
    }
    return nullptr;
}

// The window's notification object, where it has one, and what it says.
QString TestAccessible::notification()
{
    // Unlike notificationObject(), this skips an object that is hidden at the moment, since one
    // that is not showing is saying nothing.
    QAccessibleInterface *window = QAccessible::queryAccessibleInterface(&m_fixture.window());
    for (int i = 0; i < window->childCount(); ++i) {
        QAccessibleInterface *child = window->child(i);
        if (child->role() == QAccessible::Notification && !child->state().invisible)
            return child->text(QAccessible::Name);
    }
    // Empty both when the build has no notification object and when it has one that is hidden.
    // changesAreAnnounced() relies on the two cases looking alike.
    return {};
}

// Looks the widget up by object name, such as "Label3(0)" for the first branch. A name that
// matches nothing gives a null interface, so callers with a fixed name from a table check the
// result first. The interface belongs to Qt's accessibility cache and must not be deleted.
QAccessibleInterface *TestAccessible::interfaceOf(const QString &element)
{
    return QAccessible::queryAccessibleInterface(m_fixture.window().findChild<QWidget *>(element));
}

// Null means either that the element was not found or that it offers no actions; the caller's
// check fails the row in both cases.
QAccessibleActionInterface *TestAccessible::actionsOf(const QString &element)
{
    QAccessibleInterface *iface = interfaceOf(element);
    return iface ? iface->actionInterface() : nullptr;
}

// An empty action column means the element must offer nothing to press or toggle. The action names
// are taken from Qt's own functions, as the elements are expected to report exactly those
// identifiers.
void TestAccessible::roles_data()
{
    QTest::addColumn<QString>("element");
    QTest::addColumn<QAccessible::Role>("role");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("description");
    QTest::addColumn<QString>("action");
    const QString press = QAccessibleActionInterface::pressAction();
    const QString toggle = QAccessibleActionInterface::toggleAction();
    QTest::newRow("计算") << u"CAL"_s << QAccessible::Button << u"计算"_s
                          << u"计算选中的电阻并联后的阻值"_s << press;
    QTest::newRow("关闭") << u"Label11"_s << QAccessible::Button << u"关闭"_s << u"关闭程序"_s
                          << press;
    QTest::newRow("-") << u"Label9"_s << QAccessible::Button << u"-"_s << u"最小化窗口"_s << press;
    QTest::newRow("+") << u"Label1"_s << QAccessible::Button << u"+"_s << u"卷起或展开窗口"_s
                       << press;
    QTest::newRow("x") << u"Label10"_s << QAccessible::Button << u"x"_s << u"关闭程序"_s << press;
    QTest::newRow("comments link") << u"Label5"_s << QAccessible::Link
                                   << u"在QQ空间留下您的意见。"_s << u"访问作者主页"_s << press;
    QTest::newRow("Morvane link") << u"Label8"_s << QAccessible::Link << u"《Morvane》"_s
                                  << u"访问华军软件园:《Morvane》"_s << press;
    QTest::newRow("Quellit link") << u"Label14"_s << QAccessible::Link << u"《Quellit》"_s
                                  << u"访问华军软件园:《Quellit》"_s << press;
    QTest::newRow("branch R1") << u"Label3(0)"_s << QAccessible::CheckBox << u"R1"_s << QString()
                               << toggle;
    QTest::newRow("branch R5") << u"Label3(4)"_s << QAccessible::CheckBox << u"R5"_s << QString()
                               << toggle;
    // The address is shown as plain text and is not a link, so it must not be offered to a screen
    // reader as something to activate.
    QTest::newRow("e-mail line stays text")
        << u"Label6"_s << QAccessible::StaticText << u"E-mail:pralvix@example.com"_s << QString()
        << QString();
    QTest::newRow("status line is the status bar")
        << u"lblinfo"_s << QAccessible::StatusBar << u"状态："_s << QString() << QString();
}

// Compares the full list of action names, so an extra action fails a row just as a missing one
// does.
void TestAccessible::roles()
{
    QFETCH(QString, element);
    QFETCH(QAccessible::Role, role);
    QFETCH(QString, name);
    QFETCH(QString, description);
    QFETCH(QString, action);
    QAccessibleInterface *iface = interfaceOf(element);
    QVERIFY(iface);
    QCOMPARE(iface->role(), role);
    QCOMPARE(iface->text(QAccessible::Name), name);
    QCOMPARE(iface->text(QAccessible::Description), description);
    // Two strengths of "no action": the status bar must have no action interface at all, while
    // other plain text may have one as long as its list is empty.
    if (action.isEmpty() && role == QAccessible::StatusBar) {
        QVERIFY(!iface->actionInterface()); // nothing for UI Automation to offer Invoke on
    } else if (action.isEmpty()) {
        QVERIFY(!iface->actionInterface() || iface->actionInterface()->actionNames().isEmpty());
    } else {
        QVERIFY(iface->actionInterface());
        QCOMPARE(iface->actionInterface()->actionNames(), QStringList{action});
    }
}

// Label3[i] is the clickable label and Check1[i] the flag behind it, paired by index. The label
// must report itself as checkable and mirror the flag in the start-up state, where some branches
// are on and others off.
void TestAccessible::switchesFollowTheirFlags()
{
    const Elements &ui = m_fixture.ui();
    for (int i = 0; i < kSlotCount; ++i) {
        const QAccessible::State state = interfaceOf(ui.Label3[i]->objectName())->state();
        QVERIFY(state.checkable);
        // State members are bit-fields, so the value is turned into a bool to give QCOMPARE two
        // operands of the same type.
        QCOMPARE(bool(state.checked), ui.Check1[i]->isChecked());
    }
}

// Four ways to the same end. Each row must leave the flag, the accessible state and the formula
// line exactly as the others do.
void TestAccessible::switchesToggle_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("a click") << u"click"_s;
    QTest::newRow("Alt+3") << u"key"_s;
    QTest::newRow("the screen reader's toggle") << u"toggle"_s;
    // (UI Automation offers Invoke for every control with actions, and
    // presses with it.)
    QTest::newRow("a press, as Invoke") << u"press"_s;
}

// Uses R3 (index 2), which is off at start-up, so one activation must switch it in. With R1 and R2
// already on, the formula grows from "10// 100" to "10// 100// 2700".
void TestAccessible::switchesToggle()
{
    QFETCH(QString, how);
    Label *area = m_fixture.ui().Label3[2];
    QAccessibleInterface *iface = interfaceOf(area->objectName());
    QVERIFY(!iface->state().checked);

    // Mouse and key events are sent to the window's handle and not to the label, so they take the
    // same way through the window as a real user's. The two accessible actions bypass that and
    // call the label's interface directly.
    if (how == u"click")
        QTest::mouseClick(m_fixture.handle(), Qt::LeftButton, {}, centreOf(area));
    else if (how == u"key")
        QTest::keyClick(m_fixture.handle(), Qt::Key_3, Qt::AltModifier);
    else if (how == u"toggle")
        iface->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
    else
        iface->actionInterface()->doAction(QAccessibleActionInterface::pressAction());

    // The flag, the state and the line are checked apart, because a switch could change the flag
    // and still leave the screen reader or the formula with the old value.
    QVERIFY(m_fixture.ui().Check1[2]->isChecked());
    QVERIFY(iface->state().checked);
    QCOMPARE(m_fixture.ui().Label2->text(), u"10// 100// 2700"_s);
}

// The effect's first word picks the check and the rest is its argument: "result 9.09Ω" expects
// that text in the result box, "opens qzone" expects an address containing "qzone".
void TestAccessible::actionsDoWhatAClickDoes_data()
{
    QTest::addColumn<QString>("element");
    QTest::addColumn<QString>("effect");
    // R1 and R2 are connected at start-up: 10 × 100 / (10 + 100) = 9.0909, shown as 9.09Ω.
    QTest::newRow("计算 computes") << u"CAL"_s << u"result 9.09Ω"_s;
    QTest::newRow("+ rolls up") << u"Label1"_s << u"height 30"_s;
    QTest::newRow("- minimises") << u"Label9"_s << u"minimised"_s;
    QTest::newRow("x closes") << u"Label10"_s << u"closed"_s;
    QTest::newRow("关闭 closes") << u"Label11"_s << u"closed"_s;
    QTest::newRow("comments link opens its page") << u"Label5"_s << u"opens qzone"_s;
    QTest::newRow("Morvane link opens its page") << u"Label8"_s << u"opens Morvane"_s;
    QTest::newRow("Quellit link opens its page") << u"Label14"_s << u"opens Quellit"_s;
}

// Only the press goes through the accessibility layer; the outcome is read from the window itself,
// so an action that reports success and does nothing still fails.
void TestAccessible::actionsDoWhatAClickDoes()
{
    QFETCH(QString, element);
    QFETCH(QString, effect);
    f_Pralvix &window = m_fixture.window();
    QAccessibleActionInterface *actions = actionsOf(element);
    QVERIFY(actions);
    actions->doAction(QAccessibleActionInterface::pressAction());

    // mid(7) cuts off "result " with its blank. The result box takes the button's place, so one
    // must be showing and the other hidden.
    if (effect.startsWith(u"result ")) {
        QVERIFY(m_fixture.ui().Text2->isVisible());
        QCOMPARE(m_fixture.ui().Text2->text(), effect.mid(7));
        QVERIFY(m_fixture.ui().CAL->isHidden());
    } else if (effect == u"height 30") {
        QCOMPARE(window.height(), 30);
    } else if (effect == u"minimised") {
        QVERIFY(window.isMinimized());
    } else if (effect == u"closed") {
        QVERIFY(!window.isVisible());
    } else {
        // Exactly one address, so a press handled twice is caught too. mid(6) drops "opens ", and
        // the remaining word need only occur somewhere in the address.
        QCOMPARE(m_opened.size(), 1);
        QVERIFY2(m_opened.first().toString().contains(effect.mid(6)),
                 qPrintable(m_opened.first().toString()));
    }
}

// Puts the value into the box before asking for the interface, so the queries that follow see the
// new text. Going through setText() means no typing is simulated.
QAccessibleTextInterface *TestAccessible::textOf(int slot, const QString &value)
{
    m_fixture.ui().Text1[slot]->setText(value);
    QAccessibleInterface *iface = interfaceOf(m_fixture.ui().Text1[slot]->objectName());
    return iface ? iface->textInterface() : nullptr;
}

// Ranges are half-open: start 0 and end 7 cover the seven characters of "150,000". An empty text
// with -1 and -1 means there is no such piece, which differs from an empty piece at a real place.
void TestAccessible::valueText_data()
{
    // What a screen reader reads of a value by character, word and line; the
    // caret after End stands at the end of the text.
    QTest::addColumn<QString>("value");
    QTest::addColumn<int>("offset");
    QTest::addColumn<QAccessible::TextBoundaryType>("boundary");
    QTest::addColumn<QString>("which"); // at, before or after the offset
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("end");

    const auto word = QAccessible::WordBoundary;
    const auto character = QAccessible::CharBoundary;
    const auto line = QAccessible::LineBoundary;
    QTest::newRow("the line is the whole value")
        << u"150,000"_s << 0 << line << u"at"_s << u"150,000"_s << 0 << 7;
    QTest::newRow("the line at the end is the whole value")
        << u"150,000"_s << 7 << line << u"at"_s << u"150,000"_s << 0 << 7;
    QTest::newRow("a grouped number is one word")
        << u"150,000"_s << 3 << word << u"at"_s << u"150,000"_s << 0 << 7;
    QTest::newRow("the word at the end is the last word")
        << u"150,000"_s << 7 << word << u"at"_s << u"150,000"_s << 0 << 7;
    QTest::newRow("nothing after the last word")
        << u"150,000"_s << 7 << word << u"after"_s << QString() << -1 << -1;
    // In "4.7 ohm" the number covers 0 to 3, the blank 3 to 4 and the unit 4 to 7. The blank
    // counts as a word of its own, so the word before offset 4 is " " and not "4.7".
    QTest::newRow("the word before the unit")
        << u"4.7 ohm"_s << 4 << word << u"before"_s << u" "_s << 3 << 4;
    QTest::newRow("the unit word") << u"4.7 ohm"_s << 5 << word << u"at"_s << u"ohm"_s << 4 << 7;
    QTest::newRow("the word after the number")
        << u"4.7 ohm"_s << 1 << word << u"after"_s << u" "_s << 3 << 4;
    // Offset 7 is where the caret stands after the last character, so there is nothing at it,
    // while the line and word queries there still give the text that ends at it.
    QTest::newRow("no character at the end")
        << u"150,000"_s << 7 << character << u"at"_s << QString() << -1 << -1;
    QTest::newRow("the last character before the end")
        << u"150,000"_s << 7 << character << u"before"_s << u"0"_s << 6 << 7;
    // Each Chinese character is one position: 千 stands at 3 and 欧 at 4, so the character after
    // offset 3 covers 4 to 5.
    QTest::newRow("a Chinese unit's characters")
        << u"4.7千欧"_s << 3 << character << u"after"_s << u"欧"_s << 4 << 5;
    // Here the answer is 0 and 0 and not -1, since an empty box still has a line for the caret to
    // stand on.
    QTest::newRow("an empty value has an empty line")
        << QString() << 0 << line << u"at"_s << QString() << 0 << 0;
}

void TestAccessible::valueText()
{
    QFETCH(QString, value);
    QFETCH(int, offset);
    QFETCH(QAccessible::TextBoundaryType, boundary);
    QFETCH(QString, which);
    QFETCH(QString, text);
    QFETCH(int, start);
    QFETCH(int, end);

    // Slot 4 is the fifth branch's box, whose own start-up value is a grouped number.
    QAccessibleTextInterface *box = textOf(4, value);
    QVERIFY(box);
    // -2 is neither a valid offset nor the -1 that stands for "no such piece", so a query that
    // leaves the offsets unwritten shows up in the comparisons below.
    int gotStart = -2;
    int gotEnd = -2;
    const QString got = which == u"at" ? box->textAtOffset(offset, boundary, &gotStart, &gotEnd)
        : which == u"before"           ? box->textBeforeOffset(offset, boundary, &gotStart, &gotEnd)
                                       : box->textAfterOffset(offset, boundary, &gotStart, &gotEnd);
    QCOMPARE(got, text);
    QCOMPARE(gotStart, start);
    QCOMPARE(gotEnd, end);
}

// The values cover what a boundary search may stumble on: a comma inside a number, no text at all,
// several words, characters outside ASCII, sentence ends and a text made only of blanks.
void TestAccessible::everyTextQueryEnds_data()
{
    QTest::addColumn<QString>("value");
    QTest::newRow("grouped number") << u"150,000"_s;
    QTest::newRow("empty") << QString();
    QTest::newRow("words and a unit") << u"4.7 k ohm"_s;
    QTest::newRow("Chinese unit") << u"4.7千欧"_s;
    QTest::newRow("sentence marks") << u"a. b? c!"_s;
    QTest::newRow("blanks only") << u"   "_s;
}

void TestAccessible::everyTextQueryEnds()
{
    // Qt 6.4's own line-edit interface never returned from the word at the
    // end of "150,000": every query, at every offset, must end, and give a
    // piece of the value that lies where it says.
    QFETCH(QString, value);
    QAccessibleTextInterface *box = textOf(4, value);
    QVERIFY(box);
    const int length = int(value.size());
    QCOMPARE(box->characterCount(), length);
    // An end of -1 asks for everything up to the end of the text.
    QCOMPARE(box->text(0, -1), value);
    // Starts one before the text and stops one past its end, since a screen reader may hold an
    // offset from before an edit. For "150,000" that is -1 to 8, ten offsets, each with six
    // boundaries and three queries, 180 calls in all.
    for (int offset = -1; offset <= length + 1; ++offset) {
        for (const auto boundary :
             {QAccessible::CharBoundary, QAccessible::WordBoundary, QAccessible::SentenceBoundary,
              QAccessible::ParagraphBoundary, QAccessible::LineBoundary, QAccessible::NoBoundary}) {
            for (int which = 0; which < 3; ++which) {
                int start = -2;
                int end = -2;
                const QString got = which == 0 ? box->textAtOffset(offset, boundary, &start, &end)
                    : which == 1 ? box->textBeforeOffset(offset, boundary, &start, &end)
                                 : box->textAfterOffset(offset, boundary, &start, &end);
                // Names the failing call, since one data row runs through many of them.
                const QString where = u"offset %1, boundary %2, query %3"_s.arg(offset)
                                          .arg(int(boundary))
                                          .arg(which);
                // A negative start means no piece was found. The text must then be empty as well,
                // or the reader would speak something that has no place in the value.
                if (start < 0) {
                    QVERIFY2(got.isEmpty(), qPrintable(where));
                    continue;
                }
                QVERIFY2(start <= end && end <= length, qPrintable(where));
                // The returned text must be the very slice its offsets name, because a reader uses
                // them to move its caret and to go on from there.
                QCOMPARE(got, value.mid(start, end - start));
            }
        }
    }
}

// The start and end columns are used only by the edits that take them: insert reads start alone,
// and the whole-value rows read neither.
void TestAccessible::editingFollowsTypingRules_data()
{
    // R1 holds "10"; what a screen reader's edit leaves in the box. A text
    // longer than the box takes is refused whole, never cut, as typing it
    // would be; so is any edit of a read-only box. The result box, which the
    // user may type into, has no limit.
    QTest::addColumn<QString>("box");
    QTest::addColumn<bool>("readOnly");
    QTest::addColumn<QString>("edit");
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("end");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");
    const QString r1 = u"Text1(0)"_s;
    QTest::newRow("insert") << r1 << false << u"insert"_s << 2 << 2 << u"0"_s << u"100"_s;
    // The two characters already there and eleven more make thirteen, one over the limit of twelve
    // that the whole-value rows below mark out.
    QTest::newRow("insert past the limit")
        << r1 << false << u"insert"_s << 2 << 2 << u"0123456789x"_s << u"10"_s;
    QTest::newRow("replace") << r1 << false << u"replace"_s << 0 << 2 << u"4k7"_s << u"4k7"_s;
    QTest::newRow("delete") << r1 << false << u"delete"_s << 1 << 2 << QString() << u"1"_s;
    // The box holds two characters, so a range ending at 5 does not fit. The edit is dropped and
    // not shortened to what is there.
    QTest::newRow("out of range") << r1 << false << u"delete"_s << 1 << 5 << QString() << u"10"_s;
    QTest::newRow("whole value") << r1 << false << u"value"_s << 0 << 0 << u"2k2"_s << u"2k2"_s;
    QTest::newRow("whole value, twelve characters")
        << r1 << false << u"value"_s << 0 << 0 << u"123456789012"_s << u"123456789012"_s;
    QTest::newRow("whole value past the limit")
        << r1 << false << u"value"_s << 0 << 0 << u"1234567890123"_s << u"10"_s;
    QTest::newRow("whole value of a read-only box")
        << r1 << true << u"value"_s << 0 << 0 << u"2k2"_s << u"10"_s;
    // Fourteen characters, more than a value box would take, must arrive whole here.
    QTest::newRow("whole value of the result box") << u"Text2"_s << false << u"value"_s << 0 << 0
                                                   << u"1234567890123Ω"_s << u"1234567890123Ω"_s;
}

// Edits through the interface and then looks at both sides, the widget and the accessible value,
// which must agree whether the edit was taken or refused.
void TestAccessible::editingFollowsTypingRules()
{
    QFETCH(QString, box);
    QFETCH(bool, readOnly);
    QFETCH(QString, edit);
    QFETCH(int, start);
    QFETCH(int, end);
    QFETCH(QString, text);
    QFETCH(QString, expected);
    const Elements &ui = m_fixture.ui();
    // A calculation brings the result box into view in place of the button, so this row edits it
    // in the state in which a user meets it.
    if (box == u"Text2")
        QTest::mouseClick(m_fixture.handle(), Qt::LeftButton, {}, centreOf(ui.CAL));
    auto *target = m_fixture.window().findChild<QLineEdit *>(box);
    // Set on each row, before the edit, so the read-only row differs from its plain twin "whole
    // value" in this one respect.
    target->setReadOnly(readOnly);
    QAccessibleInterface *iface = interfaceOf(box);
    QAccessibleEditableTextInterface *editing = iface->editableTextInterface();
    QVERIFY(editing);
    if (edit == u"insert")
        editing->insertText(start, text);
    else if (edit == u"replace")
        editing->replaceText(start, end, text);
    else if (edit == u"delete")
        editing->deleteText(start, end);
    else
        iface->setText(QAccessible::Value, text);
    QCOMPARE(target->text(), expected);
    QCOMPARE(iface->text(QAccessible::Value), expected);
    // An accepted edit must reach the rest of the window as typing does: "4k7" in R1 gives "4k7//
    // 100", R2 being still connected. Rows that leave "10" are passed over, as nothing changed
    // there.
    if (target == ui.Text1[0] && expected != u"10") // the formula line follows
        QCOMPARE(ui.Label2->text(), expected + u"// 100"_s);
}

// A branch that is switched off says so in its box's name, so a user who lands in the box hears
// that its value does not count. The name must follow the flag in both directions, without the
// window being opened again.
void TestAccessible::openBranchesNameTheirBoxes()
{
    const Elements &ui = m_fixture.ui();
    // Asks for the name afresh on each call, so each comparison sees the flag as it stands after
    // the last change.
    const auto nameOf = [this](int slot) {
        return interfaceOf(m_fixture.ui().Text1[slot]->objectName())->text(QAccessible::Name);
    };
    QCOMPARE(nameOf(0), u"R1"_s);
    QCOMPARE(nameOf(2), u"R3（已断开）"_s);
    ui.Check1[2]->setChecked(true);
    QCOMPARE(nameOf(2), u"R3"_s);
    ui.Check1[0]->setChecked(false);
    QCOMPARE(nameOf(0), u"R1（已断开）"_s);
}

// The first column is a small script that changesAreAnnounced() takes apart; the second lists the
// messages in the order they must come.
void TestAccessible::changesAreAnnounced_data()
{
    // Each change is said once; each computation is, the same result again
    // too. A failure is said by its error box, not announced.
    QTest::addColumn<QString>("change");
    QTest::addColumn<QStringList>("said");
    QTest::newRow("R3 switched in") << u"click R3"_s << QStringList{u"R3 已接通"_s};
    QTest::newRow("R1 switched out") << u"click R1"_s << QStringList{u"R1 已断开"_s};
    QTest::newRow("Alt+3") << u"Alt+3"_s << QStringList{u"R3 已接通"_s};
    QTest::newRow("a result") << u"compute"_s << QStringList{u"9.09Ω"_s};
    QTest::newRow("Enter twice") << u"Enter, Enter"_s << QStringList{u"9.09Ω"_s, u"9.09Ω"_s};
    // With R2 at 4k7 the result is 10 × 4700 / 4710 = 9.979, shown as 9.98Ω. Setting the text must
    // add no message between the two results.
    QTest::newRow("a new value, Enter again")
        << u"Enter, 4k7, Enter"_s << QStringList{u"9.09Ω"_s, u"9.98Ω"_s};
    // Three messages: one for each branch as it is switched off, then the result of a circuit with
    // no branch left.
    QTest::newRow("an open circuit")
        << u"open all, compute"_s
        << QStringList{u"R1 已断开"_s, u"R2 已断开"_s, u"无穷大（开路）"_s};
    QTest::newRow("zero") << u"zero, compute"_s << QStringList{u"电阻为零。"_s};
    QTest::newRow("typing alone") << u"type"_s << QStringList{};
}

// Carries out the change, then compares the whole list, so a message too many, one missing or two
// in the wrong order all fail.
void TestAccessible::changesAreAnnounced()
{
    QFETCH(QString, change);
    QFETCH(QStringList, said);
    const Elements &ui = m_fixture.ui();
    QVERIFY(m_said.isEmpty()); // nothing at start-up but the focus
    // Enter goes to R2's box and not to the button, so the computation is started from the
    // keyboard while a value is being edited.
    const auto enter = [&] { QTest::keyClick(ui.Text1[1], Qt::Key_Return); };
    if (change == u"click R3") {
        QTest::mouseClick(m_fixture.handle(), Qt::LeftButton, {}, centreOf(ui.Label3[2]));
    } else if (change == u"click R1") {
        QTest::mouseClick(m_fixture.handle(), Qt::LeftButton, {}, centreOf(ui.Label3[0]));
    } else if (change == u"Alt+3") {
        QTest::keyClick(ui.Text1[0], Qt::Key_3, Qt::AltModifier);
    } else if (change == u"Enter, Enter") {
        enter();
        enter();
    } else if (change == u"Enter, 4k7, Enter") {
        enter();
        ui.Text1[1]->setText(u"4k7"_s);
        enter();
    } else if (change == u"type") {
        QTest::keyClicks(ui.Text1[0], u"0"_s);
    } else {
        // The remaining scripts all end with a click on 计算. "open all" and "zero" prepare the
        // circuit first, and plain "compute" takes the start-up values as they are.
        if (change.startsWith(u"open all")) {
            ui.Check1[0]->setChecked(false);
            ui.Check1[1]->setChecked(false);
        } else if (change.startsWith(u"zero")) {
            ui.Text1[0]->setText(u"0"_s);
        }
        QTest::mouseClick(m_fixture.handle(), Qt::LeftButton, {}, centreOf(ui.CAL));
    }
    QCOMPARE(m_said, said);
    // Shown anew for each one (shown while shown, it says nothing more).
    if (notificationObject())
        QCOMPARE(m_heard, said);
    // One route a build: Qt's own announcements from 6.8 on, else the
    // notification object that Orca speaks as it shows.
    QCOMPARE(notification(),
             QT_VERSION >= QT_VERSION_CHECK(6, 8, 0) || said.isEmpty() ? QString() : said.last());
}

// Each element is named by its object name and probed at its centre, where hit-testing has to
// choose between it and whatever lies beneath.
void TestAccessible::windowIsAFrameWhosePointHitsTheTopElement_data()
{
    // An element whose centre lies over others (the drawing, the outlines):
    // the one a mouse there reaches is the element itself.
    QTest::addColumn<QString>("element");
    QTest::newRow("a branch over the drawing") << u"Label3(2)"_s;
    QTest::newRow("计算 over the drawing's edge") << u"CAL"_s;
    QTest::newRow("关闭 inside the outline") << u"Label11"_s;
    QTest::newRow("a value box") << u"Text1(0)"_s;
    QTest::newRow("a link") << u"Label8"_s;
}

// Asks the same question in two ways, by childAt() and by walking the children in order, because
// screen readers differ in which they use. Both must end at the same element.
void TestAccessible::windowIsAFrameWhosePointHitsTheTopElement()
{
    QFETCH(QString, element);
    f_Pralvix &window = m_fixture.window();
    QAccessibleInterface *frame = QAccessible::queryAccessibleInterface(&window);
    QCOMPARE(frame->role(), QAccessible::Window);
    QCOMPARE(frame->text(QAccessible::Name), window.windowTitle());

    auto *target = window.findChild<QWidget *>(element);
    // Accessible rectangles and childAt() work in screen coordinates, so the centre is mapped from
    // the window to the screen first.
    const QPoint point = window.mapToGlobal(centreOf(target));
    QAccessibleInterface *hit = frame->childAt(point.x(), point.y());
    QVERIFY(hit);
    QCOMPARE(hit->object()->objectName(), element);

    // A screen reader that takes the first child holding the point (Orca)
    // meets the same element.
    QAccessibleInterface *first = nullptr;
    // Stops at the first visible child whose rectangle holds the point. This is what makes the
    // order of the children matter: a drawing listed before a branch label would be found in its
    // place.
    for (int i = 0; i < frame->childCount() && !first; ++i) {
        QAccessibleInterface *child = frame->child(i);
        if (!child->state().invisible && child->rect().contains(point))
            first = child;
    }
    QVERIFY(first);
    QCOMPARE(first->object()->objectName(), element);
    QCOMPARE(frame->indexOfChild(first), frame->indexOfChild(hit));
}

// A reader walking the window's tree meets it as a sighted user reads it, as
// Tab and the web page go: the title strip's buttons, each branch with
// its box, the formula, the result and 计算, the status line, the footer,
// 关闭. Nothing a user cannot see or reach is there, and nothing they can is
// left out (it would be read nowhere).
void TestAccessible::treeFollowsTheReadingOrder()
{
    f_Pralvix &window = m_fixture.window();
    QAccessibleInterface *frame = QAccessible::queryAccessibleInterface(&window);
    QStringList read;
    for (int i = 0; i < frame->childCount(); ++i) {
        QAccessibleInterface *child = frame->child(i);
        QVERIFY(child);
        // child() and indexOfChild() must be each other's inverse, or a reader stepping to the
        // next sibling from an element would jump or get stuck.
        QCOMPARE(frame->indexOfChild(child), i);
        if (child->role() != QAccessible::Notification) // (the announcer before Qt 6.8)
            read.append(child->object()->objectName());
    }
    // The order is part of the check. A new control the user can see has to be entered here at its
    // place in the reading order, or the comparison fails.
    const QStringList expected = {
        u"Label9"_s,    u"Label1"_s,    u"Label10"_s,   u"Label3(0)"_s, u"Text1(0)"_s,
        u"Label3(1)"_s, u"Text1(1)"_s,  u"Label3(2)"_s, u"Text1(2)"_s,  u"Label3(3)"_s,
        u"Text1(3)"_s,  u"Label3(4)"_s, u"Text1(4)"_s,  u"Label2"_s,    u"Text2"_s,
        u"CAL"_s,       u"lblinfo"_s,   u"Label4"_s,    u"Label5"_s,    u"Label6"_s,
        u"Label7"_s,    u"Label15"_s,   u"Label8"_s,    u"Label14"_s,   u"Label11"_s,
    };
    QCOMPARE(read, expected);

    // What is shown and not read: the drawing and its outlines and lines, and
    // the title strip's caption, which is the window's own name.
    const Elements &ui = window.elements();
    QCOMPARE(frame->text(QAccessible::Name), ui.Label12->text());
    // Covers the other direction: the list above shows that the right elements are read, and this
    // loop that no other visible one is left out. Only direct children are looked at, so the inner
    // parts of a control are not asked for.
    for (QWidget *child : window.findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
        if (!child->isVisible() || read.contains(child->objectName()))
            continue;
        // A visible widget may stay unread only if it is one of these four kinds. The message
        // names the first that is not.
        QVERIFY2(child == ui.Image1 || child == ui.Label12 || qobject_cast<ShapeOutline *>(child)
                     || qobject_cast<LineItem *>(child),
                 qPrintable(child->objectName() + u" is shown but not read"_s));
    }
}

// Starts a full application object, which the window and its widgets need. The moc include after
// it is required because the class with Q_OBJECT is declared in this source file.
QTEST_MAIN(TestAccessible)
#include "tst_accessible.moc"
