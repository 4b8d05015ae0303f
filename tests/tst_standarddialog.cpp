// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Pralvix Studio
#include "standardsetsmodel.h"
#include "standardvaluesdialog.h"
#include "windowfixture.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTest>
#include <QTreeView>

using namespace Qt::StringLiterals;

// "选配标准电阻…": opened from the window, its answers, and what choosing
// one does to the five branches.
class TestStandardDialog : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init()
    {
        m_fixture.open();
        m_fixture.expectModalDialog();
    }
    // The dialog is found through the window, so it has to be deleted while the window is still
    // open. If a test has closed it already, dialog() gives nullptr and the delete does nothing.
    void cleanup()
    {
        delete dialog();
        m_fixture.close();
    }

    void f2OpensItWithTheShownResult();
    void valueBoxMenuOffersIt();
    void eachRowIsWhatTheResultBoxShows();
    void typedValuesAreExact_data();
    void typedValuesAreExact();
    void badInputIsToldBesideItsField_data();
    void badInputIsToldBesideItsField();
    void choosingFillsTheBranches();
    void undoGivesTheSlotsBack();
    void ownEditKeepsUndoForTheBox();
    void theWayBack_data();
    void theWayBack();
    void f2TakesNoHiddenResult();
    void myStock();

private:
    // Looked up at every call and not stored, because the dialog goes away when a set is chosen or
    // it is rejected. nullptr therefore means "closed", which the tests wait for.
    StandardValuesDialog *dialog()
    {
        return m_fixture.window().findChild<StandardValuesDialog *>();
    }
    // Gives nullptr if F2 brought up nothing or the dialog did not reach the screen, so callers
    // check the pointer before using it.
    StandardValuesDialog *openDialog()
    {
        QTest::keyClick(&m_fixture.window(), Qt::Key_F2);
        StandardValuesDialog *opened = dialog();
        return opened && QTest::qWaitForWindowExposed(opened) ? opened : nullptr;
    }
    // The shown texts of one result. As the tests read them, the columns are: 0 the number of
    // values, 1 the set, 2 what the result box would show, 3 the deviation, 4 the span the
    // tolerance allows. An index past the last row gives an empty list, so check rowCount() before
    // taking an element.
    QStringList row(int index)
    {
        QStringList texts;
        const QAbstractItemModel *model = dialog()->results()->model();
        for (int column = 0; index < model->rowCount() && column < model->columnCount(); ++column)
            texts << model->index(index, column).data().toString();
        return texts;
    }
    int rowCount() { return dialog()->results()->model()->rowCount(); }
    // The values one by one, as useStandardSet() takes them, where column 1 has them joined as in
    // "3.36k // 28k".
    QStringList setTexts(int index) { return dialog()->sets()->texts(index); }
    // The answer to the fields as they now stand: the search starts once
    // typing pauses, off the window's thread.
    bool answer()
    {
        // The spy hears only signals sent after this line, so call this straight after the last
        // edit, with no event loop run in between. If the answer had already come, the wait would
        // last the full ten seconds and give false.
        QSignalSpy answered(dialog(), &StandardValuesDialog::answered);
        return answered.wait(10000);
    }
    ResistorSlots slotsNow() { return m_fixture.window().currentSlots(); }
    // Found by its caption, so a change of that text makes this return nullptr.
    QPushButton *useButton()
    {
        for (QPushButton *button : dialog()->findChildren<QPushButton *>()) {
            if (button->text() == u"填入"_s)
                return button;
        }
        return nullptr;
    }

    WindowFixture m_fixture;
};

// Lets whole sets of slots be compared with ==. The texts must match to the character: "4.7k" and
// "4700" are different here, which is what a test of undo needs.
static bool operator==(const ResistorSlot &a, const ResistorSlot &b)
{
    return a.connected == b.connected && a.text == b.text;
}

void TestStandardDialog::f2OpensItWithTheShownResult()
{
    QTest::mouseClick(m_fixture.ui().CAL, Qt::LeftButton);
    QCOMPARE(m_fixture.ui().Text2->text(), u"9.09Ω"_s);
    StandardValuesDialog *opened = openDialog();
    QVERIFY(opened);
    QVERIFY(opened->isModal());
    QCOMPARE(opened->targetField()->text(), u"9.09Ω"_s);
    QCOMPARE(opened->seriesField()->currentText(), u"E24"_s);
    QCOMPARE(opened->countField()->value(), 5);
    // No field has been edited: opening the dialog with a target already in it starts the search
    // by itself.
    QVERIFY(answer());
    QCOMPARE(rowCount(), 5);
    // F2 again opens no second one.
    QTest::keyClick(&m_fixture.window(), Qt::Key_F2);
    QCOMPARE(m_fixture.window().findChildren<StandardValuesDialog *>().size(), 1);
}

void TestStandardDialog::valueBoxMenuOffersIt()
{
    // The window's action sits in every value box's menu and the result box's.
    QAction *action = m_fixture.window().standardValuesAction();
    QCOMPARE(action->text(), u"选配标准电阻…"_s);
    QCOMPARE(action->shortcut(), QKeySequence(Qt::Key_F2));
    for (QWidget *box : {static_cast<QWidget *>(m_fixture.ui().Text1[0]),
                         static_cast<QWidget *>(m_fixture.ui().Text1[4]),
                         static_cast<QWidget *>(m_fixture.ui().Text2)}) {
        QVERIFY(box->actions().contains(action));
    }
    // The dialog is looked up as soon as trigger() returns, so the action must open it without
    // waiting for it to be closed.
    action->trigger();
    QVERIFY(dialog());
}

// Checks the dialog's arithmetic against the window's own: each row's set is filled into the
// branches and calculated there, and the result box must show the text the row promised.
void TestStandardDialog::eachRowIsWhatTheResultBoxShows()
{
    const StandardValuesDialog *opened = openDialog();
    QVERIFY(opened);
    opened->targetField()->setText(u"3k"_s);
    opened->seriesField()->setCurrentIndex(opened->seriesField()->findText(u"E192"_s));
    QVERIFY(answer());
    QCOMPARE(rowCount(), 2);
    for (int index = 0; index < rowCount(); ++index) {
        const QStringList shown = row(index);
        const QStringList texts = setTexts(index);
        QCOMPARE(u"%1 个"_s.arg(texts.size()), shown[0]);
        // Goes past the dialog's button, which leaves the dialog open for the next row.
        m_fixture.window().useStandardSet(texts);
        QTest::mouseClick(m_fixture.ui().CAL, Qt::LeftButton);
        QCOMPARE(m_fixture.ui().Text2->text(), shown[2]);
    }
    // One value of E192 is a third of a percent off; two make it exactly,
    // and no row of more values follows.
    QCOMPARE(row(0)[1], u"3.01k"_s);
    // 3.01k is 0.01k above 3k, and 0.01 / 3 is 0.33 %.
    QCOMPARE(row(0)[3], u"+0.33%"_s);
    // 3.01k less and plus 0.5 % is 2.995k and 3.025k, shown with three digits.
    QCOMPARE(row(0)[4], u"2.99k – 3.03kΩ"_s); // its ±0.5 %
    // 3.36 × 28 / (3.36 + 28) = 94.08 / 31.36, which is exactly 3.
    QCOMPARE(row(1)[1], u"3.36k // 28k"_s);
    QCOMPARE(row(1)[3], u"0%，已精确"_s);
}

void TestStandardDialog::typedValuesAreExact_data()
{
    // Each field is read as typed, in double precision: a standard value
    // typed is the series' own, a range's ends belong to it, and a stock's
    // values come back with their digits.
    QTest::addColumn<QString>("target");
    QTest::addColumn<QString>("series");
    QTest::addColumn<QString>("stock");
    // A null string in both range columns means that the range fields are left as the dialog has
    // them.
    QTest::addColumn<QString>("lowest");
    QTest::addColumn<QString>("highest");
    QTest::addColumn<QString>("best"); // the set of one
    QTest::addColumn<QString>("deviation");
    const QString kExact = u"0%，已精确"_s; // and no row of more values after it

    QTest::newRow("target at the range's top end")
        << u"4.7"_s << u"E24"_s << QString() << u"1"_s << u"4.7"_s << u"4.7"_s << kExact;
    QTest::newRow("target at the range's bottom end")
        << u"1"_s << u"E24"_s << QString() << u"1"_s << u"4.7"_s << u"1"_s << kExact;
    QTest::newRow("0.33 itself") << u"0.33"_s << u"E24"_s << QString() << u"0.1"_s << u"10M"_s
                                 << u"0.33"_s << kExact;
    // With both ends at 4.7k that is the only value left, and (4.7 - 5) / 5 is -6 %.
    QTest::newRow("a range whose ends are equal")
        << u"5k"_s << u"E12"_s << QString() << u"4.7k"_s << u"4.7k"_s << u"4.7k"_s << u"-6.00%"_s;
    QTest::newRow("a stock typed with many digits")
        << u"35.7143"_s << u"我的库存"_s << u"35.7143 2.55754"_s << QString() << QString()
        << u"35.7143"_s << kExact;
    QTest::newRow("a stock separated by 、")
        << u"2.55754"_s << u"我的库存"_s << u"35.7143、2.55754"_s << QString() << QString()
        << u"2.55754"_s << kExact;
    // The set repeats the user's own spelling, 4k7, although the target was typed as 4.7k.
    QTest::newRow("a stock value in the RKM code") << u"4.7k"_s << u"我的库存"_s << u"4k7 10k"_s
                                                   << QString() << QString() << u"4k7"_s << kExact;
    // The E3 neighbours of 15 are 10 and 22. In ohms 10 is closer, 5 away against 7; by ratio it
    // would be 22, 1.47 against 1.5. The row pins the choice by ohms, and (10 - 15) / 15 is -33.33
    // %.
    QTest::newRow("E3: the closer value in ohms")
        << u"15"_s << u"E3"_s << QString() << u"1"_s << u"10M"_s << u"10"_s << u"-33.33%"_s;
    QTest::newRow("a stock value as typed") << u"1234"_s << u"我的库存"_s << u"1234 10k"_s
                                            << QString() << QString() << u"1234"_s << kExact;
}

void TestStandardDialog::typedValuesAreExact()
{
    QFETCH(QString, target);
    QFETCH(QString, series);
    QFETCH(QString, stock);
    QFETCH(QString, lowest);
    QFETCH(QString, highest);
    QFETCH(QString, best);
    QFETCH(QString, deviation);

    StandardValuesDialog *opened = openDialog();
    QVERIFY(opened);
    opened->seriesField()->setCurrentIndex(opened->seriesField()->findText(series));
    opened->stockField()->setText(stock);
    // isNull() and not isEmpty(), so that a row could still ask for an empty range field by giving
    // u""_s.
    if (!lowest.isNull()) {
        opened->lowestField()->setText(lowest);
        opened->highestField()->setText(highest);
    }
    opened->targetField()->setText(target);
    QVERIFY(answer());
    // Must come before row(0), whose list would be empty without a result.
    QVERIFY(rowCount() > 0);
    QCOMPARE(row(0)[1], best);
    QCOMPARE(row(0)[3], deviation);
    if (deviation == u"0%，已精确"_s)
        QCOMPARE(rowCount(), 1); // no more values after an exact set
    QVERIFY(useButton()->isEnabled());
}

// The message column is the complete text of the label, not a part of it, so a change of wording
// has to be made here too.
void TestStandardDialog::badInputIsToldBesideItsField_data()
{
    QTest::addColumn<QString>("target");
    QTest::addColumn<QString>("series");
    QTest::addColumn<QString>("stock");
    QTest::addColumn<QString>("lowest");
    QTest::addColumn<QString>("highest");
    QTest::addColumn<QString>("message");

    QTest::newRow("target no number")
        << u"abc"_s << u"E24"_s << QString() << u"1"_s << u"10M"_s << u"“abc”不是阻值"_s;
    QTest::newRow("target zero") << u"0"_s << u"E24"_s << QString() << u"1"_s << u"10M"_s
                                 << u"阻值须大于零"_s;
    QTest::newRow("target negative")
        << u"-5k"_s << u"E24"_s << QString() << u"1"_s << u"10M"_s << u"阻值须大于零"_s;
    // Two blanks hold no value and count as an empty stock.
    QTest::newRow("empty stock") << u"3k"_s << u"我的库存"_s << u"  "_s << u"1"_s << u"10M"_s
                                 << u"请输入您有的阻值，以空格分开"_s;
    // The two readable values do not save the entry; the message names the word that could not be
    // read.
    QTest::newRow("unreadable stock")
        << u"3k"_s << u"我的库存"_s << u"10 4k7 x9"_s << u"1"_s << u"10M"_s << u"“x9”不是阻值"_s;
    QTest::newRow("range upside down")
        << u"3k"_s << u"E12"_s << QString() << u"10k"_s << u"1k"_s << u"下限大于上限"_s;
    // Two fields make up the range, so the message starts by saying which end is meant, here the
    // upper one.
    QTest::newRow("range no number")
        << u"3k"_s << u"E12"_s << QString() << u"1"_s << u"lots"_s << u"上限：“lots”不是阻值"_s;
    // The E3 values around this range are 4.7k and 10k, so nothing lies from 5k to 9k.
    QTest::newRow("range holds no value")
        << u"3k"_s << u"E3"_s << QString() << u"5k"_s << u"9k"_s << u"此范围内没有 E3 的阻值"_s;
}

void TestStandardDialog::badInputIsToldBesideItsField()
{
    QFETCH(QString, target);
    QFETCH(QString, series);
    QFETCH(QString, stock);
    QFETCH(QString, lowest);
    QFETCH(QString, highest);
    QFETCH(QString, message);

    // Kept to show at the end that neither the bad input nor Enter has touched the branches.
    const ResistorSlots before = slotsNow();
    StandardValuesDialog *opened = openDialog();
    QVERIFY(opened);
    opened->seriesField()->setCurrentIndex(opened->seriesField()->findText(series));
    opened->stockField()->setText(stock);
    opened->lowestField()->setText(lowest);
    opened->highestField()->setText(highest);
    opened->targetField()->setText(target);

    QStringList shown;
    // There is no wait before this: the message has to stand there as soon as the fields are set,
    // without a search. Labels with a buddy are the captions of fields and are left out.
    for (const QLabel *label : opened->findChildren<QLabel *>()) {
        if (!label->text().isEmpty() && !label->buddy())
            shown << label->text();
    }
    QVERIFY2(shown.contains(message), qPrintable(shown.join(u" | "_s)));
    // and read with its field, as a screen reader says it there
    const QStringList described = {opened->targetField()->accessibleDescription(),
                                   opened->stockField()->accessibleDescription(),
                                   opened->lowestField()->accessibleDescription()};
    // The highest field is not among these, so a message about either end of the range is expected
    // in the description of the lowest.
    QVERIFY2(described.contains(message), qPrintable(described.join(u" | "_s)));
    QCOMPARE(rowCount(), 0);
    QVERIFY(useButton());
    QVERIFY(!useButton()->isEnabled()); // so that Enter presses nothing
    QTest::keyClick(opened->targetField(), Qt::Key_Return); // nothing to fill in
    QTest::qWait(200); // a default button clicks a moment after the key
    QVERIFY(opened->isVisible());
    QVERIFY(slotsNow() == before);
}

void TestStandardDialog::choosingFillsTheBranches()
{
    StandardValuesDialog *opened = openDialog();
    QVERIFY(opened);
    opened->targetField()->setText(u"1.37k"_s);
    opened->seriesField()->setCurrentIndex(opened->seriesField()->findText(u"E12"_s));
    opened->countField()->setValue(3);
    QVERIFY(answer());
    QCOMPARE(rowCount(), 3);
    // The set of three, though R3 is switched out: it is switched in.
    const QStringList texts = setTexts(2);
    opened->results()->setCurrentIndex(opened->results()->model()->index(2, 0));
    QTest::keyClick(opened->results(), Qt::Key_Return);

    // Retried, since the dialog may disappear only once the event loop has run.
    QTRY_VERIFY(!dialog());
    const Elements &ui = m_fixture.ui();
    QCOMPARE(texts.size(), 3);
    for (int i = 0; i < 3; ++i) {
        QCOMPARE(ui.Text1[i]->text(), texts[i]);
        QVERIFY(ui.Check1[i]->isChecked());
        QVERIFY(ui.Text1[i]->isVisible());
    }
    QVERIFY(!ui.Check1[3]->isChecked());
    QVERIFY(!ui.Check1[4]->isChecked());
    QCOMPARE(ui.Text1[4]->text(), u"150,000"_s); // kept
    // Blanks are removed, so the test holds the values and their order but not the spacing of the
    // formula.
    QCOMPARE(QString(ui.Label2->text()).remove(u' '), texts.join(u"//"_s)); // the formula line

    // Enter in a field takes the best set, of the most values.
    m_fixture.window().standardValuesAction()->trigger();
    opened = dialog();
    QVERIFY(opened);
    opened->targetField()->setText(u"1.37k"_s);
    QVERIFY(answer());
    // The last row has the most values. The number is not set this time and five come, so the
    // three asked for before was not carried over to the new dialog.
    const QStringList best = setTexts(rowCount() - 1);
    QCOMPARE(best.size(), 5);
    QTest::keyClick(opened->targetField(), Qt::Key_Return);
    QTRY_VERIFY(!dialog());
    QCOMPARE(QString::fromStdString(m_fixture.window().currentSlots()[4].text), best[4]);

    // A set of one switches R2 out; its value stays, hidden.
    m_fixture.window().useStandardSet({u"3.3k"_s});
    QVERIFY(!ui.Check1[1]->isChecked());
    QVERIFY(ui.Text1[1]->isHidden());
    QCOMPARE(ui.Text1[1]->text(), best[1]);
    QCOMPARE(QString(ui.Label2->text()).remove(u' '), u"3.3k"_s);
}

void TestStandardDialog::undoGivesTheSlotsBack()
{
    const ResistorSlots before = slotsNow();
    m_fixture.window().useStandardSet({u"4.7k"_s, u"6.8k"_s, u"10k"_s});
    // Makes sure the fill changed something; otherwise the comparison after Ctrl+Z would prove
    // nothing.
    QVERIFY(!(slotsNow() == before));
    m_fixture.ui().Text1[0]->setFocus();
    QTest::keyClick(m_fixture.ui().Text1[0], Qt::Key_Z, Qt::ControlModifier);
    QVERIFY(slotsNow() == before);
    // R3 switched out again, and its box shows as it did: an open branch's
    // box shows until the branch is first clicked.
    QVERIFY(!m_fixture.ui().Check1[2]->isChecked());
    QVERIFY(m_fixture.ui().Text1[2]->isVisible());
    // Once only: a second Ctrl+Z changes nothing more.
    QTest::keyClick(m_fixture.ui().Text1[0], Qt::Key_Z, Qt::ControlModifier);
    QVERIFY(slotsNow() == before);
}

void TestStandardDialog::ownEditKeepsUndoForTheBox()
{
    m_fixture.window().useStandardSet({u"4.7k"_s, u"6.8k"_s});
    ValueBox *box = m_fixture.ui().Text1[1];
    box->setFocus();
    // Puts the cursor at the end without selecting, so the 9 is added to the text and does not
    // replace it.
    box->end(false);
    QTest::keyClick(box, Qt::Key_9);
    QCOMPARE(box->text(), u"6.8k9"_s);
    // The user's own edit is what Ctrl+Z undoes now.
    QTest::keyClick(box, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(box->text(), u"6.8k"_s);
    // R1 still has its filled value: Ctrl+Z took back the one key and not the whole fill.
    QCOMPARE(m_fixture.ui().Text1[0]->text(), u"4.7k"_s);
}

void TestStandardDialog::theWayBack_data()
{
    // What the user does after a set of three is filled in, then Ctrl+Z in
    // R1: whether the branches come back as they were.
    QTest::addColumn<QString>("then");
    // False asks for more than "not as before": the last Ctrl+Z must then leave the branches
    // exactly as it found them.
    QTest::addColumn<bool>("back");

    QTest::newRow("nothing: the branches come back") << u"nothing"_s << true;
    QTest::newRow("with the window itself focused") << u"window"_s << true;
    QTest::newRow("after switching R5 by Alt+5") << u"alt5"_s << false;
    QTest::newRow("after typing in R1 and undoing it: a second Ctrl+Z leaves them")
        << u"type"_s << false;
    QTest::newRow("after Ctrl+Z in the dialog's own field, the dialog closed")
        << u"dialog"_s << true;
}

void TestStandardDialog::theWayBack()
{
    QFETCH(QString, then);
    QFETCH(bool, back);

    const ResistorSlots before = slotsNow();
    m_fixture.window().useStandardSet({u"4.7k"_s, u"6.8k"_s, u"10k"_s});
    const ResistorSlots filled = slotsNow();
    ValueBox *r1 = m_fixture.ui().Text1[0];
    // R1 receives the final Ctrl+Z unless the row picks the window itself.
    QWidget *focus = r1;
    if (then == u"window"_s) {
        focus = &m_fixture.window();
    } else if (then == u"alt5"_s) {
        QTest::keyClick(&m_fixture.window(), Qt::Key_5, Qt::AltModifier);
    } else if (then == u"type"_s) {
        r1->setFocus();
        r1->end(false);
        QTest::keyClick(r1, Qt::Key_1);
        QTest::keyClick(r1, Qt::Key_Z, Qt::ControlModifier); // the box's own
        QCOMPARE(r1->text(), u"4.7k"_s);
    } else if (then == u"dialog"_s) {
        StandardValuesDialog *opened = openDialog();
        QVERIFY(opened);
        opened->targetField()->setFocus();
        QTest::keyClicks(opened->targetField(), u"12"_s);
        // Pressed twice, so that even a key for which the field may have nothing left to undo is
        // shown not to reach the window.
        QTest::keyClick(opened->targetField(), Qt::Key_Z, Qt::ControlModifier);
        QTest::keyClick(opened->targetField(), Qt::Key_Z, Qt::ControlModifier);
        QVERIFY(slotsNow() == filled); // the field's undo, not the window's
        opened->reject();
        QTRY_VERIFY(!dialog());
        // A desktop gives the window the keys back; Wine's headless
        // platform activates no window after a dialog.
        if (!QTest::qWaitForWindowActive(&m_fixture.window()))
            QSKIP("this platform gives no window the keys back after a dialog");
    }
    // Taken after the row's own action, since switching R5 has already made the slots differ from
    // filled.
    const ResistorSlots beforeUndo = slotsNow();
    focus->setFocus();
    QTest::keyClick(focus, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(slotsNow() == before, back);
    if (!back)
        QVERIFY(slotsNow() == beforeUndo);
}

void TestStandardDialog::f2TakesNoHiddenResult()
{
    QTest::mouseClick(m_fixture.ui().CAL, Qt::LeftButton);
    QCOMPARE(m_fixture.ui().Text2->text(), u"9.09Ω"_s);
    QTest::keyClick(m_fixture.ui().Text1[0], Qt::Key_0); // the result is withdrawn
    QVERIFY(m_fixture.ui().Text2->isHidden());
    const StandardValuesDialog *opened = openDialog();
    QVERIFY(opened);
    // The target is taken only from a result that is on show; after the edit in R1 there is none,
    // and the field starts empty.
    QCOMPARE(opened->targetField()->text(), QString());
}

void TestStandardDialog::myStock()
{
    StandardValuesDialog *opened = openDialog();
    QVERIFY(opened);
    opened->seriesField()->setCurrentIndex(opened->seriesField()->findText(u"我的库存"_s));
    // The range limits a standard series; with a stock of one's own it has no use and its field is
    // switched off.
    QVERIFY(!opened->lowestField()->isEnabled());
    opened->stockField()->setText(u"10 22 47 100 4k7 10k"_s);
    opened->targetField()->setText(u"3k"_s);
    QVERIFY(answer());
    // The checks below read the second row, so at least two are needed.
    QVERIFY(rowCount() >= 2);
    const QStringList stock = {u"10"_s, u"22"_s, u"47"_s, u"100"_s, u"4k7"_s, u"10k"_s}; // as typed
    for (int index = 0; index < rowCount(); ++index) {
        // No value may come from outside the stock, and none may be rewritten, such as 4k7 into
        // 4.7k.
        for (const QString &text : setTexts(index))
            QVERIFY2(stock.contains(text), qPrintable(text));
    }
    // 4.7 × 10 / 14.7 is 3.197, so the pair is 197 Ω above the target of 3k.
    QCOMPARE(row(1)[1], u"4k7 // 10k"_s); // 3.197k, the nearest of two
    QCOMPARE(row(1)[4], u"—"_s); // no tolerance for one's own values
}

QTEST_MAIN(TestStandardDialog)
#include "tst_standarddialog.moc"
