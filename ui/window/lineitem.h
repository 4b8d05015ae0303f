// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Pralvix Studio
#pragma once

#include <QColor>
#include <QLineF>
#include <QWidget>

class QPainter;

// A straight line between two points given in the parent's twips. It takes no
// mouse input, so clicks on it reach what lies beneath.
class LineItem : public QWidget
{
    Q_OBJECT

public:
    LineItem(QColor colour, QWidget *parent);

    void setLine(const QLineF &twips);
    QLineF line() const { return m_line; }
    void setPenWidth(int pixels);
    int penWidth() const { return m_penWidth; }

    // Where a line of that pen lies in the parent's pixels, and how it is
    // painted there (the painter's origin at the box's top left): what the
    // web page draws too, pixel for pixel.
    static QRect pixelBox(const QLineF &twips, int penWidth);
    static void paint(QPainter &painter, const QLineF &twips, QPoint origin, QColor colour,
                      int penWidth);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void fitToLine();

    QColor m_colour;
    QLineF m_line;
    int m_penWidth = 1;
};
