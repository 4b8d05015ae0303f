// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Pralvix Studio
#include "label.h"

#include "twips.h"

#include <QCheckBox>
#include <QMouseEvent>
#include <QPainter>
#include <QTextLayout>

#include <algorithm>
#include <cmath>

Label::Label(QWidget *parent, Kind kind)
    : QLabel(parent)
    , m_kind(kind)
{
    setMouseTracking(true);
}

void Label::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton)
        m_leftPressed = true;
    event->accept();
    Q_EMIT mouseDown(twips::fromPixels(event->position()));
}

void Label::mouseMoveEvent(QMouseEvent *event)
{
    event->accept();
    Q_EMIT mouseMoved(twips::fromPixels(event->position()));
}

void Label::mouseReleaseEvent(QMouseEvent *event)
{
    event->accept();
    Q_EMIT mouseUp(twips::fromPixels(event->position()));
    // A click is a left press and release on the label itself.
    if (event->button() == Qt::LeftButton && m_leftPressed) {
        m_leftPressed = false;
        if (rect().contains(event->position().toPoint()))
            Q_EMIT clicked();
    }
}

void Label::mouseDoubleClickEvent(QMouseEvent *event)
{
    // Qt turns the second press of a quick pair into a double-click; here it
    // is a press like any other, so every click counts.
    mousePressEvent(event);
}

int Label::em() const
{
    return font().pixelSize() > 0 ? font().pixelSize() : QFontMetrics(font()).height();
}

int Label::baselineInEm() const
{
    return (em() * kBaselineEighths + 4) / 8;
}

Label::Measures &Label::measures() const
{
    // Shaping the caption anew on every call was a tenth of the start-up in
    // a browser.
    if (m_measures.text == text() && m_measures.font == font())
        return m_measures;
    // A glyph's box holds every pixel drawn of it; a pixel more each way
    // covers rounding.
    const QFontMetricsF metrics(font());
    const QRectF glyphs = metrics.tightBoundingRect(text());
    int below = int(std::ceil(glyphs.bottom())) + 1;
    if (font().underline())
        below = std::max(below, int(std::ceil(metrics.underlinePos() + metrics.lineWidth())) + 2);
    m_measures = {text(),
                  font(),
                  metrics.horizontalAdvance(text()),
                  {std::max(baselineInEm(), int(std::ceil(-glyphs.top())) + 1), std::max(0, below)},
                  std::nullopt};
    return m_measures;
}

Label::Reach Label::inkBound() const
{
    return measures().bound;
}

Label::Reach Label::inkReach() const
{
    // Measured as drawn, by drawing the caption once: font engines differ in
    // how far their glyph metrics match the pixels they paint.
    Measures &measured = measures();
    if (measured.drawn)
        return *measured.drawn;
    const int em = this->em();
    const int baseline = 2 * em;
    QImage canvas(int(std::ceil(measured.advance)) + 2 * em, 4 * em,
                  QImage::Format_ARGB32_Premultiplied);
    canvas.fill(Qt::transparent);
    {
        QPainter painter(&canvas);
        painter.setPen(Qt::black);
        QTextLayout layout(text(), font());
        layout.beginLayout();
        QTextLine line = layout.createLine();
        line.setLineWidth(canvas.width() - 2 * em);
        line.setPosition(QPointF(em, baseline - line.ascent()));
        layout.endLayout();
        layout.draw(&painter, QPointF());
    }
    int top = canvas.height();
    int bottom = -1;
    for (int y = 0; y < canvas.height(); ++y) {
        const auto *row = reinterpret_cast<const QRgb *>(canvas.constScanLine(y));
        if (std::any_of(row, row + canvas.width(),
                        [](QRgb p) { return qAlpha(p) >= kVisibleAlpha; })) {
            top = std::min(top, y);
            bottom = y;
        }
    }
    measured.drawn
        = Reach{std::max(baselineInEm(), baseline - top), std::max(0, bottom + 1 - baseline)};
    return *measured.drawn;
}

void Label::fitToCaption()
{
    // The drawn ink can be taller than the label only where its bound is.
    const Measures &measured = measures();
    int fitted = height();
    if (measured.bound.above + measured.bound.below > fitted) {
        const Reach drawn = inkReach();
        fitted = std::max(fitted, drawn.above + drawn.below);
    }
    resize(int(std::ceil(measured.advance)), fitted);
}

QSize Label::sizeHint() const
{
    if (text().isEmpty())
        return QLabel::sizeHint(); // a picture
    // What the caption takes as drawn here: its advance, and one line's height.
    const Reach drawn = inkReach();
    return QSize(int(std::ceil(measures().advance)), drawn.above + drawn.below);
}

QStringList Label::lines() const
{
    // Wrapped at blanks only, as the classic labels did: Qt's own breaking
    // would also break after a hyphen and between Chinese characters. A run
    // longer than the line breaks at the line's edge.
    if (!wordWrap())
        return {text()};
    const QFontMetricsF metrics(font());
    const QString all = text();
    const qreal width = this->width();
    QStringList lines;
    QString line;
    qsizetype at = 0;
    while (at < all.size()) {
        qsizetype end = at;
        while (end < all.size() && all[end] != QLatin1Char(' '))
            ++end;
        const QString word = all.mid(at, end - at);
        qsizetype next = end;
        while (next < all.size() && all[next] == QLatin1Char(' '))
            ++next;
        if (metrics.horizontalAdvance(line + word) <= width) {
            line += all.mid(at, next - at); // blanks ride along at the line's end
            at = next;
        } else if (!line.isEmpty()) {
            lines.append(line);
            line.clear();
        } else {
            qsizetype fits = 1;
            while (fits < word.size() && metrics.horizontalAdvance(word.left(fits + 1)) <= width)
                ++fits;
            if (word[fits - 1].isHighSurrogate())
                ++fits;
            lines.append(word.left(fits));
            at += fits;
        }
    }
    if (!line.isEmpty() || lines.isEmpty())
        lines.append(line);
    return lines;
}

void Label::paintEvent(QPaintEvent *event)
{
    if (text().isEmpty()) {
        QLabel::paintEvent(event); // the picture, or nothing
        return;
    }
    // Lines are laid out on their em box, as the classic Song and Hei bitmap
    // faces do, rather than on the taller leading of today's CJK faces: the
    // captions, their underlines and the wrapped formula line then fit the
    // designed label heights.
    QPainter painter(this);
    painter.setPen(palette().color(foregroundRole()));
    const int em = this->em();
    const int baselineInEm = this->baselineInEm();

    QTextLayout layout(text(), font());
    layout.setTextOption(QTextOption(alignment() & Qt::AlignHorizontal_Mask));
    layout.beginLayout();
    int lines = 0;
    for (const QString &text : this->lines()) {
        QTextLine line = layout.createLine();
        if (!line.isValid()) // a line separator in the text ended a line early
            break;
        line.setNumColumns(int(text.size()));
        line.setLineWidth(width());
        line.setPosition(QPointF(0, lines * em + baselineInEm - line.ascent()));
        ++lines;
    }
    layout.endLayout();
    // Wrapped labels start at the top.
    layout.draw(&painter, QPointF(0, wordWrap() ? 0 : captionBaseline() - baselineInEm));
}

int Label::captionBaseline() const
{
    // Centred, as far as all the caption's ink (high glyphs, descenders,
    // underline) stays inside.
    const int centred = (height() - em()) / 2 + baselineInEm();
    Reach reach = inkBound();
    if (centred < reach.above || centred > height() - reach.below)
        reach = inkReach(); // the ink may touch an edge: measured as drawn
    return std::max(reach.above, std::min(centred, height() - reach.below));
}
