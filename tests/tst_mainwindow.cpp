// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Pralvix Studio
#include "layouttables.h"
#include "placement.h"
#include "qttexts.h"
#include "windowfixture.h"

#include <QElapsedTimer>
#include <QMenu>
#include <QTest>

#include <algorithm>
#include <cstdlib>

using namespace Qt::StringLiterals;

// Start-up state, the connected flags and the 计算 click.
class TestMainWindow : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // As the program starts: Qt's own texts in Chinese, whatever the locale.
    void initTestCase() { QVERIFY(platform::useChineseQtTexts(*QCoreApplication::instance())); }
    // Qt Test runs init() and cleanup() around every test function and, where there is a _data()
    // function, around each of its rows, so a row may leave flags, texts or a shown result behind
    // without affecting the next.
    void init() { m_fixture.open(); }
    void cleanup() { m_fixture.close(); }

    void windowAtStartUp();
    void startPosition_data();
    void startPosition();
    void slotsAtStartUp();
    void stacking_data();
    void stacking();
    void pointers_data();
    void pointers();
    void facesAreSongAndHei_data();
    void facesAreSongAndHei();
    void flagChange_data();
    void flagChange();
    void settingSameFlagRunsNothing();
    void calculate_data();
    void calculate();
    void failureShowsErrorBoxAndChangesNothing();
    void failureThenCorrectedTextComputes();
    void unexpectedBoxEndsTheTestAtOnce();
    void qtOwnMenuIsChinese();
    void autoSizeLabelsShowTheirWholeCaption_data();
    void autoSizeLabelsShowTheirWholeCaption();
    void inkBoundHoldsTheDrawnInk_data();
    void inkBoundHoldsTheDrawnInk();

private:
    // Tests take the references from window() and ui() anew and keep them in locals only, since
    // open() and close() run between tests.
    WindowFixture m_fixture;
};

void TestMainWindow::windowAtStartUp()
{
    f_Pralvix &window = m_fixture.window();
    const Elements &ui = m_fixture.ui();
    // startPosition() repeats this size as a literal, so a change of the window's size has to be
    // made in both tests and in the expected points.
    QCOMPARE(window.size(), QSize(381, 496));
    QVERIFY(window.windowFlags() & Qt::FramelessWindowHint);
    QCOMPARE(window.windowTitle(), QStringLiteral("Pralvix1.6(完全免费软件)"));
    QCOMPARE(ui.Label12->text(), window.windowTitle());
    // The formula line names the two slots connected at start-up, 10 and 100.
    QCOMPARE(ui.Label2->text(), QStringLiteral("10//100"));
    QCOMPARE(ui.lblinfo->text(), QStringLiteral("状态："));
    QVERIFY(ui.Text2->isHidden());
    QVERIFY(ui.Text2->text().isEmpty());
    // 计算 and the result box take turns: exactly one of them shows. The later tests read a visible
    // CAL as "no result on display".
    QVERIFY(ui.CAL->isVisible());
    QVERIFY(ui.Shape2->isHidden());

    // Centred on its screen where the screen holds it (the Windows suite's
    // minimal platform has a 240×320 one), else from the screen's corner.
    const QRect screen = window.screen()->availableGeometry();
    // The top left corner must be on the screen whatever its size; the whole window can be asked
    // for only where both dimensions fit.
    QVERIFY(screen.contains(window.geometry().topLeft()));
    if (screen.width() >= window.width() && screen.height() >= window.height()) {
        QCOMPARE(window.geometry().center(), screen.center());
        QVERIFY(screen.contains(window.geometry()));
    }

    // The icon is the hand pointer picture, not the program's icon.
    const QImage icon = window.windowIcon().pixmap(32, 32).toImage();
    const QImage hand = ui.Label3[0]->cursor().pixmap().toImage();
    // Both sides are brought to one format first, because images with equal pixels but different
    // formats do not compare equal.
    QCOMPARE(icon.convertToFormat(QImage::Format_ARGB32),
             hand.convertToFormat(QImage::Format_ARGB32));
}

void TestMainWindow::startPosition_data()
{
    QTest::addColumn<QRect>("available");
    QTest::addColumn<QPoint>("expected");
    // The window is 381×496.
    QTest::newRow("large screen: centred") << QRect(0, 0, 1024, 768) << QPoint(321, 136);
    // The offset of the available area is added after centring: x = 1920 + (1280 - 381) / 2 =
    // 2369, with the half pixel dropped, and y = 40 + (984 - 496) / 2 = 284.
    QTest::newRow("second screen, task bar above")
        << QRect(1920, 40, 1280, 984) << QPoint(2369, 284);
    QTest::newRow("exactly its size") << QRect(0, 0, 381, 496) << QPoint(0, 0);
    // Each axis is decided on its own. Here x is still centred, (1366 - 381) / 2 = 492, while 432
    // is less than 496 and y falls back to the top edge.
    QTest::newRow("too low: strip at the top") << QRect(0, 0, 1366, 432) << QPoint(492, 0);
    QTest::newRow("too narrow: left edge") << QRect(0, 0, 360, 640) << QPoint(0, 72);
    QTest::newRow("smaller both ways, offset") << QRect(100, 50, 240, 320) << QPoint(100, 50);
}

void TestMainWindow::startPosition()
{
    QFETCH(QRect, available);
    QFETCH(QPoint, expected);
    // The leading :: is needed: inside the class the plain name finds this test slot, not the
    // function under test.
    QCOMPARE(::startPosition(available, QSize(381, 496)), expected);
}

void TestMainWindow::slotsAtStartUp()
{
    const Elements &ui = m_fixture.ui();
    // Indexed by slot, so there must be one text for each of the kSlotCount slots.
    const QStringList texts{u"10"_s, u"100"_s, u"2700"_s, u"3900"_s, u"150,000"_s};
    for (int i = 0; i < kSlotCount; ++i) {
        const bool connected = i < 2;
        QCOMPARE(ui.Check1[i]->isChecked(), connected);
        // The check box holds the flag but is never shown, which is why the tests set it with
        // setChecked() instead of clicking it.
        QVERIFY(ui.Check1[i]->isHidden());
        // isVisible() is true only while the window itself is shown too, so these checks depend on
        // open() having shown it.
        QCOMPARE(ui.Line1[i]->isVisible(), !connected);
        QCOMPARE(ui.Line2[i]->isVisible(), !connected);
        QCOMPARE(ui.Line1[i]->penWidth(), 2);
        QCOMPARE(ui.Line2[i]->penWidth(), 2);
        // Every cross is the same 240-twip X.
        const QLineF a = ui.Line1[i]->line();
        const QLineF b = ui.Line2[i]->line();
        // Line1 runs down to the right and Line2 down to the left, hence the negative dx of the
        // second. 240 twips are a sixth of an inch, at 1440 to the inch.
        QCOMPARE(a.dx(), 240.0);
        QCOMPARE(a.dy(), 240.0);
        QCOMPARE(b.dx(), -240.0);
        QCOMPARE(b.dy(), 240.0);
        QVERIFY(ui.Text1[i]->isVisible());
        QCOMPARE(ui.Text1[i]->text(), texts[i]);
        QCOMPARE(ui.Text1[i]->maxLength(), 12);
    }
}

// Each row names two widgets by object name; the first must come later in the window's list of
// children than the second.
void TestMainWindow::stacking_data()
{
    QTest::addColumn<QString>("upper");
    QTest::addColumn<QString>("lower");

    QTest::newRow("+ over the strip") << "Label1"
                                      << "Label12";
    QTest::newRow("- over the strip") << "Label9"
                                      << "Label12";
    QTest::newRow("x over the strip") << "Label10"
                                      << "Label12";
    QTest::newRow("cross over the drawing") << "Line1(3)"
                                            << "Image1";
    QTest::newRow("click area over the cross") << "Label3(0)"
                                               << "Line2(4)";
    QTest::newRow("R5 click area over R1's") << "Label3(4)"
                                             << "Label3(0)";
    QTest::newRow("result box over 计算") << "Text2"
                                          << "CAL";
    QTest::newRow("value box over everything") << "Text1(4)"
                                               << "Label15";
    QTest::newRow("Quellit over the frame") << "Label14"
                                            << "Shape2";
    QTest::newRow("frame over 计算") << "Shape2"
                                     << "CAL";
    QTest::newRow("frame over 关闭") << "Shape2"
                                     << "Label11";
    QTest::newRow("outer frame over the e-mail line") << "Shape1"
                                                      << "Label6";
}

void TestMainWindow::stacking()
{
    QFETCH(QString, upper);
    QFETCH(QString, lower);

    // Siblings are painted, and take the mouse, in the order of children().
    const QObjectList children = m_fixture.window().children();
    // An unknown name makes findChild() return null, and a widget nested deeper is not in this
    // list; either way indexOf() gives -1. The check of both indexes catches that, as otherwise a
    // missing lower widget would pass as "below".
    const qsizetype up = children.indexOf(m_fixture.window().findChild<QWidget *>(upper));
    const qsizetype down = children.indexOf(m_fixture.window().findChild<QWidget *>(lower));
    QVERIFY(up >= 0 && down >= 0);
    QVERIFY2(up > down, qPrintable(upper + u" lies below "_s + lower));
}

void TestMainWindow::pointers_data()
{
    QTest::addColumn<QString>("element");
    QTest::addColumn<bool>("hand");

    // Elements that come in arrays carry their index in the object name, from Label3(0) up to
    // kSlotCount - 1.
    for (int i = 0; i < kSlotCount; ++i)
        QTest::addRow("click area %d", i) << QStringLiteral("Label3(%1)").arg(i) << true;
    for (const char *name : {"CAL", "Label11", "Label9", "Label10", "Label5", "Label6"})
        QTest::newRow(name) << QString::fromLatin1(name) << true;
    // The counter-check: these elements must keep the plain arrow. QWidget::cursor() falls back to
    // the parent's cursor where a widget sets none, so a hand set on the whole window would fail
    // these rows.
    for (const char *name : {"Label1", "Label8", "Label14", "Label12", "Image1"})
        QTest::newRow(name) << QString::fromLatin1(name) << false;
}

void TestMainWindow::pointers()
{
    QFETCH(QString, element);
    QFETCH(bool, hand);

    auto *widget = m_fixture.window().findChild<QWidget *>(element);
    QVERIFY(widget);
    const QCursor cursor = widget->cursor();
    // An arrow has no picture or hot spot of its own to compare, so these rows end here.
    if (!hand) {
        QCOMPARE(cursor.shape(), Qt::ArrowCursor);
        return;
    }
    QCOMPARE(cursor.shape(), Qt::BitmapCursor);
    // The hot spot is the pixel of the 32×32 picture that counts as the mouse position, here near
    // its top edge.
    QCOMPARE(cursor.hotSpot(), QPoint(12, 1));
    QCOMPARE(cursor.pixmap().size(), QSize(32, 32));
}

void TestMainWindow::facesAreSongAndHei_data()
{
    QTest::addColumn<QString>("element");
    QTest::addColumn<QStringList>("faces"); // the face found must be one of these

    // Each list holds alternative family names, and finding one of them is enough, so the test
    // does not depend on a single installed font.
    const QStringList song = layout::songFamilies();
    const QStringList hei = layout::heiFamilies();
    QTest::newRow("计算") << "CAL" << song;
    QTest::newRow("value box") << "Text1(0)" << song;
    QTest::newRow("title strip") << "Label12" << song;
    QTest::newRow("+") << "Label1" << hei;
    QTest::newRow("-") << "Label9" << hei;
}

void TestMainWindow::facesAreSongAndHei()
{
    QFETCH(QString, element);
    QFETCH(QStringList, faces);

    // A missing font package would silently give a Latin face with boxes for
    // the Chinese text.
    const QFontInfo info(m_fixture.window().findChild<QWidget *>(element)->font());
    // QFontInfo reports the face really in use, whereas QFont::family() would only repeat the name
    // asked for. On failure the message shows which face was substituted.
    QVERIFY2(faces.contains(info.family()), qPrintable(info.family()));
}

void TestMainWindow::flagChange_data()
{
    // Every row must be a real change from the start-up state, where slots 0 and 1 are connected
    // and 2 to 4 are not; setting a flag to its present value triggers nothing.
    QTest::addColumn<int>("slot");
    QTest::addColumn<bool>("connect");

    QTest::newRow("connect R3") << 2 << true;
    QTest::newRow("connect R5") << 4 << true;
    QTest::newRow("disconnect R1") << 0 << false;
    QTest::newRow("disconnect R2") << 1 << false;
}

void TestMainWindow::flagChange()
{
    QFETCH(int, slot);
    QFETCH(bool, connect);
    const Elements &ui = m_fixture.ui();

    // A result on display is withdrawn either way.
    QTest::mouseClick(ui.CAL, Qt::LeftButton);
    // Makes sure that there is a result to withdraw; without it the isHidden() check further down
    // would hold even if the flag did nothing.
    QVERIFY(ui.Text2->isVisible());

    // No events are processed between this call and the checks, so crosses and result box must be
    // up to date when setChecked() returns.
    ui.Check1[slot]->setChecked(connect);
    QCOMPARE(ui.Line1[slot]->isVisible(), !connect);
    QCOMPARE(ui.Line2[slot]->isVisible(), !connect);
    QVERIFY(ui.Text2->isHidden());
    QVERIFY(ui.CAL->isVisible());
    // The flag alone never touches the value box or the formula line.
    QVERIFY(ui.Text1[slot]->isVisible());
    QCOMPARE(ui.Label2->text(), QStringLiteral("10//100"));
}

void TestMainWindow::settingSameFlagRunsNothing()
{
    const Elements &ui = m_fixture.ui();
    QTest::mouseClick(ui.CAL, Qt::LeftButton);
    // Slot 0 is already connected and slot 3 already disconnected. QAbstractButton::setChecked()
    // returns without a signal when the state stays the same, so the result must survive, unlike
    // in flagChange().
    ui.Check1[0]->setChecked(true);
    ui.Check1[3]->setChecked(false);
    QVERIFY(ui.Text2->isVisible());
    QVERIFY(ui.CAL->isHidden());
}

void TestMainWindow::calculate_data()
{
    QTest::addColumn<QList<bool>>("connected");
    QTest::addColumn<QString>("display");

    // 10 and 100 in parallel: 10 × 100 / 110 = 9.0909, shown with two decimals.
    QTest::newRow("start-up slots") << QList<bool>{1, 1, 0, 0, 0} << QStringLiteral("9.09Ω");
    // The three large values hardly count: 1/10 + 1/100 + 1/2700 + 1/3900 + 1/150000 = 0.110633,
    // and its reciprocal is 9.04.
    QTest::newRow("all five") << QList<bool>{1, 1, 1, 1, 1} << QStringLiteral("9.04Ω");
    QTest::newRow("only R5") << QList<bool>{0, 0, 0, 0, 1} << QStringLiteral("150,000.00Ω");
    // With no slot connected the answer is a text of its own, not a division by zero and not an
    // error box.
    QTest::newRow("open circuit") << QList<bool>{0, 0, 0, 0, 0} << QStringLiteral("无穷大（开路）");
}

void TestMainWindow::calculate()
{
    QFETCH(QList<bool>, connected);
    QFETCH(QString, display);
    const Elements &ui = m_fixture.ui();

    // Slots that already have the wanted state are left as they are, so the loop works from any
    // starting flags.
    for (int i = 0; i < kSlotCount; ++i)
        ui.Check1[i]->setChecked(connected[i]);
    QTest::mouseClick(ui.CAL, Qt::LeftButton);
    QCOMPARE(ui.Text2->text(), display);
    QVERIFY(ui.Text2->isVisible());
    QVERIFY(ui.CAL->isHidden());
}

void TestMainWindow::failureShowsErrorBoxAndChangesNothing()
{
    const Elements &ui = m_fixture.ui();
    QTest::mouseClick(ui.CAL, Qt::LeftButton);
    QCOMPARE(ui.Text2->text(), QStringLiteral("9.09Ω"));
    ui.Text1[1]->setText(QStringLiteral("abc")); // withdraws the result

    // Has to be armed before the click that brings up the box. The reference is read only
    // afterwards, when the click has filled it in.
    const SeenMessageBox &box = m_fixture.closeNextMessageBox();
    QTest::mouseClick(ui.CAL, Qt::LeftButton);

    QVERIFY(box.seen);
    QCOMPARE(box.title, QStringLiteral(" 错误"));
    QCOMPARE(box.text, QStringLiteral("类型不匹配."));
    QCOMPARE(box.icon, QMessageBox::Critical);
    QCOMPARE(box.buttons, 1);
    QCOMPARE(box.buttonText, QStringLiteral("确定"));
    QVERIFY(ui.Text2->isHidden());
    // The hidden result box still holds the old text: a failed calculation neither writes to it
    // nor shows it again.
    QCOMPARE(ui.Text2->text(), QStringLiteral("9.09Ω"));
    QVERIFY(ui.CAL->isVisible());
}

void TestMainWindow::unexpectedBoxEndsTheTestAtOnce()
{
    // A box that the test did not arm for is closed within a moment and
    // reported, instead of waiting for CTest's timeout.
    m_fixture.ui().Text1[1]->setText(QStringLiteral("abc"));
    // Started just before the click, so the time measured is how long the box keeps mouseClick()
    // from returning.
    QElapsedTimer clock;
    clock.start();
    QTest::mouseClick(m_fixture.ui().CAL, Qt::LeftButton);
    QVERIFY(clock.elapsed() < 2000);
    QCOMPARE(m_fixture.takeUnexpectedBox(), QStringLiteral(" 错误: 类型不匹配."));
}

// Relies on initTestCase() having loaded the Chinese texts before the menu is built.
void TestMainWindow::qtOwnMenuIsChinese()
{
    // createStandardContextMenu() leaves the menu to its caller, so the unique_ptr has to delete
    // it.
    const std::unique_ptr<QMenu> menu(m_fixture.ui().Text1[0]->createStandardContextMenu());
    QStringList texts;
    for (const QAction *action : menu->actions()) {
        // Separators have no caption to compare. Qt puts the shortcut after a tab, so a text such
        // as 撤消(&U), tab, Ctrl+Z is cut to 撤消(&U).
        if (!action->isSeparator())
            texts << action->text().section(u'\t', 0, 0); // without the shortcut
    }
    const QStringList chinese = {u"撤消(&U)"_s, u"重做(&R)"_s, u"剪切(&T)"_s, u"复制(&C)"_s,
                                 u"粘贴(&P)"_s, u"删除"_s,     u"全选"_s};
    QCOMPARE(texts, chinese);
}

void TestMainWindow::failureThenCorrectedTextComputes()
{
    const Elements &ui = m_fixture.ui();
    // With 10 in the first slot the reciprocals cancel: 1/10 + 1/(-10) = 0, and the total would be
    // 1/0.
    ui.Text1[1]->setText(QStringLiteral("-10"));
    const SeenMessageBox &box = m_fixture.closeNextMessageBox();
    QTest::mouseClick(ui.CAL, Qt::LeftButton);
    QCOMPARE(box.text, QStringLiteral("除数为零."));

    // The failure must leave 计算 visible and usable, so that correcting the text is all it takes to
    // get a result.
    ui.Text1[1]->setText(QStringLiteral("100"));
    QTest::mouseClick(ui.CAL, Qt::LeftButton);
    QCOMPARE(ui.Text2->text(), QStringLiteral("9.09Ω"));
}

void TestMainWindow::autoSizeLabelsShowTheirWholeCaption_data()
{
    QTest::addColumn<QString>("element");
    for (const char *name :
         {"Label4", "Label5", "Label6", "Label7", "Label8", "Label14", "Label15"})
        QTest::newRow(name) << QString::fromLatin1(name);
}

void TestMainWindow::autoSizeLabelsShowTheirWholeCaption()
{
    QFETCH(QString, element);
    auto *label = m_fixture.window().findChild<Label *>(element);
    QVERIFY(label);
    // grab() renders the label by itself, without the neighbours that may overlap it in the
    // window.
    const QImage alone = label->grab().toImage();

    // Drawn with room to spare below and above, the caption shows no more ink:
    // nothing of it (underline, descenders) is cut off.
    Label roomy(nullptr);
    roomy.setFont(label->font());
    roomy.setPalette(label->palette());
    roomy.setAutoFillBackground(true);
    roomy.setAlignment(label->alignment());
    roomy.setText(label->text());
    // The width stays the same so that the caption is laid out alike in both pictures; only the
    // height grows, by 40 pixels.
    roomy.resize(label->width(), label->height() + 40);
    const QImage room = roomy.grab().toImage();
    // Visible ink: a pixel clearly off the ground (an invisible fringe of a
    // glyph may fall outside the label).
    const auto ink = [](const QImage &image) {
        // The top right pixel serves as the background colour, which presumes that no glyph
        // reaches into that corner.
        const QRgb ground = image.pixel(image.width() - 1, 0);
        // The largest difference of the three colour channels decides. On a white ground a grey of
        // 230 is off by 25 and is ignored, one of 200 is off by 55 and counts.
        const auto off = [ground](QRgb p) {
            return std::max({std::abs(qRed(p) - qRed(ground)), std::abs(qGreen(p) - qGreen(ground)),
                             std::abs(qBlue(p) - qBlue(ground))})
                > 32;
        };
        int count = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                count += off(image.pixel(x, y));
        return count;
    };
    // Two blank pictures would have equal counts, so the comparison below means something only if
    // there is ink at all.
    QVERIFY(ink(alone) > 0);
    QCOMPARE(ink(alone), ink(room));

    // And in the window, no neighbour covers any of it.
    const QImage window = m_fixture.window().grab().toImage();
    // geometry() is relative to the window, so it cuts exactly the label's area out of the
    // window's picture, provided one logical pixel is one image pixel.
    QCOMPARE(window.copy(label->geometry()), alone.convertToFormat(window.format()));
}

void TestMainWindow::inkBoundHoldsTheDrawnInk_data()
{
    // Every caption in its label, and every status text in the status line:
    // where the bound from the glyphs' boxes fell short of the ink as drawn,
    // a caption would be placed differently from the way it was measured.
    QTest::addColumn<QString>("element");
    QTest::addColumn<QString>("caption");
    // A label gives up to two rows, one for its caption and one for its status text; null pointers
    // are skipped. Status texts are tested in lblinfo, as its font is the one they are drawn with.
    for (const layout::LabelSpec &spec : layout::kLabels) {
        if (spec.caption)
            QTest::addRow("%s", spec.name)
                << QString::fromLatin1(spec.name) << QString::fromUtf16(spec.caption);
        if (spec.status)
            QTest::addRow("status of %s", spec.name)
                << u"lblinfo"_s << QString::fromUtf16(spec.status);
    }
}

void TestMainWindow::inkBoundHoldsTheDrawnInk()
{
    QFETCH(QString, element);
    QFETCH(QString, caption);
    auto *label = m_fixture.window().findChild<Label *>(element);
    QVERIFY(label);
    label->setText(caption);
    const Label::Reach bound = label->inkBound();
    const Label::Reach drawn = label->inkReach();
    // Guards the two checks below: a caption that drew nothing would stay within any bound. below
    // may be 0, since a text without descenders ends at the base line.
    QVERIFY2(drawn.above > 0 && drawn.below >= 0, "nothing drawn");
    // The bound may be larger than the drawn ink but never smaller, so this is a one-sided check
    // and not a comparison for equality.
    QVERIFY2(bound.above >= drawn.above,
             qPrintable(u"above: bound %1, drawn %2"_s.arg(bound.above).arg(drawn.above)));
    QVERIFY2(bound.below >= drawn.below,
             qPrintable(u"below: bound %1, drawn %2"_s.arg(bound.below).arg(drawn.below)));
}

QTEST_MAIN(TestMainWindow)
#include "tst_mainwindow.moc"
