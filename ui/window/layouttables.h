// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Pralvix Studio
#pragma once

#include "authorinfo.h"
#include "elements.h"
#include "windowmodel.h"

#include <QFont>
#include <QLineF>
#include <QPalette>
#include <QRect>
#include <QRgb>
#include <QSize>
#include <QStringList>

#include <array>
#include <optional>
#include <vector>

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
// The window's size in pixels at scale 1.
QSize windowPixels();
inline constexpr QRgb kWindowBackground = 0xC0C0C0;
inline constexpr double kFullHeight = 7440;
inline constexpr double kRolledUpHeight = 450;
inline constexpr double kRollThreshold = 550;

// The Song and Hei faces asked for: Windows' names first, then macOS', then
// the faces of Debian's CJK font packages.
QStringList songFamilies();
QStringList heiFamilies();

struct LabelSpec
{
    Label *Elements::*element;
    const char *name;
    QRect twips;
    const char16_t *caption = nullptr; // none: filled in at run time
    std::optional<QRgb> textColour = std::nullopt; // none: the system's text colour
    std::optional<QRgb> background = std::nullopt; // none: transparent
    FontSpec font;
    bool centred = false;
    bool autoSize = false; // width fitted to the caption at run time
    bool wordWrap = false;
    Label::Kind kind = Label::Kind::Text; // what it is to a screen reader
    // A mouse move over it: the highlight frame, a status text (none keeps
    // the status line as it is), the caption after it, red text.
    bool framed = false;
    const char16_t *status = nullptr;
    bool appendCaption = false;
    bool turnsRed = false;
    bool handPointer = false; // the hand pointer, from start-up on
    const char16_t *description = nullptr; // what it does, for screen readers
    const char16_t *page = nullptr; // the page a click opens
    int stack = 0; // place in the stacking order, 0 on top
    // Place in the reading order, as a sighted user reads the window (a
    // screen reader's order, which Tab follows); -1: read where it lies.
    int reading = -1;
};

struct ShapeSpec
{
    ShapeOutline *Elements::*element;
    const char *name;
    QRect twips;
    QRgb colour;
    int width = 1; // pixels
    int stack = 0; // place in the stacking order, 0 on top
};

struct TextBoxSpec
{
    QRect twips;
    std::optional<QRgb> textColour; // none: the system's text colour
    FontSpec font;
    Qt::Alignment alignment;
    int maxLength; // characters
    int reading; // place in the reading order (a value box: R1's)
};

namespace colours {
inline constexpr QRgb kMagenta = 0xFF00FF;
inline constexpr QRgb kBlue = 0x0000FF;
inline constexpr QRgb kPink = 0xFFC0FF;
inline constexpr QRgb kLavender = 0x8080FF;
inline constexpr QRgb kGrey = 0xC0C0C0;
inline constexpr QRgb kFrameGrey = 0xE0E0E0;
} // namespace colours

inline constexpr FontSpec kSong105{Face::Song, 10.5};
inline constexpr FontSpec kSong105Underlined{Face::Song, 10.5, false, true};

// The labels and shapes, from the design's tables. The text and check boxes
// lie above them all; the stacking places of the slots' elements and the
// picture follow.
inline constexpr int kClickAreaStack = 18; // Label3(4) above Label3(0)
inline constexpr int kCrossStack = 20; // Line2(4), Line1(4), ... Line1(0)
inline constexpr int kPictureStack = 21;

// clang-format off
inline constexpr std::array kLabels = std::to_array<LabelSpec>({
    {.element = &Elements::Label15, .name = "Label15", .twips = QRect(360, 6840, 960, 330),
     .caption = u"其他软件", .background = colours::kLavender, .font = kSong105,
     .centred = true, .autoSize = true, .stack = 0, .reading = 22},
    {.element = &Elements::Label14, .name = "Label14", .twips = QRect(4200, 6840, 1260, 330),
     .caption = u"《Quellit》", .textColour = colours::kBlue, .background = colours::kPink,
     .font = kSong105Underlined, .centred = true, .autoSize = true, .kind = Label::Kind::Link,
     .framed = true, .status = u"访问华军软件园:", .appendCaption = true, .turnsRed = true,
     .description = u"访问华军软件园:《Quellit》", .page = authorinfo::quellitPage, .stack = 1, .reading = 24},
    {.element = &Elements::Label8, .name = "Label8", .twips = QRect(1440, 6840, 2640, 330),
     .caption = u"《Morvane》", .textColour = colours::kBlue, .background = colours::kPink,
     .font = kSong105Underlined, .centred = true, .autoSize = true, .kind = Label::Kind::Link,
     .framed = true, .status = u"访问华军软件园:", .appendCaption = true, .turnsRed = true,
     .description = u"访问华军软件园:《Morvane》", .page = authorinfo::morvanePage, .stack = 2, .reading = 23},
    {.element = &Elements::Label1, .name = "Label1", .twips = QRect(4905, 105, 300, 300),
     .caption = u"+", .textColour = colours::kMagenta, .font = {Face::Hei, 14.25, true},
     .kind = Label::Kind::Button, .description = u"卷起或展开窗口", .stack = 3, .reading = 2},
    {.element = &Elements::lblinfo, .name = "lblinfo", .twips = QRect(360, 5280, 4980, 300),
     .caption = u"状态：", .textColour = colours::kMagenta, .font = kSong105,
     .kind = Label::Kind::Status, .stack = 7, .reading = 17},
    {.element = &Elements::Label11, .name = "Label11", .twips = QRect(4200, 5760, 1215, 375),
     .caption = u"关闭", .textColour = colours::kBlue, .background = colours::kPink,
     .font = {Face::Song, 15, false, true}, .centred = true, .kind = Label::Kind::Button,
     .framed = true, .status = u"关闭程序    ", .turnsRed = true, .handPointer = true,
     .description = u"关闭程序", .stack = 9, .reading = 25},
    {.element = &Elements::CAL, .name = "CAL", .twips = QRect(3480, 3480, 1575, 255),
     .caption = u"计算", .textColour = colours::kBlue, .font = {Face::Song, 12, false, true},
     .centred = true, .kind = Label::Kind::Button,
     .framed = true, .status = u"计算选中的电阻并联后的阻值", .turnsRed = true, .handPointer = true,
     .description = u"计算选中的电阻并联后的阻值", .stack = 10, .reading = 16},
    {.element = &Elements::Label10, .name = "Label10", .twips = QRect(5265, 105, 300, 300),
     .caption = u"x", .textColour = colours::kMagenta, .font = {Face::Song, 14.25, true},
     .kind = Label::Kind::Button, .framed = true, .handPointer = true,
     .description = u"关闭程序", .stack = 11, .reading = 3},
    {.element = &Elements::Label9, .name = "Label9", .twips = QRect(4545, 105, 300, 300),
     .caption = u"-", .textColour = colours::kMagenta, .font = {Face::Hei, 14.25, true},
     .kind = Label::Kind::Button, .framed = true, .handPointer = true,
     .description = u"最小化窗口", .stack = 12, .reading = 1},
    {.element = &Elements::Label7, .name = "Label7", .twips = QRect(360, 6480, 1365, 210),
     .caption = authorinfo::messagingLine, .background = colours::kGrey, .font = kSong105,
     .autoSize = true, .stack = 14, .reading = 21},
    {.element = &Elements::Label6, .name = "Label6", .twips = QRect(360, 6120, 2310, 210),
     .caption = authorinfo::emailLine, .textColour = colours::kBlue,
     .background = colours::kGrey, .font = kSong105Underlined, .autoSize = true,
     .framed = true, .status = u"发邮件给作者", .turnsRed = true, .handPointer = true,
     .stack = 15, .reading = 20},
    {.element = &Elements::Label5, .name = "Label5", .twips = QRect(360, 5880, 2310, 210),
     .caption = u"在QQ空间留下您的意见。", .textColour = colours::kBlue, .background = colours::kGrey,
     .font = kSong105Underlined, .autoSize = true, .kind = Label::Kind::Link,
     .framed = true, .status = u"访问作者主页    ", .turnsRed = true, .handPointer = true,
     .description = u"访问作者主页", .page = authorinfo::commentsPage, .stack = 16, .reading = 19},
    {.element = &Elements::Label4, .name = "Label4", .twips = QRect(360, 5640, 3885, 210),
     .caption = authorinfo::creditLine, .background = colours::kGrey, .font = kSong105,
     .autoSize = true, .stack = 17, .reading = 18},
    {.element = &Elements::Label2, .name = "Label2", .twips = QRect(2880, 840, 2445, 930),
     .caption = u"10//100", .textColour = 0x0000C0, .font = {Face::Song, 12}, .wordWrap = true,
     .stack = 19, .reading = 14},
    {.element = &Elements::Label12, .name = "Label12", .twips = QRect(0, 120, 5790, 315),
     .textColour = 0xC000C0, .background = colours::kLavender, .font = {Face::Song, 10.5, true},
     .stack = 22, .reading = 0},
});

inline constexpr std::array kShapes = std::to_array<ShapeSpec>({
    {.element = &Elements::Shape5, .name = "Shape5", .twips = QRect(2760, 720, 2535, 1095), .colour = colours::kFrameGrey, .stack = 4},
    {.element = &Elements::Shape4, .name = "Shape4", .twips = QRect(240, 600, 5175, 4575), .colour = colours::kFrameGrey, .stack = 5},
    {.element = &Elements::Shape3, .name = "Shape3", .twips = QRect(240, 5250, 5175, 315), .colour = colours::kFrameGrey, .stack = 6},
    {.element = &Elements::Shape2, .name = "Shape2", .twips = QRect(4440, 4680, 855, 375), .colour = 0xFFC080, .stack = 8},
    {.element = &Elements::Shape1, .name = "Shape1", .twips = QRect(105, 525, 5535, 6795), .colour = 0xC0C000, .width = 2, .stack = 13},
});
// clang-format on

// Everything but the text and check boxes, top-most first, as the stacking
// places of the rows say.
std::vector<QWidget *> stackingOrder(const Elements &ui);

inline constexpr QRect kPicture(240, 600, 4050, 4605);

// Resistor slot i.
struct SlotSpec
{
    const char16_t *text; // the value box's text as laid out
    int crossTop; // twips; the cross is 240 twips square
    bool connectedAtStart;
};
inline constexpr SlotSpec kSlotSpecs[kSlotCount] = {
    {u"10", 960, true},     {u"100", 1800, true},      {u"2700", 2640, false},
    {u"3900", 3600, false}, {u"150,000", 4440, false},
};
inline constexpr int kSlotPitch = 840;
// The CJK faces' leading is taller than a value box: its text sits on the
// bottom so the underline stays inside.
// R1's box is read after R1's branch, R2's branch next.
inline constexpr TextBoxSpec kValueBox{.twips = QRect(1320, 1320, 1215, 270),
                                       .textColour = 0x0000FF,
                                       .font = {Face::Song, 10.5, false, true},
                                       .alignment = Qt::AlignLeft | Qt::AlignBottom,
                                       .maxLength = 12,
                                       .reading = 5};
inline constexpr QRect kCheckBox(960, 1320, 1455, 255);
inline constexpr QRect kClickArea(840, 960, 1455, 300);
inline constexpr int kClickAreaReading = 4; // R1's branch, after the title strip
inline constexpr int kSlotReadingStep = 2; // each slot's branch, then its box
// The reading place travels with each element, under this property's name.
inline constexpr char kReadingProperty[] = "pralvixReading";
inline constexpr double kCrossLeft = 960;
inline constexpr double kCrossRight = 1200;
inline constexpr double kCrossSize = 240;
inline constexpr int kCrossPenWidth = 2; // pixels, set at start-up
inline constexpr QRgb kCrossColour = 0xFF0000;
// The result is read after the formula, before 计算.
inline constexpr TextBoxSpec kResultBox{.twips = QRect(2880, 3480, 2175, 405),
                                        .textColour = std::nullopt,
                                        .font = {Face::Song, 12, true, false},
                                        .alignment = Qt::AlignCenter,
                                        .maxLength = 32767,
                                        .reading = 15};

QRect valueBoxRect(int slot);
QRect checkBoxRect(int slot);
QRect clickAreaRect(int slot);
QString slotName(int slot); // "R1" .. "R5", as the drawing labels the branches
QLineF crossStroke1(int slot); // Line1: top-left to bottom-right
QLineF crossStroke2(int slot); // Line2: top-right to bottom-left

inline constexpr QRgb kHoverColour = 0xFF0000;
// Status texts of the value boxes and the branches.
inline constexpr char16_t kValueBoxStatus[] = u"输入电阻值    ";
inline constexpr char16_t kDisconnectHint[] = u"断开这个电阻(设置为不参与计算)";
inline constexpr char16_t kConnectHint[] = u"接通这个电阻";
inline constexpr QRgb kRestColour = 0x0000FF;

// What the rows say of the window's behaviour, for its model; the caption is
// the window's.
WindowModel::Design modelDesign(const QString &caption);

} // namespace layout
