// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Pralvix Studio
#include "windowfixture.h"

#include <QStyle>
#include <QTest>

using namespace Qt::StringLiterals;

// The design's colours are its own: a dark desktop palette must not reach the
// window, whose grounds are fixed light colours. Error boxes keep the
// desktop's look. Run once with a palette set here and once under a real
// platform theme (qt6ct's "darker" scheme), which ctest sets up.
class TestPalette : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void sameLookUnderAnyPalette_data();
    void sameLookUnderAnyPalette();
    void textIsDarkOnItsGround_data();
    void textIsDarkOnItsGround();
    void errorBoxKeepsTheDesktopLook();

private:
    // The window after 计算, with part of a value selected and the caret shown.
    QImage lookOfWindow();
    // Only the presence of the variable counts, not its value. It decides whether a test keeps the
    // theme's palette or installs one of those built below.
    bool underPlatformTheme() const { return qEnvironmentVariableIsSet("QT_QPA_PLATFORMTHEME"); }

    WindowFixture m_fixture;
    // The application palette as it was before the tests touched it. Tests that install another
    // palette put this one back, so no palette leaks into the next test.
    QPalette m_desktop;
};

namespace {

// The nine-argument constructor takes the window text first and the window ground last, so here
// the text is 0xFCFCFC on a ground of 0x2A2E32.
QPalette darkPalette()
{
    // Breeze Dark's main colours.
    QPalette dark(QColor(QRgb(0xFCFCFC)), QColor(QRgb(0x31363B)), QColor(QRgb(0x40464C)),
                  QColor(QRgb(0x141618)), QColor(QRgb(0x202326)), QColor(QRgb(0xFCFCFC)),
                  QColor(QRgb(0xFFFFFF)), QColor(QRgb(0x1B1E20)), QColor(QRgb(0x2A2E32)));
    // These three roles are not among the constructor's arguments, so they are set one by one.
    dark.setColor(QPalette::ButtonText, QColor(QRgb(0xFCFCFC)));
    dark.setColor(QPalette::Highlight, QColor(QRgb(0x3DAEE9)));
    dark.setColor(QPalette::HighlightedText, QColor(QRgb(0xFCFCFC)));
    return dark;
}

QPalette highContrastPalette()
{
    QPalette palette(QColor(QRgb(0xFFFF00)), QColor(QRgb(0x000000)), QColor(QRgb(0xFFFFFF)),
                     QColor(QRgb(0x808080)), QColor(QRgb(0x404040)), QColor(QRgb(0x00FF00)),
                     QColor(QRgb(0xFFFFFF)), QColor(QRgb(0x000000)), QColor(QRgb(0x000000)));
    palette.setColor(QPalette::Highlight, QColor(QRgb(0x00FFFF)));
    palette.setColor(QPalette::HighlightedText, QColor(QRgb(0x000000)));
    return palette;
}

bool isDark(const QPalette &palette)
{
    // Both comparisons are strict, so a grey of exactly 128 counts as neither dark nor light. For
    // darkPalette() the ground's grey is 45 and the text's 252.
    return qGray(palette.color(QPalette::Window).rgb()) < 128
        && qGray(palette.color(QPalette::WindowText).rgb()) > 128;
}

} // namespace

void TestPalette::initTestCase()
{
    // A steady caret, so two pictures of the window can be compared.
    QApplication::setCursorFlashTime(0);
    // Must run before a test calls setPalette(), or the wrong palette would be restored later.
    m_desktop = QApplication::palette();
    // If the theme failed to load, the palette would stay light and the tests would pass without
    // proving anything. A failure here stops the whole run.
    if (underPlatformTheme())
        QVERIFY2(isDark(m_desktop), "the platform theme gave no dark palette");
}

// Opens and closes the fixture itself, so the palette to be examined must be set before the call.
// A window that never becomes active gives a null image.
QImage TestPalette::lookOfWindow()
{
    m_fixture.open();
    const Elements &ui = m_fixture.ui();
    m_fixture.window().activateWindow();
    if (!QTest::qWaitForWindowActive(&m_fixture.window()))
        return {};
    QTest::mouseClick(m_fixture.handle(), Qt::LeftButton, {}, centreOf(ui.CAL));
    QTest::mouseMove(m_fixture.handle(), QPoint(2, 200)); // the bare window: hover reset
    // Focus brings the caret and the selection brings the highlight colours, two things a desktop
    // palette could easily change.
    ui.Text1[1]->setFocus();
    ui.Text1[1]->setSelection(0, 2);
    const QImage look = m_fixture.window().grab().toImage();
    m_fixture.close();
    return look;
}

void TestPalette::sameLookUnderAnyPalette_data()
{
    QTest::addColumn<QPalette>("palette");
    QTest::newRow("dark") << darkPalette();
    QTest::newRow("high contrast") << highContrastPalette();
}

void TestPalette::sameLookUnderAnyPalette()
{
    if (underPlatformTheme())
        QSKIP("compares palettes set here");
    QFETCH(QPalette, palette);
    // The reference is the style's own palette rather than m_desktop, so it does not depend on the
    // desktop the test runs on.
    QApplication::setPalette(QApplication::style()->standardPalette());
    const QImage light = lookOfWindow();
    QApplication::setPalette(palette);
    const QImage other = lookOfWindow();
    // Restored before the checks, because a failing check returns from the function at once.
    QApplication::setPalette(m_desktop);
    // Two null images would compare equal, so the first is checked on its own. A null second one
    // then fails the comparison.
    QVERIFY(!light.isNull());
    QCOMPARE(other, light);
}

void TestPalette::textIsDarkOnItsGround_data()
{
    // The elements drawn in the design's system colours, and their grounds.
    QTest::addColumn<QString>("element");
    QTest::addColumn<QRgb>("ground");
    QTest::newRow("credit line") << u"Label4"_s << QRgb(0xC0C0C0);
    QTest::newRow("messaging line") << u"Label7"_s << QRgb(0xC0C0C0);
    QTest::newRow("其他软件") << u"Label15"_s << QRgb(0x8080FF);
    QTest::newRow("result box") << u"Text2"_s << QRgb(0xC0C0C0);
}

void TestPalette::textIsDarkOnItsGround()
{
    QFETCH(QString, element);
    QFETCH(QRgb, ground);
    if (!underPlatformTheme())
        QApplication::setPalette(darkPalette());
    m_fixture.open();
    // The result box is hidden until a calculation has run, and a hidden element would fail the
    // visibility check below.
    QTest::mouseClick(m_fixture.handle(), Qt::LeftButton, {}, centreOf(m_fixture.ui().CAL));
    auto *widget = m_fixture.window().findChild<QWidget *>(element);
    QVERIFY(widget && widget->isVisible());
    const QImage look = m_fixture.window().grab(widget->geometry()).toImage();
    QApplication::setPalette(m_desktop);

    int lighter = 0;
    int ink = 0;
    for (int y = 0; y < look.height(); ++y) {
        for (int x = 0; x < look.width(); ++x) {
            const QRgb pixel = look.pixel(x, y);
            // Pixels of the ground itself pass, since only a greater grey counts. For 0x8080FF the
            // limit is 147, for 0xC0C0C0 it is 192.
            lighter += qGray(pixel) > qGray(ground);
            ink += qGray(pixel) < 64;
        }
    }
    QCOMPARE(lighter, 0);
    // Without this an element with no text at all would pass, as its bare ground has no lighter
    // pixel.
    QVERIFY2(ink > 20, "no dark text drawn");
}

void TestPalette::errorBoxKeepsTheDesktopLook()
{
    if (!underPlatformTheme())
        QApplication::setPalette(darkPalette());
    // Read after the palette is set: outside a platform theme this is the dark palette, not
    // m_desktop.
    const QPalette desktop = QApplication::palette();
    m_fixture.open();
    m_fixture.ui().Text1[0]->setText(u"abc"_s);
    QPalette seen;
    // Queued before the click, because the modal box runs its own event loop inside mouseClick().
    // The timer fires in that loop, notes the palette and closes the box; otherwise the click
    // would not return.
    QTimer::singleShot(0, &m_fixture.window(), [&seen] {
        if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
            seen = box->palette();
            box->accept();
        }
    });
    QTest::mouseClick(m_fixture.handle(), Qt::LeftButton, {}, centreOf(m_fixture.ui().CAL));
    QApplication::setPalette(m_desktop);
    QCOMPARE(seen.color(QPalette::Window), desktop.color(QPalette::Window));
    QCOMPARE(seen.color(QPalette::WindowText), desktop.color(QPalette::WindowText));
    m_fixture.close();
}

QTEST_MAIN(TestPalette)
#include "tst_palette.moc"
