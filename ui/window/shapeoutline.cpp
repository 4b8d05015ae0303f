// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Pralvix Studio
#include "shapeoutline.h"

#include <QPainter>

// Paints the outline as four filled strips inside the widget's edges, so resizing the widget
// resizes the outline.
ShapeOutline::ShapeOutline(QColor colour, int width, QWidget *parent)
    : QWidget(parent)
    , m_colour(colour)
    , m_width(width)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void ShapeOutline::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const int w = width();
    const int h = height();
    painter.fillRect(0, 0, w, m_width, m_colour);
    // With a height of 20 and m_width 2, this fills rows 18 and 19.
    painter.fillRect(0, h - m_width, w, m_width, m_colour);
    painter.fillRect(0, 0, m_width, h, m_colour);
    painter.fillRect(w - m_width, 0, m_width, h, m_colour);
}
