// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Pralvix Studio
#pragma once

#include "label.h"
#include "lineitem.h"
#include "shapeoutline.h"
#include "valuebox.h"

#include "resistorslot.h"

#include <QCheckBox>
#include <QRgb>

#include <array>

// Every element of the main window under its design name. Index i of an
// array is resistor slot i, drawn as branch R(i+1).
struct Elements
{
    std::array<ValueBox *, kSlotCount> Text1{}; // value boxes
    std::array<QCheckBox *, kSlotCount> Check1{}; // hidden "connected" flags
    std::array<Label *, kSlotCount> Label3{}; // click areas over the branches
    std::array<LineItem *, kSlotCount> Line1{}; // the two strokes of each
    std::array<LineItem *, kSlotCount> Line2{}; // slot's "open" cross
    ValueBox *Text2 = nullptr; // result box

    Label *CAL = nullptr; // "计算"
    Label *Label1 = nullptr;
    Label *Label2 = nullptr; // formula line
    Label *Label4 = nullptr;
    Label *Label5 = nullptr;
    Label *Label6 = nullptr;
    Label *Label7 = nullptr;
    Label *Label8 = nullptr;
    Label *Label9 = nullptr;
    Label *Label10 = nullptr;
    Label *Label11 = nullptr;
    Label *Label12 = nullptr; // title strip
    Label *Label14 = nullptr;
    Label *Label15 = nullptr;
    Label *lblinfo = nullptr; // status line
    Label *Image1 = nullptr; // circuit drawing

    ShapeOutline *Shape1 = nullptr;
    ShapeOutline *Shape2 = nullptr; // highlight rectangle
    ShapeOutline *Shape3 = nullptr;
    ShapeOutline *Shape4 = nullptr;
    ShapeOutline *Shape5 = nullptr;
};

// Mouse moves arrive many times a second: these change nothing that is
// already so, so a move that changes nothing repaints nothing.
void setCaption(QLabel *label, const QString &text);
void setTextColour(QWidget *widget, QRgb rgb);

// An opaque ground of a fixed colour.
void setBackground(QWidget *widget, QRgb rgb);
