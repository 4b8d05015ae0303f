// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Pralvix Studio
#pragma once

#include <QColor>
#include <QLineF>
#include <QWidget>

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

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void fitToLine();

    QColor m_colour;
    QLineF m_line;
    int m_penWidth = 1;
};
