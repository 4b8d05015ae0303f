#pragma once

#include "label.h"
#include "lineitem.h"
#include "shapeoutline.h"
#include "valuebox.h"

#include <QCheckBox>

#include <array>

inline constexpr int kSlots = 5;

// Every element of the main window under its design name. Index i of an
// array is resistor slot i, drawn as branch R(i+1).
struct Elements
{
    std::array<ValueBox *, kSlots> Text1{}; // value boxes
    std::array<QCheckBox *, kSlots> Check1{}; // hidden "connected" flags
    std::array<Label *, kSlots> Label3{}; // click areas over the branches
    std::array<LineItem *, kSlots> Line1{}; // the two strokes of each
    std::array<LineItem *, kSlots> Line2{}; // slot's "open" cross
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
