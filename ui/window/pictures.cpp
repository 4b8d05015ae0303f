// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Pralvix Studio
#include "pictures.h"

#include <QGuiApplication>
#include <QIconEngine>
#include <QPainter>

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdlib>
#include <cstring>

// XPM is C source: compiled in, the pictures load without the image-format
// plugin lookup that reading them from a file or a resource sets off, which
// costs start-up time and several megabytes.
#include "circuit.xpm"
#include "hand.xpm"

namespace pictures {

QImage fromXpm(const char *const *xpm)
{
    // Qt's reader looks every pixel up in a map; in a browser that was a
    // tenth of building the window. Here: one character a pixel, colours as
    // "#RRGGBB" or "None", at most 256 of them, and a table.
    const QList<QByteArray> header = QByteArray(xpm[0]).simplified().split(' ');
    if (header.size() < 4)
        return QImage(xpm);
    const int width = header[0].toInt();
    const int height = header[1].toInt();
    const int colours = header[2].toInt();
    if (width <= 0 || height <= 0 || colours <= 0 || colours > 256 || header[3] != "1")
        return QImage(xpm);
    std::array<int, 256> index;
    index.fill(-1);
    QList<QRgb> table;
    for (int i = 0; i < colours; ++i) {
        const char *spec = xpm[1 + i];
        const auto key = static_cast<unsigned char>(spec[0]);
        if (key == 0 || index[key] >= 0 || std::strncmp(spec + 1, " c ", 3) != 0)
            return QImage(xpm);
        const char *value = spec + 4;
        if (std::strcmp(value, "None") == 0)
            table.append(0); // as Qt's reader: transparent black
        else if (value[0] == '#' && std::strlen(value) == 7
                 && std::all_of(value + 1, value + 7,
                                [](char c) { return std::isxdigit(uchar(c)); }))
            table.append(0xff000000 | QRgb(std::strtoul(value + 1, nullptr, 16)));
        else
            return QImage(xpm);
        index[key] = i;
    }
    QImage image(width, height, QImage::Format_Indexed8);
    image.setColorTable(table);
    for (int y = 0; y < height; ++y) {
        const char *row = xpm[1 + colours + y];
        uchar *line = image.scanLine(y);
        for (int x = 0; x < width; ++x) {
            const int colour = row[x] ? index[static_cast<unsigned char>(row[x])] : -1;
            if (colour < 0)
                return QImage(xpm); // a row too short, or a character without a colour
            line[x] = uchar(colour);
        }
    }
    return image;
}

QImage circuit()
{
    return fromXpm(circuit_xpm);
}

QImage hand()
{
    return fromXpm(hand_xpm);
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
