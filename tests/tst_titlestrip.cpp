// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Pralvix Studio
#include "authorinfo.h"
#include "windowfixture.h"

#include <QDesktopServices>

// Receives the links the window opens instead of a browser.
class UrlCatcher : public QObject
{
    Q_OBJECT

public:
    // Links are kept in order and with repeats, so a test can tell one opening from two.
    QList<QUrl> opened;

public Q_SLOTS:
    // QDesktopServices calls its handler by name, so this has to stay a slot taking a QUrl, and
    // its name has to match the "open" passed to setUrlHandler().
    void open(const QUrl &url) { opened << url; }
};

// Dragging by the title strip, the window commands and the links.
namespace {

// Counts the events of one type that reach an object.
class EventCounter : public QObject
{
public:
    // The count belongs to the caller and has to outlive the counter, which writes through the
    // pointer at each matching event.
    EventCounter(QObject *target, QEvent::Type type, int *count)
        : m_type(type)
        , m_count(count)
    {
        target->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        *m_count += event->type() == m_type;
        // Returning false passes the event on to the target, so counting doesn't change what the
        // target does.
        return false;
    }

private:
    QEvent::Type m_type;
    int *m_count;
};

} // namespace

class TestTitleStrip : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init()
    {
        m_fixture.open();
        // The position after opening is the zero point for moved(), so the tests don't depend on
        // where the window first appears.
        m_start = m_fixture.window().pos();
    }
    void cleanup() { m_fixture.close(); }

    void drag_data();
    void drag();
    void secondButtonChangesNothing();
    void anyReleaseEndsTheDrag();
    void windowMayGoOffScreen();
    void buttonsOnTheStripNeverDrag_data();
    void buttonsOnTheStripNeverDrag();
    void rollUpAndDown();
    void rollThreshold_data();
    void rollThreshold();
    void minimise();
    void closeButtons_data();
    void closeButtons();
    void links_data();
    void links();
    void slidingOffBeforeTheReleaseDoesNothing_data();
    void slidingOffBeforeTheReleaseDoesNothing();
    void doubleClickOpensTwice();
    void doubleClickRollsUpAndDown();
    void pressCompletingADoubleClickDrags();

private:
    // The row is the middle of Label12, the strip itself. x is a column of the window, so 0 is its
    // leftmost one.
    QPoint onStrip(int x) const
    {
        return QPoint(x, m_fixture.ui().Label12->geometry().center().y());
    }
    QWindow *handle() { return m_fixture.handle(); }
    QPoint moved() { return m_fixture.window().pos() - m_start; }

    // A real pointer stays put on the screen while the window moves under it,
    // so drags are driven in screen coordinates.
    QPoint screenPoint(QPoint local) { return local + m_fixture.window().pos(); }
    // The window's position is read anew for each event. With the window at (100, 100), a grab at
    // local (100, 10) is screen (200, 110). After a drag by (10, 5), the screen point (230, 130)
    // is local (120, 25), not (130, 30).
    QPoint local(QPoint screen) { return screen - m_fixture.window().pos(); }
    void press(Qt::MouseButton b, QPoint screen)
    {
        QTest::mousePress(handle(), b, {}, local(screen));
    }
    void release(Qt::MouseButton b, QPoint screen)
    {
        QTest::mouseRelease(handle(), b, {}, local(screen));
    }
    void moveTo(QPoint screen) { QTest::mouseMove(handle(), local(screen)); }

    WindowFixture m_fixture;
    QPoint m_start;
};

void TestTitleStrip::drag_data()
{
    QTest::addColumn<Qt::MouseButton>("button");
    QTest::addColumn<int>("pressX");
    QTest::addColumn<QPoint>("expected");

    QTest::newRow("left button") << Qt::LeftButton << 100 << QPoint(30, 20);
    QTest::newRow("right button") << Qt::RightButton << 100 << QPoint(30, 20);
    QTest::newRow("middle button") << Qt::MiddleButton << 100 << QPoint(30, 20);
    // A press in column 0 is not taken as a grab, so the moves that follow leave the window where
    // it is.
    QTest::newRow("press at the leftmost column starts no drag")
        << Qt::LeftButton << 0 << QPoint(0, 0);
}

void TestTitleStrip::drag()
{
    QFETCH(Qt::MouseButton, button);
    QFETCH(int, pressX);
    QFETCH(QPoint, expected);

    const QPoint grab = screenPoint(onStrip(pressX));
    press(button, grab);
    // Two moves, because the second shows that the shift is measured from the grab point. Adding
    // up both offsets would give (40, 25) instead of (30, 20).
    moveTo(grab + QPoint(10, 5));
    moveTo(grab + QPoint(30, 20));
    release(button, grab + QPoint(30, 20));
    QCOMPARE(moved(), expected);

    // No drag without a press.
    moveTo(grab + QPoint(60, 0));
    QCOMPARE(moved(), expected);

    // The ignored press must not block the next one. The window hasn't moved so far, so the
    // expected shift is just the (7, 0) of this drag.
    if (pressX == 0) { // a later press away from the edge drags normally
        const QPoint again = screenPoint(onStrip(50));
        press(button, again);
        moveTo(again + QPoint(7, 0));
        release(button, again + QPoint(7, 0));
        QCOMPARE(moved(), QPoint(7, 0));
    }
}

void TestTitleStrip::secondButtonChangesNothing()
{
    const QPoint grab = screenPoint(onStrip(100));
    press(Qt::LeftButton, grab);
    moveTo(grab + QPoint(50, 0));
    press(Qt::RightButton, grab + QPoint(50, 0)); // the pointer is at x = 100 of the strip again
    moveTo(grab + QPoint(60, 0));
    QCOMPARE(moved(), QPoint(60, 0)); // the grab point is still the first press's
    // Both buttons are let go, so neither is still held when the next test starts.
    release(Qt::LeftButton, grab + QPoint(60, 0));
    release(Qt::RightButton, grab + QPoint(60, 0));
}

void TestTitleStrip::anyReleaseEndsTheDrag()
{
    const QPoint grab = screenPoint(onStrip(100));
    press(Qt::LeftButton, grab);
    press(Qt::RightButton, grab);
    release(Qt::RightButton, grab);
    moveTo(grab + QPoint(40, 0)); // left still held
    // Letting go of the right button ended the drag that the left one began, so the move has no
    // effect although the left button is still down.
    QCOMPARE(moved(), QPoint(0, 0));
    release(Qt::LeftButton, grab + QPoint(40, 0));
}

void TestTitleStrip::windowMayGoOffScreen()
{
    const QPoint target(-200, -100);
    const QPoint grab = screenPoint(onStrip(100));
    press(Qt::LeftButton, grab);
    // The pointer travels by the difference between target and start. From (50, 50) that is (-250,
    // -150), which puts the window at (-200, -100) without being stopped at the screen's edge.
    moveTo(grab + target - m_start);
    release(Qt::LeftButton, grab + target - m_start);
    QCOMPARE(m_fixture.window().pos(), target);
}

void TestTitleStrip::buttonsOnTheStripNeverDrag_data()
{
    QTest::addColumn<QString>("element");
    QTest::newRow("-") << QStringLiteral("Label9");
    QTest::newRow("+") << QStringLiteral("Label1");
    QTest::newRow("x") << QStringLiteral("Label10");
}

void TestTitleStrip::buttonsOnTheStripNeverDrag()
{
    QFETCH(QString, element);
    // The element is looked up by its object name, so the names in the rows must match those the
    // window gives its widgets.
    const QPoint at = centreOf(m_fixture.window().findChild<QWidget *>(element));
    QTest::mousePress(handle(), Qt::RightButton, {}, at); // right: no click follows
    // Until the release, Qt sends the moves to the widget that was pressed. That is the button, so
    // the strip below must not take them for a drag.
    QTest::mouseMove(handle(), at + QPoint(-40, 30));
    QTest::mouseRelease(handle(), Qt::RightButton, {}, at + QPoint(-40, 30));
    QCOMPARE(moved(), QPoint(0, 0));
    QVERIFY(m_fixture.window().isVisible());
}

void TestTitleStrip::rollUpAndDown()
{
    f_Pralvix &window = m_fixture.window();
    const QRect full = window.geometry();
    // This label both rolls up and rolls down, so it has to stay within the 30 pixels that remain,
    // or the second click through the window would miss it.
    QTest::mouseClick(handle(), Qt::LeftButton, {}, centreOf(m_fixture.ui().Label1));
    QCOMPARE(window.height(), 30);
    QCOMPARE(window.pos(), full.topLeft());
    QCOMPARE(window.width(), full.width());
    QTest::mouseClick(handle(), Qt::LeftButton, {}, centreOf(m_fixture.ui().Label1));
    // The whole rectangle is compared: rolling down restores the height and leaves the position
    // and width alone.
    QCOMPARE(window.geometry(), full);
}

void TestTitleStrip::rollThreshold_data()
{
    QTest::addColumn<int>("height"); // pixels
    QTest::addColumn<int>("next");

    // At 15 twips to a pixel, 36 pixels are 540 twips and 37 are 555. The switch lies between
    // them: up to 540 the window goes to its full 496 pixels, above that to 30.
    QTest::newRow("540 twips rolls down") << 36 << 496;
    QTest::newRow("555 twips rolls up") << 37 << 30;
    QTest::newRow("the rolled-up height rolls down") << 30 << 496;
}

void TestTitleStrip::rollThreshold()
{
    QFETCH(int, height);
    QFETCH(int, next);
    // Setting the height directly reaches values that clicking alone would not, since clicks lead
    // only to 30 and 496.
    m_fixture.window().setFixedHeight(height);
    QTest::mouseClick(m_fixture.ui().Label1, Qt::LeftButton);
    QCOMPARE(m_fixture.window().height(), next);
}

void TestTitleStrip::minimise()
{
    QTest::mouseClick(handle(), Qt::LeftButton, {}, centreOf(m_fixture.ui().Label9));
    // The window system may report the new state a little later, so the check is repeated until it
    // holds or times out.
    QTRY_VERIFY(m_fixture.window().isMinimized());
    QCOMPARE(moved(), QPoint(0, 0));
}

void TestTitleStrip::closeButtons_data()
{
    QTest::addColumn<QString>("element");
    QTest::addColumn<bool>("withResult");
    QTest::newRow("x") << QStringLiteral("Label10") << false;
    QTest::newRow("关闭") << QStringLiteral("Label11") << false;
    // Closing has to work in the state after a calculation as well, with the result on show in
    // place of the button.
    QTest::newRow("x with a result shown") << QStringLiteral("Label10") << true;
}

void TestTitleStrip::closeButtons()
{
    QFETCH(QString, element);
    QFETCH(bool, withResult);
    if (withResult)
        QTest::mouseClick(m_fixture.ui().CAL, Qt::LeftButton);
    QTest::mouseClick(m_fixture.window().findChild<QWidget *>(element), Qt::LeftButton);
    QVERIFY(!m_fixture.window().isVisible());
}

void TestTitleStrip::links_data()
{
    QTest::addColumn<QString>("element");
    QTest::addColumn<QUrl>("url"); // empty: no link

    QTest::newRow("comments") << QStringLiteral("Label5")
                              << QUrl(QString::fromUtf16(authorinfo::commentsPage));
    QTest::newRow("Morvane") << QStringLiteral("Label8")
                             << QUrl(QString::fromUtf16(authorinfo::morvanePage));
    QTest::newRow("Quellit") << QStringLiteral("Label14")
                             << QUrl(QString::fromUtf16(authorinfo::quellitPage));
    QTest::newRow("e-mail line has no link") << QStringLiteral("Label6") << QUrl();
    QTest::newRow("credit line has no link") << QStringLiteral("Label4") << QUrl();
}

void TestTitleStrip::links()
{
    QFETCH(QString, element);
    QFETCH(QUrl, url);

    UrlCatcher catcher;
    // While the handler is set, https links go to the catcher and no browser starts.
    QDesktopServices::setUrlHandler(QStringLiteral("https"), &catcher, "open");
    auto *label = m_fixture.window().findChild<QWidget *>(element);
    QTest::mouseClick(handle(), Qt::LeftButton, {}, centreOf(label));
    QTest::mouseClick(handle(), Qt::LeftButton, {}, centreOf(label) + QPoint(1, 0));
    // This comes before the checks, because a failed check returns at once and would leave the
    // handler set for later tests.
    QDesktopServices::unsetUrlHandler(QStringLiteral("https"));

    if (url.isEmpty()) {
        QVERIFY(catcher.opened.isEmpty());
    } else {
        // Only https is caught. A link with another scheme would go past the catcher to the
        // desktop.
        QVERIFY(url.scheme() == QLatin1String("https"));
        QCOMPARE(catcher.opened, (QList<QUrl>{url, url})); // every click opens once
    }
    QVERIFY(m_fixture.window().isVisible());
    QCOMPARE(moved(), QPoint(0, 0));
}

void TestTitleStrip::slidingOffBeforeTheReleaseDoesNothing_data()
{
    // A press on an element, then a slide off it before the release: the
    // user changed their mind, and nothing happens.
    QTest::addColumn<QString>("element");
    QTest::newRow("x") << QStringLiteral("Label10");
    QTest::newRow("关闭") << QStringLiteral("Label11");
    QTest::newRow("-") << QStringLiteral("Label9");
    QTest::newRow("+") << QStringLiteral("Label1");
    QTest::newRow("a link") << QStringLiteral("Label8");
    // The index in the name counts from 0, so this is R3, the branch whose check box is tested at
    // the end.
    QTest::newRow("a branch") << QStringLiteral("Label3(2)");
}

void TestTitleStrip::slidingOffBeforeTheReleaseDoesNothing()
{
    QFETCH(QString, element);
    f_Pralvix &window = m_fixture.window();
    const auto *label = window.findChild<QWidget *>(element);
    // A mistyped name gives a null pointer. The check ends the test before geometry() is called on
    // it.
    QVERIFY(label);
    // Eight pixels beyond the lower right corner is outside the label, so the release no longer
    // counts as a click on it.
    const QPoint off = label->geometry().bottomRight() + QPoint(8, 8);

    UrlCatcher catcher;
    QDesktopServices::setUrlHandler(QStringLiteral("https"), &catcher, "open");
    QTest::mousePress(handle(), Qt::LeftButton, {}, centreOf(label));
    QTest::mouseMove(handle(), off);
    QTest::mouseRelease(handle(), Qt::LeftButton, {}, off);
    QDesktopServices::unsetUrlHandler(QStringLiteral("https"));

    QVERIFY(catcher.opened.isEmpty());
    QVERIFY(window.isVisible());
    QVERIFY(!window.isMinimized());
    // 496 is the full height, so the "+" did not roll the window up.
    QCOMPARE(window.height(), 496);
    QVERIFY(!m_fixture.ui().Check1[2]->isChecked());
    QCOMPARE(moved(), QPoint(0, 0));
}

void TestTitleStrip::doubleClickOpensTwice()
{
    UrlCatcher catcher;
    QDesktopServices::setUrlHandler(QStringLiteral("https"), &catcher, "open");
    // Qt delivers the second press as a double-click event instead of a plain press. An element
    // that handled only plain presses would open its link once.
    QTest::mouseDClick(handle(), Qt::LeftButton, {}, centreOf(m_fixture.ui().Label8));
    QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
    QCOMPARE(catcher.opened,
             (QList<QUrl>{QUrl(QString::fromUtf16(authorinfo::morvanePage)),
                          QUrl(QString::fromUtf16(authorinfo::morvanePage))}));
}

void TestTitleStrip::doubleClickRollsUpAndDown()
{
    QTest::mouseDClick(handle(), Qt::LeftButton, {}, centreOf(m_fixture.ui().Label1));
    // The first click rolls up to 30 and the second back down to 496. A lost second click would
    // leave 30.
    QCOMPARE(m_fixture.window().height(), 496);
}

void TestTitleStrip::pressCompletingADoubleClickDrags()
{
    // QTest spaces its clicks so that they never make a double-click: the
    // events go in here with timestamps of their own, as a quick hand's do.
    QWindow *window = handle();
    // `held` is the set of buttons down after the event, as Qt expects it: a press includes its
    // own button, a release no longer does.
    const auto send
        = [window](QPoint at, Qt::MouseButtons held, Qt::MouseButton button, QEvent::Type type) {
              // At 20 ms an event, the second press comes 40 ms after the first, which is quick
              // enough for Qt to make a double-click of them.
              QTest::lastMouseTimestamp += 20;
              qt_handleMouseEvent(window, at, window->mapToGlobal(at), held, button, type, {},
                                  QTest::lastMouseTimestamp);
              QCoreApplication::processEvents();
          };
    int doubleClicks = 0;
    // The counter sits on the strip itself and proves that the double-click event arrives there.
    // Without that proof the test could pass on two ordinary presses.
    EventCounter counter(m_fixture.ui().Label12, QEvent::MouseButtonDblClick, &doubleClicks);

    const QPoint grab = onStrip(100);
    const QPoint there = grab + QPoint(30, 20);
    send(grab, Qt::LeftButton, Qt::LeftButton, QEvent::MouseButtonPress);
    send(grab, Qt::NoButton, Qt::LeftButton, QEvent::MouseButtonRelease);
    send(grab, Qt::LeftButton, Qt::LeftButton, QEvent::MouseButtonPress);
    QCOMPARE(doubleClicks, 1); // the press did complete a double-click
    // The pointer stays on the screen while the window moves under it.
    send(there, Qt::LeftButton, Qt::NoButton, QEvent::MouseMove);
    // The window has moved by (30, 20) by now, so the same screen point has a new local position:
    // `there` less the shift, which is the grab point again.
    send(there - moved(), Qt::NoButton, Qt::LeftButton, QEvent::MouseButtonRelease);
    QTest::lastMouseTimestamp += QTest::mouseDoubleClickInterval; // no double-click after this
    // The drag began with the double-click event, so the strip has to treat that event as a press
    // like any other.
    QCOMPARE(moved(), QPoint(30, 20));
}

QTEST_MAIN(TestTitleStrip)
#include "tst_titlestrip.moc"
