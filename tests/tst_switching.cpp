// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Pralvix Studio
#include "layouttables.h"
#include "twips.h"
#include "windowfixture.h"

using namespace Qt::StringLiterals;

// Clicking the branches, editing the values and the formula line.
class TestSwitching : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Qt Test calls init() and cleanup() around each data row, so a branch toggled or a value
    // typed in one row can't reach the next.
    void init() { m_fixture.open(); }
    void cleanup() { m_fixture.close(); }

    void toggle_data();
    void toggle();
    void twoClicksRestoreTheSlot();
    void doubleClickTogglesTwice();
    void formulaLineWrapsAtBlanksOnly_data();
    void formulaLineWrapsAtBlanksOnly();
    void longRunBreaksAtTheLineEdge();
    void hidingTheFocusedBoxSelectsNothing();
    void disconnectingEverySlotEmptiesTheLine();
    void switchingWithdrawsResult();
    void editWithdrawsResult_data();
    void editWithdrawsResult();
    void hintFollowsTheFlag();
    void crossPassesClicksToWhatLiesBeneath_data();
    void crossPassesClicksToWhatLiesBeneath();
    void altDigitClicksTheBranch_data();
    void altDigitClicksTheBranch();
    void enterComputes();
    void tabFollowsTheLayout();
    void formulaLineHasRoomForFourLines();
    void directionMarksStayInTheirValue_data();
    void directionMarksStayInTheirValue();

private:
    // The click goes in through the window's handle, not straight to the label, so Qt picks the
    // widget under the point just as for a real pointer. Slots count from 0: slot 2 is R3.
    void clickBranch(int slot)
    {
        QTest::mouseClick(m_fixture.handle(), Qt::LeftButton, {},
                          centreOf(m_fixture.ui().Label3[slot]));
    }

    WindowFixture m_fixture;
};

void TestSwitching::toggle_data()
{
    QTest::addColumn<int>("slot");
    QTest::addColumn<bool>("connected");
    QTest::addColumn<QString>("formula");

    // At the start R1 (10) and R2 (100) are connected and the other slots are open. Connecting a
    // slot adds its value after theirs in slot order; disconnecting one must also drop its
    // separator, so without R1 the line is "100", not "// 100".
    QTest::newRow("connect R3") << 2 << true << QStringLiteral("10// 100// 2700");
    QTest::newRow("connect R5") << 4 << true << QStringLiteral("10// 100// 150,000");
    QTest::newRow("disconnect R1") << 0 << false << QStringLiteral("100");
    QTest::newRow("disconnect R2") << 1 << false << QStringLiteral("10");
}

void TestSwitching::toggle()
{
    QFETCH(int, slot);
    QFETCH(bool, connected);
    QFETCH(QString, formula);
    const Elements &ui = m_fixture.ui();

    clickBranch(slot);
    QCOMPARE(ui.Check1[slot]->isChecked(), connected);
    // The two lines of the cross and the value box exclude each other once a slot has been
    // clicked: the cross marks an open branch, the box a connected one.
    QCOMPARE(ui.Line1[slot]->isVisible(), !connected);
    QCOMPARE(ui.Line2[slot]->isVisible(), !connected);
    QCOMPARE(ui.Text1[slot]->isVisible(), connected);
    QCOMPARE(ui.Label2->text(), formula);
    QVERIFY(ui.Text2->isHidden());
    QVERIFY(ui.CAL->isVisible());
}

void TestSwitching::twoClicksRestoreTheSlot()
{
    const Elements &ui = m_fixture.ui();
    // A value other than the initial 10 shows that hiding and showing the box keeps what was
    // typed. With 10 here, a box that was reset would pass too.
    ui.Text1[0]->setText(QStringLiteral("47"));
    clickBranch(0);
    clickBranch(0);
    QVERIFY(ui.Check1[0]->isChecked());
    QVERIFY(ui.Line1[0]->isHidden());
    QVERIFY(ui.Text1[0]->isVisible());
    QCOMPARE(ui.Text1[0]->text(), QStringLiteral("47"));
    QCOMPARE(ui.Label2->text(), QStringLiteral("47// 100"));
}

void TestSwitching::hidingTheFocusedBoxSelectsNothing()
{
    const Elements &ui = m_fixture.ui();
    // A widget has keyboard focus only in the active window, so without this wait setFocus() would
    // not yet show in hasFocus().
    m_fixture.window().activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&m_fixture.window()));
    ui.Text1[0]->setFocus();
    QTest::mouseClick(m_fixture.handle(), Qt::LeftButton, {}, centreOf(ui.Label3[0]));
    QVERIFY(ui.Text1[0]->isHidden());
    // Hiding the box that has the focus makes Qt hand the focus on to the next one. Had that
    // selected the new box's text, as tabbing into a line edit does, the key below would replace
    // 100 and leave "5" instead of "1005".
    QVERIFY(ui.Text1[1]->hasFocus());
    QVERIFY(!ui.Text1[1]->hasSelectedText());
    QTest::keyClick(m_fixture.handle(), Qt::Key_5);
    QCOMPARE(ui.Text1[1]->text(), QStringLiteral("1005")); // typed on, nothing replaced
}

namespace {

// A run of one character about `share` of a width wide, in a font.
QString run(QChar c, double share, qreal width, const QFont &font)
{
    return QString(int(share * width / QFontMetricsF(font).horizontalAdvance(c)), c);
}

} // namespace

void TestSwitching::formulaLineWrapsAtBlanksOnly_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("lines");
    // The formula line's width and font, as the layout gives them.
    const auto spec
        = std::ranges::find(layout::kLabels, &Elements::Label2, &layout::LabelSpec::element);
    // A _data function runs before init() has opened a window, so there is no label to ask yet.
    // The sizes come from the layout table, with its twips turned into pixels.
    const qreal w = twips::toPixels(spec->twips.width());
    const QFont f = layout::makeFont(spec->font);
    const QString a = run(u'a', 0.6, w, f);
    const QString b = run(u'b', 0.6, w, f);
    // Together the runs take 1.2 widths and each alone takes 0.6, so exactly one break is needed.
    // The blank stays at the end of the first line.
    QTest::newRow("at a blank") << a + u' ' + b << QStringList{a + u' ', b};
    const QString lead = run(u'x', 0.5, w, f);
    // The part up to the hyphen would still fit behind the lead (0.5 + 0.35 of the width), so a
    // break after the hyphen would be tempting. The whole word, about 0.55, has to move down
    // instead.
    const QString hyphened = run(u'y', 0.35, w, f) + u'-' + run(u'z', 0.2, w, f);
    QTest::newRow("not after a hyphen")
        << lead + u' ' + hyphened << QStringList{lead + u' ', hyphened};
    // Ordinary line breaking may split between any two Chinese characters and would fill the 0.7
    // of a width left after the x run. Here the run must stay whole, and at 0.8 it fits a line of
    // its own.
    const QString cjk = run(u'阻', 0.8, w, f);
    const QString x = run(u'x', 0.3, w, f);
    QTest::newRow("not between Chinese characters") << x + u' ' + cjk << QStringList{x + u' ', cjk};
    QTest::newRow("fits on one line") << u"10// 100"_s << QStringList{u"10// 100"_s};
}

void TestSwitching::formulaLineWrapsAtBlanksOnly()
{
    QFETCH(QString, text);
    QFETCH(QStringList, lines);
    m_fixture.ui().Label2->setText(text);
    QCOMPARE(m_fixture.ui().Label2->lines(), lines);
}

void TestSwitching::longRunBreaksAtTheLineEdge()
{
    Label *line = m_fixture.ui().Label2;
    // One and a half widths without a blank can't fit on one line but do fit on two, so the break
    // has to fall inside the run.
    const QString digits = run(u'7', 1.5, line->width(), line->font());
    line->setText(digits);
    const QStringList lines = line->lines();
    QCOMPARE(lines.size(), 2);
    // Joining the lines again gives the input, so the break neither drops a digit nor adds one.
    QCOMPARE(lines.join(QString()), digits);
    const QFontMetricsF metrics(line->font());
    QVERIFY(metrics.horizontalAdvance(lines[0]) <= line->width());
    // One more digit would not have fitted: the first line is filled to the edge, not cut early.
    QVERIFY(metrics.horizontalAdvance(lines[0] + u'7') > line->width());
}

void TestSwitching::doubleClickTogglesTwice()
{
    // Two quick clicks are two clicks: the branch is switched in and out again.
    QTest::mouseDClick(m_fixture.handle(), Qt::LeftButton, {}, centreOf(m_fixture.ui().Label3[2]));
    // R3 starts open, so two toggles bring it back to open. If the second press, which Qt reports
    // as a double-click, were ignored, the branch would stay connected and 2700 would stand in the
    // line.
    QVERIFY(!m_fixture.ui().Check1[2]->isChecked());
    QVERIFY(m_fixture.ui().Line1[2]->isVisible());
    QCOMPARE(m_fixture.ui().Label2->text(), QStringLiteral("10// 100"));
}

void TestSwitching::disconnectingEverySlotEmptiesTheLine()
{
    const Elements &ui = m_fixture.ui();
    clickBranch(0);
    clickBranch(1);
    // R1 and R2 are the only slots connected at the start, so nothing is left to list.
    QCOMPARE(ui.Label2->text(), QString());
    QTest::mouseClick(ui.CAL, Qt::LeftButton);
    // No branch at all is a valid input: the result is the text for infinity, an open circuit, and
    // not a number or an error box.
    QCOMPARE(ui.Text2->text(), QStringLiteral("无穷大（开路）"));
}

void TestSwitching::switchingWithdrawsResult()
{
    const Elements &ui = m_fixture.ui();
    clickBranch(2);
    QTest::mouseClick(ui.CAL, Qt::LeftButton);
    // 1/10 + 1/100 + 1/2700 = 0.11037, and its reciprocal is 9.0604, shown with two decimals.
    QCOMPARE(ui.Text2->text(), QStringLiteral("9.06Ω"));
    clickBranch(2);
    // The result belonged to the three branches and no longer matches the formula line. It goes,
    // and the button for a new calculation is back in view.
    QVERIFY(ui.Text2->isHidden());
    QVERIFY(ui.CAL->isVisible());
}

void TestSwitching::editWithdrawsResult_data()
{
    QTest::addColumn<int>("slot");
    QTest::addColumn<QString>("formula");
    QTest::addColumn<QString>("formulaAfterDelete");

    // The first text has a 5 typed behind R2's 100, the second is the line after that 5 is deleted
    // again.
    QTest::newRow("connected slot")
        << 1 << QStringLiteral("10// 1005") << QStringLiteral("10// 100");
    // An open slot's box is still visible before its first click; editing it
    // rebuilds the line without listing it.
    QTest::newRow("open slot") << 3 << QStringLiteral("10// 100") << QStringLiteral("10// 100");
}

void TestSwitching::editWithdrawsResult()
{
    QFETCH(int, slot);
    QFETCH(QString, formula);
    QFETCH(QString, formulaAfterDelete);
    const Elements &ui = m_fixture.ui();

    QTest::mouseClick(ui.CAL, Qt::LeftButton);
    QVERIFY(ui.Text2->isVisible());
    ui.Text1[slot]->setFocus();
    // The cursor goes to the end with nothing selected, so the 5 is appended and Backspace later
    // removes just that one character.
    ui.Text1[slot]->end(false);
    QTest::keyClick(ui.Text1[slot], Qt::Key_5);
    QVERIFY(ui.Text2->isHidden());
    QVERIFY(ui.CAL->isVisible());
    QCOMPARE(ui.Label2->text(), formula);

    // Deleting the character counts as a change too.
    QTest::mouseClick(ui.CAL, Qt::LeftButton);
    QTest::keyClick(ui.Text1[slot], Qt::Key_Backspace);
    // The second calculation put a result back on show. Without it the box would still be hidden
    // from the first edit, and this check would pass whatever the deletion did.
    QVERIFY(ui.Text2->isHidden());
    QCOMPARE(ui.Label2->text(), formulaAfterDelete);
}

void TestSwitching::hintFollowsTheFlag()
{
    const Elements &ui = m_fixture.ui();
    QTest::mouseMove(m_fixture.handle(), centreOf(ui.Label3[0]));
    // The hint names what a click would do, not the present state: R1 is connected, so it offers
    // to disconnect it, and the open R4 below is offered for connecting.
    QCOMPARE(ui.lblinfo->text(), QStringLiteral("断开这个电阻(设置为不参与计算)"));
    QTest::mouseMove(m_fixture.handle(), centreOf(ui.Label3[3]));
    QCOMPARE(ui.lblinfo->text(), QStringLiteral("接通这个电阻"));

    // A click does not write the hint; the next move does.
    clickBranch(3);
    QCOMPARE(ui.lblinfo->text(), QStringLiteral("接通这个电阻"));
    // One pixel to the side is a real move that still stays on the same label.
    QTest::mouseMove(m_fixture.handle(), centreOf(ui.Label3[3]) + QPoint(1, 0));
    QCOMPARE(ui.lblinfo->text(), QStringLiteral("断开这个电阻(设置为不参与计算)"));
}

void TestSwitching::crossPassesClicksToWhatLiesBeneath_data()
{
    QTest::addColumn<int>("slot");
    QTest::addColumn<int>("yOffset"); // pixels below the cross's top
    QTest::addColumn<bool>("toggles");

    QTest::newRow("R3 cross centre") << 2 << 8 << true;
    QTest::newRow("R4 cross centre") << 3 << 8 << true;
    // The lower ends of the R4 and R5 crosses reach below the click area,
    // onto the drawing.
    QTest::newRow("R4 cross lower end") << 3 << 14 << false;
    QTest::newRow("R5 cross lower end") << 4 << 15 << false;
}

void TestSwitching::crossPassesClicksToWhatLiesBeneath()
{
    QFETCH(int, slot);
    QFETCH(int, yOffset);
    QFETCH(bool, toggles);
    const Elements &ui = m_fixture.ui();

    const QRect cross = ui.Line1[slot]->geometry();
    // The line's end is kept in twips, 15 to a pixel, while the click needs window pixels, hence
    // the division. The offset then counts down from the cross's top.
    const QPoint onCross(cross.center().x(), ui.Line1[slot]->line().p1().y() / 15 + yOffset);
    // With the cross hidden, the click would reach the label without having to pass through
    // anything, and the test would prove nothing.
    QVERIFY(ui.Line1[slot]->isVisible());
    QTest::mouseClick(m_fixture.handle(), Qt::LeftButton, {}, onCross);
    // The rows use slots that start open, so being checked afterwards means that the click toggled
    // the branch.
    QCOMPARE(ui.Check1[slot]->isChecked(), toggles);
}

void TestSwitching::altDigitClicksTheBranch_data()
{
    QTest::addColumn<int>("slot");
    QTest::addColumn<QString>("formula");

    QTest::newRow("Alt+1 disconnects R1") << 0 << QStringLiteral("100");
    QTest::newRow("Alt+3 connects R3") << 2 << QStringLiteral("10// 100// 2700");
    QTest::newRow("Alt+5 connects R5") << 4 << QStringLiteral("10// 100// 150,000");
}

void TestSwitching::altDigitClicksTheBranch()
{
    QFETCH(int, slot);
    QFETCH(QString, formula);
    const Elements &ui = m_fixture.ui();
    m_fixture.window().activateWindow();
    // Keyboard shortcuts work only in the active window, so the key must wait for the activation.
    QVERIFY(QTest::qWaitForWindowActive(&m_fixture.window()));

    // The rows start from both states, R1 connected and R3 and R5 open, so the checks below
    // compare with the state before the key.
    const bool wasConnected = ui.Check1[slot]->isChecked();
    // Qt's digit keys have consecutive codes, so slot 4 gives Key_5.
    QTest::keyClick(&m_fixture.window(), Qt::Key(Qt::Key_1 + slot), Qt::AltModifier);
    QCOMPARE(ui.Check1[slot]->isChecked(), !wasConnected);
    QCOMPARE(ui.Line1[slot]->isVisible(), wasConnected);
    QCOMPARE(ui.Text1[slot]->isVisible(), !wasConnected);
    QCOMPARE(ui.Label2->text(), formula);
}

void TestSwitching::enterComputes()
{
    const Elements &ui = m_fixture.ui();
    QTest::keyClick(ui.Text1[1], Qt::Key_Return);
    // 1/10 + 1/100 = 0.11, and its reciprocal is 9.0909, shown as 9.09.
    QCOMPARE(ui.Text2->text(), QStringLiteral("9.09Ω"));
    QVERIFY(ui.CAL->isHidden());

    // An error from the keyboard is reported as from a click.
    ui.Text1[0]->setText(QString());
    // This is set up before the key is pressed, because the box appears while the key is being
    // handled. The reference is read only afterwards, when the text has been filled in.
    const SeenMessageBox &box = m_fixture.closeNextMessageBox();
    QTest::keyClick(ui.Text1[0], Qt::Key_Enter);
    QCOMPARE(box.text, QStringLiteral("类型不匹配."));
}

void TestSwitching::tabFollowsTheLayout()
{
    const Elements &ui = m_fixture.ui();
    clickBranch(3); // connect R4; R3 stays visible until its first click
    clickBranch(2); // connect R3
    clickBranch(2); // and open it again: its box is hidden now
    QTest::mouseClick(ui.CAL, Qt::LeftButton);

    // Press Tab and see where the focus goes.
    m_fixture.window().activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&m_fixture.window()));
    ui.Text1[0]->setFocus();
    QList<QWidget *> order{QApplication::focusWidget()};
    // Five steps go once round: R2, R4, R5, the result and R1 again. R3 is skipped because its box
    // is hidden. R5 is open, but its box was not clicked away yet, so it still takes the focus.
    for (int n = 0; n < 5; ++n) {
        QTest::keyClick(m_fixture.handle(), Qt::Key_Tab);
        order << QApplication::focusWidget();
    }
    QCOMPARE(order,
             (QList<QWidget *>{ui.Text1[0], ui.Text1[1], ui.Text1[3], ui.Text1[4], ui.Text2,
                               ui.Text1[0]}));
}

void TestSwitching::formulaLineHasRoomForFourLines()
{
    // Five long values wrap to five lines, one value each; the label's design
    // height shows three of them and the top of a fourth.
    const Elements &ui = m_fixture.ui();
    // R1 and R2 are connected already, so clicking the slots from 2 on connects them all.
    for (int slot = 2; slot < kSlotCount; ++slot)
        clickBranch(slot);
    for (ValueBox *box : ui.Text1)
        box->setText(QStringLiteral("123456789012"));

    // The label alone, on a transparent image: ink is whatever it paints.
    QImage image(ui.Label2->size(), QImage::Format_ARGB32);
    // A new QImage holds undefined pixels. Without the fill, leftover memory could count as ink.
    image.fill(Qt::transparent);
    // DrawChildren alone leaves out the window background, which would otherwise turn every row
    // into ink.
    ui.Label2->render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    // Count the bands of rows with ink over the first digits, which have no
    // descenders: one band a visible line.
    int bands = 0;
    bool inBand = false;
    for (int y = 0; y < image.height(); ++y) {
        bool ink = false;
        for (int x = 0; x < image.width() / 4 && !ink; ++x)
            ink = qAlpha(image.pixel(x, y)) != 0;
        // A band is counted only on its first inked row, where the row above had none. Rows of
        // blank, ink, ink, blank, ink make two bands.
        bands += ink && !inBand;
        inBand = ink;
    }
    QCOMPARE(bands, 4);
}

void TestSwitching::directionMarksStayInTheirValue_data()
{
    // R1's text, and the formula line as it must look: the marks act on R1's
    // value alone, the rest reads left to right as ever.
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("looksLike");
    // The override turns 10 round to read 01. If it reached past the value, the separator and R2's
    // 100 would be reversed as well.
    QTest::newRow("right-to-left override") << u"\u202E10"_s << u"01// 100"_s;
    QTest::newRow("unclosed right-to-left isolate") << u"\u206710"_s << u"10// 100"_s;
    // An isolate end in the value would close an isolate placed around it too early, and the
    // override behind it would then act on the rest of the line.
    QTest::newRow("stray isolate end, then an override") << u"\u2069\u202E10"_s << u"01// 100"_s;
}

void TestSwitching::directionMarksStayInTheirValue()
{
    QFETCH(QString, value);
    QFETCH(QString, looksLike);
    const Elements &ui = m_fixture.ui();
    ui.Text1[0]->setText(value);
    QCOMPARE(ui.Text1[0]->text(), value); // the value itself stays as typed

    const auto picture = [&ui] {
        QImage image(ui.Label2->size(), QImage::Format_ARGB32);
        image.fill(Qt::transparent);
        ui.Label2->render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
        return image;
    };
    // The first picture has to be taken before the text is replaced. Both come from the same
    // label, so size and font are equal and any difference comes from the order of the characters.
    const QImage shown = picture();
    ui.Label2->setText(looksLike);
    // Pixels are compared because the strings differ by the invisible marks even when they look
    // the same.
    QCOMPARE(shown, picture());
}

QTEST_MAIN(TestSwitching)
#include "tst_switching.moc"
