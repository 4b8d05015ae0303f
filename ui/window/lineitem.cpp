// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Pralvix Studio
#include "lineitem.h"

#include "twips.h"

#include <QPainter>

// Fits the widget to its line whenever the ends or pen width change, then paints by turning the
// ends from parent twips into the widget's own pixels.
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

void LineItem::fitToLine()
{
    // Cover the line's bounding box plus room for the pen on every side.
    const QRect box = twips::toPixels(QRectF(m_line.p1(), m_line.p2()).normalized());
    // A level line's box is 0 high; with a 1-pixel pen the widget becomes 3 high, so there is area
    // to paint.
    setGeometry(box.adjusted(-m_penWidth, -m_penWidth, m_penWidth + 1, m_penWidth + 1));
    update();
}

void LineItem::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setPen(QPen(m_colour, m_penWidth, Qt::SolidLine, Qt::FlatCap));
    const QPoint origin = pos();
    const auto local = [&](QPointF p) {
        // Rounds before subtracting, so ends keep to the parent's pixel grid.
        return QPointF(twips::toPixels(p.x()) - origin.x(), twips::toPixels(p.y()) - origin.y());
    };
    painter.drawLine(local(m_line.p1()), local(m_line.p2()));
}
