#pragma once

#include "authorinfo.h"
#include "elements.h"

#include <QFont>
#include <QLineF>
#include <QPalette>
#include <QRect>
#include <QRgb>

#include <optional>

// The main window's design, as data. Places and sizes are twips from the
// window's top-left corner; twips.h converts them.
namespace layout {

enum class Face { Song, Hei };

struct FontSpec
{
    Face face;
    double points;
    bool bold = false;
    bool underline = false;
};

QFont makeFont(const FontSpec &spec);

// The window's own colours for every role, so no desktop palette (a dark
// scheme, say) reaches the design's fixed grounds. The system colours of the
// design resolve to their normal black; selections are the classic navy.
QPalette makePalette();

inline constexpr QRect kWindow(0, 0, 5715, 7440);
inline constexpr QRgb kWindowBackground = 0xC0C0C0;
inline constexpr double kFullHeight = 7440;
inline constexpr double kRolledUpHeight = 450;
inline constexpr double kRollThreshold = 550;

// Stacking: rank 1 lies on top. Text boxes and check boxes lie above all ranks.
inline constexpr int kClickAreaRank = 19;
inline constexpr int kCrossRank = 21;
inline constexpr int kPictureRank = 22;

struct LabelSpec
{
    Label *Elements::*element;
    const char *name;
    int rank;
    QRect twips;
    const char16_t *caption = nullptr; // none: filled in at run time
    std::optional<QRgb> textColour = std::nullopt; // none: the system's text colour
    std::optional<QRgb> background = std::nullopt; // none: transparent
    FontSpec font;
    bool centred = false;
    bool autoSize = false; // width fitted to the caption at run time
    bool wordWrap = false;
    Label::Kind kind = Label::Kind::Text; // what it is to a screen reader
};

struct ShapeSpec
{
    ShapeOutline *Elements::*element;
    const char *name;
    int rank;
    QRect twips;
    QRgb colour;
    int width; // pixels
};

struct TextBoxSpec
{
    QRect twips;
    std::optional<QRgb> textColour; // none: the system's text colour
    FontSpec font;
    Qt::Alignment alignment;
    int maxLength; // characters
};

extern const LabelSpec kLabels[];
extern const int kLabelCount;
extern const ShapeSpec kShapes[];
extern const int kShapeCount;

inline constexpr QRect kPicture(240, 600, 4050, 4605);

// Resistor slot i.
struct SlotSpec
{
    const char16_t *text; // the value box's text as laid out
    int crossTop; // twips; the cross is 240 twips square
    bool connectedAtStart;
};
inline constexpr SlotSpec kSlotSpecs[kSlots] = {
    {u"10", 960, true},     {u"100", 1800, true},      {u"2700", 2640, false},
    {u"3900", 3600, false}, {u"150,000", 4440, false},
};
inline constexpr int kSlotPitch = 840;
// The CJK faces' leading is taller than a value box: its text sits on the
// bottom so the underline stays inside.
inline constexpr TextBoxSpec kValueBox{QRect(1320, 1320, 1215, 270),
                                       0x0000FF,
                                       {Face::Song, 10.5, false, true},
                                       Qt::AlignLeft | Qt::AlignBottom,
                                       12};
inline constexpr QRect kCheckBox(960, 1320, 1455, 255);
inline constexpr QRect kClickArea(840, 960, 1455, 300);
inline constexpr double kCrossLeft = 960;
inline constexpr double kCrossRight = 1200;
inline constexpr double kCrossSize = 240;
inline constexpr int kCrossPenWidth = 2; // pixels, set at start-up
inline constexpr QRgb kCrossColour = 0xFF0000;
inline constexpr TextBoxSpec kResultBox{QRect(2880, 3480, 2175, 405),
                                        std::nullopt,
                                        {Face::Song, 12, true, false},
                                        Qt::AlignCenter,
                                        32767};

QRect valueBoxRect(int slot);
QRect checkBoxRect(int slot);
QRect clickAreaRect(int slot);
QLineF crossStroke1(int slot); // Line1: top-left to bottom-right
QLineF crossStroke2(int slot); // Line2: top-right to bottom-left

inline constexpr QRgb kHoverColour = 0xFF0000;
inline constexpr QRgb kRestColour = 0x0000FF;

} // namespace layout
