// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Pralvix Studio
#include "pictures.h"
#include "windowfixture.h"

// Run with QT_SCALE_FACTOR=2: the window doubles and its pixel art stays sharp.
class TestHighDpi : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init() { m_fixture.open(); }
    void cleanup() { m_fixture.close(); }

    void windowDoubles();
    void drawingIsEnlargedByWholePixels();
    void pointerAndIconAreSharp();

private:
    WindowFixture m_fixture;
};

void TestHighDpi::windowDoubles()
{
    QCOMPARE(m_fixture.window().devicePixelRatio(), 2.0);
    const QImage shot = m_fixture.window().grab().toImage();
    QCOMPARE(shot.size(), QSize(762, 992));
}

void TestHighDpi::drawingIsEnlargedByWholePixels()
{
    // A stretch of the drawing with nothing over it: the output loop and the
    // background between the bus bar and the loop.
    const QImage shot = m_fixture.window().grab().toImage();
    const QImage drawing = pictures::circuit();
    const QPoint origin = m_fixture.ui().Image1->pos() * 2;
    for (int row = 85; row < 180; ++row) {
        for (int col = 165; col < 262; ++col) {
            const QRgb expected = drawing.pixel(col, row);
            for (int dy = 0; dy < 2; ++dy)
                for (int dx = 0; dx < 2; ++dx)
                    QVERIFY2(shot.pixel(origin + QPoint(2 * col + dx, 2 * row + dy)) == expected,
                             qPrintable(QStringLiteral("picture pixel %1,%2").arg(col).arg(row)));
        }
    }
}

void TestHighDpi::pointerAndIconAreSharp()
{
    const QImage small = pictures::hand().convertToFormat(QImage::Format_ARGB32);
    QImage expected = small.scaled(64, 64, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    expected.setDevicePixelRatio(2);

    const QPixmap pointer = m_fixture.ui().CAL->cursor().pixmap();
    QCOMPARE(pointer.devicePixelRatio(), 2.0);
    QCOMPARE(pointer.toImage().convertToFormat(QImage::Format_ARGB32), expected);

    const QPixmap icon = m_fixture.window().windowIcon().pixmap(QSize(32, 32), 2.0);
    QCOMPARE(icon.toImage().convertToFormat(QImage::Format_ARGB32), expected);
}

QTEST_MAIN(TestHighDpi)
#include "tst_highdpi.moc"
