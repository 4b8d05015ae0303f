// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Pralvix Studio
#include "lineitem.h"

#include "twips.h"

#include <QPainter>

// Shows one line as a widget of its own: a change of line or pen refits the widget to the line's
// pixel box, and painting shifts the parent's coordinates by the widget's position.
LineItem::LineItem(QColor colour, QWidget *parent)
    : QWidget(parent)
    , m_colour(colour)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void LineItem::setLine(const QLineF &twips)
{
    m_line = twips;
    fitToLine();
}

void LineItem::setPenWidth(int pixels)
{
    m_penWidth = pixels;
    fitToLine();
}

QRect LineItem::pixelBox(const QLineF &twips, int penWidth)
{
    // The line's bounding box plus room for the pen on every side.
    const QRect box = twips::toPixels(QRectF(twips.p1(), twips.p2()).normalized());
    // A pen of 2 adds 2 pixels at the left and top and 3 at the right and bottom.
    return box.adjusted(-penWidth, -penWidth, penWidth + 1, penWidth + 1);
}

void LineItem::paint(QPainter &painter, const QLineF &twips, QPoint origin, QColor colour,
                     int penWidth)
{
    painter.setPen(QPen(colour, penWidth, Qt::SolidLine, Qt::FlatCap));
    const auto local = [&](QPointF p) {
        return QPointF(twips::toPixels(p.x()) - origin.x(), twips::toPixels(p.y()) - origin.y());
    };
    painter.drawLine(local(twips.p1()), local(twips.p2()));
}

void LineItem::fitToLine()
{
    setGeometry(pixelBox(m_line, m_penWidth));
    // A new line can have the old box, as a square's two diagonals do; setGeometry alone would
    // then repaint nothing.
    update();
}

void LineItem::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    paint(painter, m_line, pos(), m_colour, m_penWidth);
}
