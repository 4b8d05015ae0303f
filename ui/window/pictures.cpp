// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Pralvix Studio
#include "pictures.h"

#include <QGuiApplication>
#include <QIconEngine>
#include <QPainter>

#include <iterator>

// The pictures are compiled in, as the generator lays them out: they load
// without the image-format plugin lookup that reading a file or a resource
// sets off (start-up time and several megabytes), and without parsing.
#include "circuit.h"
#include "hand.h"

namespace pictures {

namespace {

// A picture over the program's own constant data, taken as it stands (the
// generator pads each row to the 32-bit words QImage's rows are).
QImage indexed(const uchar *pixels, int width, int height, int bytesPerLine,
               const QList<QRgb> &colours)
{
    QImage image(pixels, width, height, bytesPerLine, QImage::Format_Indexed8);
    image.setColorTable(colours);
    return image;
}

} // namespace

QImage circuit()
{
    using namespace circuit_picture;
    return indexed(kPixels, kWidth, kHeight, kBytesPerLine,
                   QList<QRgb>(std::begin(kColours), std::end(kColours)));
}

QImage hand()
{
    using namespace hand_picture;
    return indexed(kPixels, kWidth, kHeight, kBytesPerLine,
                   QList<QRgb>(std::begin(kColours), std::end(kColours)));
}

namespace {

class PixelArtIconEngine : public QIconEngine
{
public:
    explicit PixelArtIconEngine(QImage image)
        : m_image(std::move(image))
    {
    }

    void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State state) override
    {
        const qreal ratio = painter->device() ? painter->device()->devicePixelRatio() : 1.0;
        QPixmap picture = pixmap((QSizeF(rect.size()) * ratio).toSize(), mode, state);
        picture.setDevicePixelRatio(ratio);
        painter->drawPixmap(rect, picture);
    }

    QPixmap pixmap(const QSize &size, QIcon::Mode, QIcon::State) override
    {
        if (size == m_image.size())
            return QPixmap::fromImage(m_image);
        return QPixmap::fromImage(
            m_image.scaled(size, Qt::KeepAspectRatio, Qt::FastTransformation));
    }

    QSize actualSize(const QSize &size, QIcon::Mode, QIcon::State) override
    {
        return m_image.size().scaled(size, Qt::KeepAspectRatio);
    }

    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override { return {m_image.size()}; }
    QIconEngine *clone() const override { return new PixelArtIconEngine(m_image); }
    QString key() const override { return QStringLiteral("pixelart"); }

private:
    QImage m_image;
};

} // namespace

QPixmap pixelArt(const QImage &image, qreal scale)
{
    if (scale == 1)
        return QPixmap::fromImage(image);
    // Exactly the screen's pixels: a picture of another ratio would be
    // rescaled, smoothly, when drawn.
    QPixmap large = QPixmap::fromImage(image.convertToFormat(QImage::Format_ARGB32_Premultiplied)
                                           .scaled((QSizeF(image.size()) * scale).toSize(),
                                                   Qt::IgnoreAspectRatio, Qt::FastTransformation));
    large.setDevicePixelRatio(scale);
    return large;
}

namespace {

// Qt's xcb plugin takes a cursor's hot spot in the image's device pixels,
// where its other platforms take logical pixels and scale it themselves (seen
// on Qt 6.4.2, 6.8.2 and 6.11.2; no upstream report found). The factor the
// hot spot needs on this platform; delete the xcb case once Qt scales it.
qreal hotSpotScaleForPlatform(qreal scale)
{
    return QGuiApplication::platformName() == QLatin1String("xcb") ? scale : 1;
}

} // namespace

QCursor handCursor(qreal scale)
{
    const qreal hotSpotScale = hotSpotScaleForPlatform(scale);
    return QCursor(pixelArt(hand(), scale), qRound(kHandHotSpot.x() * hotSpotScale),
                   qRound(kHandHotSpot.y() * hotSpotScale));
}

QIcon handIcon()
{
    return QIcon(new PixelArtIconEngine(hand()));
}

} // namespace pictures
