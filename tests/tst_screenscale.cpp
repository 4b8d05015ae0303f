// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Pralvix Studio
#include "pictures.h"
#include "windowfixture.h"

#include <QScreen>
#include <QSet>
#include <QTest>

using namespace Qt::StringLiterals;

// The pictures follow the screen: moved to a screen of another scale, the
// window redraws its pixel art, pointer and icon for it, without a restart.
// Run on the offscreen platform with three screens, of scale 1, 2 and 1.5.
class TestScreenScale : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup() { m_fixture.close(); }

    void picturesFollowTheScreen_data();
    void picturesFollowTheScreen();
    void fractionalScaleIsEvenAndUnsmeared();

private:
    void moveTo(const QString &screenName);

    WindowFixture m_fixture;
};

namespace {

// Pixel art shown at a scale keeps its look: the scaled size, only the
// picture's own colours (nothing smoothed), and at a whole scale every
// pixel an n x n block of its colour.
void verifyPixelArt(const QImage &shown, const QImage &picture, qreal scale)
{
    const QImage source = picture.convertToFormat(QImage::Format_ARGB32);
    const QImage image = shown.convertToFormat(QImage::Format_ARGB32);
    QCOMPARE(image.size(), (QSizeF(source.size()) * scale).toSize());
    QSet<QRgb> colours;
    for (int y = 0; y < source.height(); ++y)
        for (int x = 0; x < source.width(); ++x)
            colours.insert(source.pixel(x, y));
    const int whole = int(scale);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QRgb pixel = image.pixel(x, y);
            if (whole == scale)
                QCOMPARE(pixel, source.pixel(x / whole, y / whole));
            else
                QVERIFY2(colours.contains(pixel),
                         qPrintable(u"blended colour at %1,%2"_s.arg(x).arg(y)));
        }
    }
}

} // namespace

void TestScreenScale::init()
{
    QCOMPARE(QGuiApplication::screens().size(), 3);
    m_fixture.open();
    QCOMPARE(m_fixture.window().devicePixelRatio(), 1.0);
}

void TestScreenScale::moveTo(const QString &screenName)
{
    for (QScreen *screen : QGuiApplication::screens()) {
        if (screen->name() == screenName) {
            m_fixture.handle()->setScreen(screen);
            m_fixture.window().move(screen->geometry().topLeft() + QPoint(50, 50));
            return;
        }
    }
    QFAIL("no such screen");
}

void TestScreenScale::picturesFollowTheScreen_data()
{
    QTest::addColumn<QString>("screen");
    QTest::addColumn<qreal>("scale");
    QTest::newRow("to twice the scale") << u"double"_s << 2.0;
    QTest::newRow("to one and a half") << u"fractional"_s << 1.5;
    QTest::newRow("back to the first") << u"single"_s << 1.0;
}

void TestScreenScale::picturesFollowTheScreen()
{
    QFETCH(QString, screen);
    QFETCH(qreal, scale);
    const Elements &ui = m_fixture.ui();
    // By way of another screen, so every row sees a change of scale.
    moveTo(scale == 1.0 ? u"double"_s : u"single"_s);
    moveTo(screen);

    QTRY_COMPARE(ui.Image1->pixmap().devicePixelRatio(), scale);
    verifyPixelArt(ui.Image1->pixmap().toImage(), pictures::circuit(), scale);

    // Every element start-up gave the hand, and the window's icon.
    for (Label *label : {ui.Label3[0], ui.Label3[4], ui.CAL, ui.Label5, ui.Label11}) {
        const QPixmap pointer = label->cursor().pixmap();
        QCOMPARE(pointer.devicePixelRatio(), scale);
        verifyPixelArt(pointer.toImage(), pictures::hand(), scale);
    }
    const QPixmap icon = m_fixture.window().windowIcon().pixmap(QSize(32, 32), scale);
    verifyPixelArt(icon.toImage(), pictures::hand(), scale);
}

void TestScreenScale::fractionalScaleIsEvenAndUnsmeared()
{
    moveTo(u"fractional"_s);
    QTRY_COMPARE(m_fixture.window().devicePixelRatio(), 1.5);
    const QImage shot = m_fixture.window().grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QImage drawing = pictures::circuit().convertToFormat(QImage::Format_RGB32);
    const QPointF origin = QPointF(m_fixture.ui().Image1->pos()) * 1.5;

    // The output loop's stretch, with nothing over it: only the drawing's
    // own colours (nothing smoothed), and its two-pixel wire three pixels wide.
    QSet<QRgb> colours;
    for (int y = 0; y < drawing.height(); ++y)
        for (int x = 0; x < drawing.width(); ++x)
            colours.insert(drawing.pixel(x, y));
    const QRect stretch = QRectF(origin + QPointF(165, 85) * 1.5, QSizeF(95, 95) * 1.5).toRect();
    for (int y = stretch.top(); y <= stretch.bottom(); ++y)
        for (int x = stretch.left(); x <= stretch.right(); ++x)
            QVERIFY2(colours.contains(shot.pixel(x, y)),
                     qPrintable(u"blended colour at %1,%2"_s.arg(x).arg(y)));

    const QRgb wire = drawing.pixel(252, 150);
    for (int row = 100; row < 180; row += 7) {
        const int y = int(origin.y() + row * 1.5);
        int width = 0;
        for (int x = stretch.left(); x <= stretch.right(); ++x)
            width += shot.pixel(x, y) == wire;
        QCOMPARE(width, 3);
    }
}

QTEST_MAIN(TestScreenScale)
#include "tst_screenscale.moc"
