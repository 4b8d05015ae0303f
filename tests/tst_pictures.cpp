#include "pictures.h"

#include <QImage>
#include <QImageReader>
#include <QTest>

// The pictures are pixel art: check them against their design, pixel by pixel
// where it matters.
class TestPictures : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void circuitSize();
    void circuitPixels_data();
    void circuitPixels();
    void branchesRepeatEvery57Rows();
    void handPointer();
    void programIcon();

private:
    QImage m_circuit;
};

void TestPictures::initTestCase()
{
    m_circuit = pictures::circuit();
    QVERIFY(!m_circuit.isNull());
}

void TestPictures::circuitSize()
{
    QCOMPARE(m_circuit.size(), QSize(270, 307));
}

void TestPictures::circuitPixels_data()
{
    QTest::addColumn<QPoint>("pixel"); // column, row
    QTest::addColumn<QRgb>("colour");

    const QRgb bg = 0xBCBEBC, wire = 0x04027C, lead = 0x040204, box = 0x0402FC, dot = 0x7C0204;
    QTest::newRow("background corner") << QPoint(0, 0) << bg;
    QTest::newRow("left bus top") << QPoint(24, 34) << wire;
    QTest::newRow("left bus bottom") << QPoint(25, 301) << wire;
    QTest::newRow("below left bus") << QPoint(24, 302) << bg;
    QTest::newRow("right bus top") << QPoint(158, 34) << wire;
    QTest::newRow("right bus end") << QPoint(157, 263) << wire;
    QTest::newRow("below right bus") << QPoint(157, 264) << bg;
    QTest::newRow("R1 wire") << QPoint(44, 35) << wire;
    QTest::newRow("R1 left lead") << QPoint(45, 34) << lead;
    QTest::newRow("R1 lead into box") << QPoint(61, 35) << lead;
    QTest::newRow("R1 box outline left") << QPoint(62, 34) << box;
    QTest::newRow("R1 box top") << QPoint(90, 28) << box;
    QTest::newRow("R1 box bottom") << QPoint(90, 41) << box;
    QTest::newRow("R1 box inside is background") << QPoint(90, 34) << bg;
    QTest::newRow("R1 right lead") << QPoint(137, 35) << lead;
    QTest::newRow("R1 right wire") << QPoint(138, 34) << wire;
    QTest::newRow("above R1 box") << QPoint(90, 27) << bg;
    QTest::newRow("R1 label has ink") << QPoint(61, 12) << wire;
    QTest::newRow("R5 wire") << QPoint(30, 262) << wire;
    QTest::newRow("left dot at R2 centre") << QPoint(21, 34 + 57) << dot;
    QTest::newRow("left dot at R2 rounded corner") << QPoint(21, 31 + 57) << bg;
    QTest::newRow("left dot at R5") << QPoint(28, 35 + 4 * 57) << dot;
    QTest::newRow("no dot on the left at R1") << QPoint(21, 34) << bg;
    QTest::newRow("right dot at R4") << QPoint(161, 34 + 3 * 57) << dot;
    QTest::newRow("no dot on the right at R5") << QPoint(161, 34 + 4 * 57) << bg;
    QTest::newRow("output wire") << QPoint(200, 91) << wire;
    QTest::newRow("output corner") << QPoint(253, 91) << wire;
    QTest::newRow("upper terminal") << QPoint(252, 187) << wire;
    QTest::newRow("gap top") << QPoint(252, 188) << bg;
    QTest::newRow("gap bottom") << QPoint(253, 223) << bg;
    QTest::newRow("lower terminal") << QPoint(253, 224) << wire;
    QTest::newRow("return wire") << QPoint(100, 300) << wire;
    QTest::newRow("return corner") << QPoint(253, 301) << wire;
}

void TestPictures::circuitPixels()
{
    QFETCH(QPoint, pixel);
    QFETCH(QRgb, colour);
    QCOMPARE(QString::number(m_circuit.pixel(pixel) & 0xFFFFFF, 16), QString::number(colour, 16));
}

void TestPictures::branchesRepeatEvery57Rows()
{
    // Apart from the digit of the label and the dots, every branch is R1 moved down.
    for (int i = 1; i < 5; ++i) {
        for (int row = 24; row <= 41; ++row) {
            for (int col = 30; col <= 150; ++col) {
                const QPoint here(col, row + 57 * i);
                QCOMPARE(m_circuit.pixel(here), m_circuit.pixel(col, row));
            }
        }
    }
}

void TestPictures::handPointer()
{
    const QImage hand = pictures::hand().convertToFormat(QImage::Format_ARGB32);
    QCOMPARE(hand.size(), QSize(32, 32));
    QVERIFY(qAlpha(hand.pixel(12, 1)) == 255); // the fingertip is the hot spot
    QCOMPARE(qAlpha(hand.pixel(12, 0)), 0);
    QCOMPARE(qAlpha(hand.pixel(0, 0)), 0);
    QCOMPARE(hand.pixel(12, 8) & 0xFFFFFF, 0xFFFFFFu); // white finger
    QCOMPARE(hand.pixel(16, 26) & 0xFFFFFF, 0x000080u); // navy cuff
    QCOMPARE(qAlpha(hand.pixel(12, 31)), 0);
}

void TestPictures::programIcon()
{
    // All five images of the program file's icon are there.
    QList<QSize> sizes;
    for (int n = 0;; ++n) {
        QImageReader reader(QFINDTESTDATA("../resources/icons/pralvix.ico"));
        if (!reader.jumpToImage(n))
            break;
        sizes << reader.read().size();
    }
    QCOMPARE(sizes, (QList<QSize>{{16, 16}, {20, 20}, {20, 20}, {24, 24}, {24, 24}}));
}

QTEST_MAIN(TestPictures)
#include "tst_pictures.moc"
