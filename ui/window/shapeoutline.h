// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Pralvix Studio
#pragma once

#include <QColor>
#include <QWidget>

// An unfilled rectangle outline drawn inside its geometry. It takes no mouse
// input: moves and clicks go to whatever lies beneath it.
class ShapeOutline : public QWidget
{
    Q_OBJECT

public:
    ShapeOutline(QColor colour, int width, QWidget *parent);

    QColor colour() const { return m_colour; }
    int borderWidth() const { return m_width; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QColor m_colour;
    int m_width;
};
