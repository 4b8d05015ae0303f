// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Pralvix Studio
#include "elements.h"

// Text and text colour are compared with what the widget holds before being written; a background
// is written on every call.
void setCaption(QLabel *label, const QString &text)
{
    if (label->text() != text)
        label->setText(text);
}

void setTextColour(QWidget *widget, QRgb rgb)
{
    // Alpha is dropped here: 0x00ff0000 and 0xffff0000 both give opaque red.
    const QColor colour(rgb);
    QPalette palette = widget->palette();
    if (palette.color(widget->foregroundRole()) == colour)
        return;
    palette.setColor(widget->foregroundRole(), colour);
    widget->setPalette(palette);
}

void setBackground(QWidget *widget, QRgb rgb)
{
    QPalette palette = widget->palette();
    palette.setColor(widget->backgroundRole(), QColor(rgb));
    widget->setPalette(palette);
    // Without this a plain child widget lets its parent show through.
    widget->setAutoFillBackground(true);
}
