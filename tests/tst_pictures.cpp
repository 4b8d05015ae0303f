// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Pralvix Studio
#include "pictures.h"

#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QTest>
#include <QtEndian>

using namespace Qt::StringLiterals;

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
    void programIconMasks();

private:
    // Loaded once in initTestCase() and only read afterwards, so the tests can run in any order.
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

    // Plain RGB with no alpha byte; circuitPixels() masks the alpha off before comparing.
    const QRgb bg = 0xBCBEBC, wire = 0x04027C, lead = 0x040204, box = 0x0402FC, dot = 0x7C0204;
    QTest::newRow("background corner") << QPoint(0, 0) << bg;
    QTest::newRow("left bus top") << QPoint(24, 34) << wire;
    // Edges are pinned by pairs: row 301 is still wire and row 302 is background again, so a line
    // one pixel too long or too short fails.
    QTest::newRow("left bus bottom") << QPoint(25, 301) << wire;
    QTest::newRow("below left bus") << QPoint(24, 302) << bg;
    QTest::newRow("right bus top") << QPoint(158, 34) << wire;
    // The right bus ends with the fifth branch: its lower wire row is 35 + 4 * 57 = 263.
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
    // Branches lie 57 rows apart, so a point of R1 in row 34 is found in row 91 for R2.
    QTest::newRow("left dot at R2 centre") << QPoint(21, 34 + 57) << dot;
    QTest::newRow("left dot at R2 rounded corner") << QPoint(21, 31 + 57) << bg;
    QTest::newRow("left dot at R5") << QPoint(28, 35 + 4 * 57) << dot;
    QTest::newRow("no dot on the left at R1") << QPoint(21, 34) << bg;
    QTest::newRow("right dot at R4") << QPoint(161, 34 + 3 * 57) << dot;
    QTest::newRow("no dot on the right at R5") << QPoint(161, 34 + 4 * 57) << bg;
    // The output leaves at the height of R2, 34 + 57 = 91.
    QTest::newRow("output wire") << QPoint(200, 91) << wire;
    QTest::newRow("output corner") << QPoint(253, 91) << wire;
    QTest::newRow("upper terminal") << QPoint(252, 187) << wire;
    // The open gap between the terminals covers rows 188 to 223, with wire directly above and
    // below it.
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
    // Compared as hexadecimal text so that a failure prints readable colours.
    QCOMPARE(QString::number(m_circuit.pixel(pixel) & 0xFFFFFF, 16), QString::number(colour, 16));
}

void TestPictures::branchesRepeatEvery57Rows()
{
    // Apart from the digit of the label and the dots, every branch is R1 moved down.
    for (int i = 1; i < 5; ++i) {
        // Columns 30 to 150 stay clear of the dots on both buses, and rows from 24 stay below the
        // label. The lowest row compared is 41 + 4 * 57 = 269, well inside the picture.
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
    // Converted first so that alpha and colour read the same way whatever format the picture is
    // stored in.
    const QImage hand = pictures::hand().convertToFormat(QImage::Format_ARGB32);
    QCOMPARE(hand.size(), QSize(32, 32));
    QVERIFY(qAlpha(hand.pixel(12, 1)) == 255); // the fingertip is the hot spot
    // Together with the check above this fixes the tip's upper edge: row 1 is opaque, row 0 is
    // empty.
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
    // Has no upper limit on purpose of the check: it counts until a jump fails, so a surplus image
    // is noticed as well as a lacking one.
    for (int n = 0;; ++n) {
        QImageReader reader(QFINDTESTDATA("../resources/icons/pralvix.ico"));
        if (!reader.jumpToImage(n))
            break;
        sizes << reader.read().size();
    }
    // The order is that of the file. Two sizes occur twice, so dropping a duplicate fails the test
    // too.
    QCOMPARE(sizes, (QList<QSize>{{16, 16}, {20, 20}, {20, 20}, {24, 24}, {24, 24}}));
}

namespace {

// One image of an .ico file, read from its DIB: for each pixel, whether its
// colour is blank (palette index 0, or alpha 0 in full colour) and whether the
// AND mask makes it transparent.
struct IcoImage
{
    int size = 0;
    int bits = 0;
    // Both lists run row by row from the top, so pixel (x, y) has index y * size + x in each and
    // they can be compared directly.
    QList<bool> blank;
    QList<bool> masked;
};

// Walks the file's directory and decodes each image by hand, which keeps the stored AND mask apart
// from the colours. Expects square, well-formed images with a 40-byte DIB header, not PNG data.
QList<IcoImage> readIco(const QByteArray &file)
{
    // Reads by byte, so neither the host's byte order nor an unaligned offset matters.
    const auto u16
        = [&](qsizetype at) { return qFromLittleEndian<quint16>(file.constData() + at); };
    const auto u32
        = [&](qsizetype at) { return qFromLittleEndian<quint32>(file.constData() + at); };
    QList<IcoImage> images;
    for (int n = 0; n < u16(4); ++n) {
        // The file header takes 6 bytes and each directory entry 16. The image's offset is at byte
        // 12 of its entry, so the first one is read at 18.
        const qsizetype entry = 6 + 16 * n;
        const qsizetype dib = u32(entry + 12);
        IcoImage image;
        // Width serves for both sides, as the height field of an icon's DIB counts the colour rows
        // and the mask rows together.
        image.size = int(u32(dib + 4));
        image.bits = u16(dib + 14);
        // Full colour has no palette. Otherwise a count of zero in the header means the full
        // palette, 16 entries at 4 bits or 256 at 8.
        const int colours
            = image.bits == 32 ? 0 : int(u32(dib + 32) ? u32(dib + 32) : 1u << image.bits);
        const qsizetype xor_ = dib + 40 + 4 * colours;
        // Rows are padded to a multiple of 4 bytes: 20 pixels at 4 bits need 10 bytes and take 12.
        const int xorStride = (image.size * image.bits / 8 + 3) / 4 * 4;
        const qsizetype and_ = xor_ + qsizetype(xorStride) * image.size;
        // One bit per pixel with the same padding: 20 pixels need 3 bytes and take 4. Leaving out
        // the padding would shift the mask from row to row.
        const int andStride = ((image.size + 7) / 8 + 3) / 4 * 4;
        for (int y = 0; y < image.size; ++y) {
            const int row = image.size - 1 - y; // bottom-up
            for (int x = 0; x < image.size; ++x) {
                const char *line = file.constData() + xor_ + qsizetype(row) * xorStride;
                int value = 0;
                // A 32-bit pixel is stored as blue, green, red, alpha, so byte 3 is the alpha. At
                // 8 bits a byte is one index; anything else is read as 4 bits, with the left pixel
                // in the high half, so x = 5 is the low half of byte 2.
                if (image.bits == 32)
                    value = quint8(line[4 * x + 3]);
                else if (image.bits == 8)
                    value = quint8(line[x]);
                else
                    value = (quint8(line[x / 2]) >> (x % 2 ? 0 : 4)) & 0xF;
                image.blank.append(value == 0);
                // The highest bit is the leftmost pixel: x = 10 is bit 0x20 of byte 1. A set bit
                // means transparent.
                const quint8 maskByte = quint8(file[and_ + qsizetype(row) * andStride + x / 8]);
                image.masked.append(maskByte & (0x80 >> (x % 8)));
            }
        }
        images.append(image);
    }
    return images;
}

} // namespace

void TestPictures::programIconMasks()
{
    // Each image's AND mask makes exactly its blank pixels transparent: not
    // shifted, with no opaque bar, whatever the row's width in bytes.
    QFile file(QFINDTESTDATA("../resources/icons/pralvix.ico"));
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QList<IcoImage> images = readIco(file.readAll());
    // Checked before the loop, which would pass without testing anything on an empty list.
    QCOMPARE(images.size(), 5);
    for (const IcoImage &image : images) {
        const QString which = u"%1 x %1, %2 bits"_s.arg(image.size).arg(image.bits);
        QVERIFY2(image.masked == image.blank, qPrintable(which));
        // Equality alone would also hold for an image that is wholly blank or wholly opaque, so
        // both kinds of pixel must occur.
        QVERIFY2(image.masked.contains(true) && image.masked.contains(false), qPrintable(which));
    }
}

QTEST_MAIN(TestPictures)
#include "tst_pictures.moc"
