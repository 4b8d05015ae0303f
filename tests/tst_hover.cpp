// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Pralvix Studio
#include "paintcounter.h"
#include "pralvixversion.h"
#include "windowfixture.h"

#include <QLabel>

#include <memory>

namespace {

const QString kCaption = QStringLiteral(PRALVIX_CAPTION);
const QColor kRed(0xFF0000);
const QColor kBlue(0x0000FF);

QColor textColour(const QWidget *w)
{
    return w->palette().color(w->foregroundRole());
}

} // namespace

// Hover feedback: red text, the highlight frame and the status line.
class TestHover : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init() { m_fixture.open(); }
    void cleanup()
    {
        QTest::mouseRelease(m_fixture.handle(), Qt::LeftButton, {}, kBareWindow);
        m_fixture.close();
    }

    void statusBeforeAnyMove();
    void highlight_data();
    void highlight();
    void valueBoxFrame();
    void bareWindowResetsEverything();
    void drawingResetKeepsTheFrame();
    void valueBoxAcrossDrawingToClickArea();
    void adjacentLabelsWithoutResetStayRed();
    void elementsWithoutHoverChangeNothing_data();
    void elementsWithoutHoverChangeNothing();
    void pressOnDrawingKeepsResettingWhileHeld();
    void repeatedMovePaintsNothing();
    void fingerLitOnlyWhileDown();

private:
    void moveTo(QPoint p) { QTest::mouseMove(m_fixture.handle(), p); }
    // Qt drops a move to where the pointer already is: step onto the bare
    // window from a neighbouring bare pixel, so the move is always delivered.
    void moveToBareWindow()
    {
        moveTo(kBareWindow + QPoint(0, 1));
        moveTo(kBareWindow);
    }
    void moveOver(const QWidget *w, QPoint offset = {}) { moveTo(centreOf(w) + offset); }

    static constexpr QPoint kBareWindow{3, 200}; // left of every frame and element
    WindowFixture m_fixture;
};

void TestHover::statusBeforeAnyMove()
{
    QCOMPARE(m_fixture.ui().lblinfo->text(), QStringLiteral("状态："));
}

void TestHover::highlight_data()
{
    QTest::addColumn<QString>("element");
    QTest::addColumn<QString>("status"); // null: the status line keeps its text
    QTest::addColumn<bool>("red");

    QTest::newRow("计算") << "CAL" << QStringLiteral("计算选中的电阻并联后的阻值") << true;
    QTest::newRow("关闭") << "Label11" << QStringLiteral("关闭程序    ") << true;
    QTest::newRow("comments") << "Label5" << QStringLiteral("访问作者主页    ") << true;
    QTest::newRow("e-mail") << "Label6" << QStringLiteral("发邮件给作者") << true;
    QTest::newRow("Morvane") << "Label8" << QStringLiteral("访问华军软件园:《Morvane》") << true;
    QTest::newRow("Quellit") << "Label14" << QStringLiteral("访问华军软件园:《Quellit》") << true;
    QTest::newRow("minimise") << "Label9" << QString() << false;
    QTest::newRow("close") << "Label10" << QString() << false;
}

void TestHover::highlight()
{
    QFETCH(QString, element);
    QFETCH(QString, status);
    QFETCH(bool, red);
    const Elements &ui = m_fixture.ui();
    auto *widget = m_fixture.window().findChild<QLabel *>(element);
    QVERIFY(widget);
    const QColor before = textColour(widget);

    moveToBareWindow();
    moveOver(widget);
    QCOMPARE(ui.lblinfo->text(), status.isNull() ? kCaption : status);
    QCOMPARE(textColour(widget), red ? kRed : before);
    QVERIFY(ui.Shape2->isVisible());
    QCOMPARE(ui.Shape2->geometry(), widget->geometry());
}

void TestHover::valueBoxFrame()
{
    const Elements &ui = m_fixture.ui();
    moveOver(ui.Text1[0]);
    QCOMPARE(ui.lblinfo->text(), QStringLiteral("输入电阻值    "));
    QCOMPARE(textColour(ui.Text1[0]), kRed);
    QCOMPARE(textColour(ui.Text1[1]), kBlue);
    // Left 1310, Top 1310, Width 1265, Height 320 twips.
    QCOMPARE(ui.Shape2->geometry(), QRect(87, 87, 84, 21));
    QVERIFY(ui.Shape2->isVisible());
}

void TestHover::bareWindowResetsEverything()
{
    const Elements &ui = m_fixture.ui();
    moveOver(ui.Text1[2]);
    moveOver(ui.CAL); // both red now: no reset between them
    moveToBareWindow();
    QCOMPARE(ui.lblinfo->text(), kCaption);
    QVERIFY(ui.Shape2->isHidden());
    QCOMPARE(textColour(ui.CAL), kBlue);
    QCOMPARE(textColour(ui.Text1[2]), kBlue);
}

void TestHover::drawingResetKeepsTheFrame()
{
    const Elements &ui = m_fixture.ui();
    moveOver(ui.CAL);
    const QRect frame = ui.Shape2->geometry();
    moveTo(ui.Image1->geometry().topLeft() + QPoint(5, 5));
    QCOMPARE(ui.lblinfo->text(), kCaption);
    QCOMPARE(textColour(ui.CAL), kBlue);
    QVERIFY(ui.Shape2->isVisible());
    QCOMPARE(ui.Shape2->geometry(), frame);
}

void TestHover::valueBoxAcrossDrawingToClickArea()
{
    const Elements &ui = m_fixture.ui();
    moveOver(ui.Text1[0]);
    const QRect frame = ui.Shape2->geometry();
    moveTo(ui.Text1[0]->geometry().bottomLeft() + QPoint(5, 6)); // the drawing below it
    QCOMPARE(textColour(ui.Text1[0]), kBlue);
    QCOMPARE(ui.lblinfo->text(), kCaption);
    moveOver(ui.Label3[1]);
    QCOMPARE(ui.lblinfo->text(), QStringLiteral("断开这个电阻(设置为不参与计算)"));
    QCOMPARE(ui.Shape2->geometry(), frame);
    QVERIFY(ui.Shape2->isVisible());
}

void TestHover::adjacentLabelsWithoutResetStayRed()
{
    const Elements &ui = m_fixture.ui();
    // Label5 and Label6 lie two pixels apart: straight from one to the other.
    moveOver(ui.Label5);
    moveOver(ui.Label6);
    QCOMPARE(textColour(ui.Label5), kRed);
    QCOMPARE(textColour(ui.Label6), kRed);
    QCOMPARE(ui.Shape2->geometry(), ui.Label6->geometry());
}

void TestHover::elementsWithoutHoverChangeNothing_data()
{
    QTest::addColumn<QString>("element");
    for (const char *name :
         {"Label1", "Label12", "Label2", "Label4", "Label7", "Label15", "lblinfo"})
        QTest::newRow(name) << QString::fromLatin1(name);
    QTest::newRow("result box") << QStringLiteral("Text2");
}

void TestHover::elementsWithoutHoverChangeNothing()
{
    QFETCH(QString, element);
    const Elements &ui = m_fixture.ui();
    if (element == QLatin1String("Text2"))
        QTest::mouseClick(ui.CAL, Qt::LeftButton);
    auto *widget = m_fixture.window().findChild<QWidget *>(element);
    QVERIFY(widget && widget->isVisible());

    moveOver(ui.Label6);
    const QRect frame = ui.Shape2->geometry();
    // Away from the strip's buttons, and over the middle of everything else.
    moveOver(widget, element == QLatin1String("Label12") ? QPoint(-80, 0) : QPoint());
    QCOMPARE(ui.lblinfo->text(), QStringLiteral("发邮件给作者"));
    QCOMPARE(textColour(ui.Label6), kRed);
    QCOMPARE(ui.Shape2->geometry(), frame);
    QVERIFY(ui.Shape2->isVisible());
}

void TestHover::pressOnDrawingKeepsResettingWhileHeld()
{
    const Elements &ui = m_fixture.ui();
    const QPoint onDrawing = ui.Image1->geometry().topLeft() + QPoint(5, 5);
    moveTo(onDrawing);
    QTest::mousePress(m_fixture.handle(), Qt::LeftButton, {}, onDrawing);
    moveOver(ui.CAL);
    moveOver(ui.Label11);
    QCOMPARE(textColour(ui.CAL), kBlue);
    QCOMPARE(textColour(ui.Label11), kBlue);
    QCOMPARE(ui.lblinfo->text(), kCaption);
    QVERIFY(ui.Shape2->isHidden());
    QTest::mouseRelease(m_fixture.handle(), Qt::LeftButton, {}, centreOf(ui.Label11));
    QVERIFY(m_fixture.window().isVisible()); // the release was the drawing's, not 关闭's

    moveOver(ui.Label11, QPoint(1, 0));
    QCOMPARE(textColour(ui.Label11), kRed);
}

void TestHover::repeatedMovePaintsNothing()
{
    // Over a box without the focus, so no blinking caret paints either.
    const Elements &ui = m_fixture.ui();
    ui.Text1[0]->clearFocus();
    QVERIFY(!ui.Text1[0]->hasFocus());
    moveOver(ui.Text1[0]);
    QCoreApplication::processEvents();
    PaintCounter paints;
    for (int n = 0; n < 200; ++n)
        moveOver(ui.Text1[0], QPoint(n % 20 - 10, n % 3 - 1));
    QCoreApplication::processEvents();
    QCOMPARE(paints.count, 0);
}

// A finger shows what the pointer shows on hover while it is down, and takes
// it away when it lifts: a touch has no "leave", so the red text, the frame
// and the status would otherwise stay on what was touched.
void TestHover::fingerLitOnlyWhileDown()
{
    const Elements &ui = m_fixture.ui();
    const std::unique_ptr<QPointingDevice> finger(QTest::createTouchDevice()); // ours to delete
    const QPoint box = centreOf(ui.Text1[1]);
    QTest::touchEvent(m_fixture.handle(), finger.get()).press(0, box);
    QTest::touchEvent(m_fixture.handle(), finger.get()).move(0, box + QPoint(2, 0));
    QCOMPARE(textColour(ui.Text1[1]), kRed);
    QVERIFY(ui.Shape2->isVisible());
    QTest::touchEvent(m_fixture.handle(), finger.get()).release(0, box + QPoint(2, 0));
    QTRY_VERIFY(ui.Shape2->isHidden());
    QCOMPARE(textColour(ui.Text1[1]), kBlue);
    QCOMPARE(ui.lblinfo->text(), kCaption);
}

QTEST_MAIN(TestHover)

#include "tst_hover.moc"
