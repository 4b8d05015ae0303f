#include "layouttables.h"

#include "twips.h"

namespace layout {

namespace {
constexpr FontSpec kSong105{Face::Song, 10.5};
constexpr FontSpec kSong105Underlined{Face::Song, 10.5, false, true};
constexpr QRgb kMagenta = 0xFF00FF;
constexpr QRgb kBlue = 0x0000FF;
constexpr QRgb kPink = 0xFFC0FF;
constexpr QRgb kLavender = 0x8080FF;
constexpr QRgb kGrey = 0xC0C0C0;
constexpr QRgb kFrameGrey = 0xE0E0E0;
} // namespace

// clang-format off
const LabelSpec kLabels[] = {
    // element            name       rank twips (left, top, width, height)   caption
    {&Elements::Label15, "Label15",   1, QRect( 360, 6840,  960, 330), u"其他软件",
     std::nullopt, kLavender, kSong105, true, true},
    {&Elements::Label14, "Label14",   2, QRect(4200, 6840, 1260, 330), u"《Quellit》",
     kBlue, kPink, kSong105Underlined, true, true},
    {&Elements::Label8,  "Label8",    3, QRect(1440, 6840, 2640, 330), u"《Morvane》",
     kBlue, kPink, kSong105Underlined, true, true},
    {&Elements::Label1,  "Label1",    4, QRect(4905,  105,  300, 300), u"+",
     kMagenta, std::nullopt, {Face::Hei, 14.25, true}},
    {&Elements::lblinfo, "lblinfo",   8, QRect( 360, 5280, 4980, 300), u"状态：",
     kMagenta, std::nullopt, kSong105},
    {&Elements::Label11, "Label11",  10, QRect(4200, 5760, 1215, 375), u"关闭",
     kBlue, kPink, {Face::Song, 15, false, true}, true},
    {&Elements::CAL,     "CAL",      11, QRect(3480, 3480, 1575, 255), u"计算",
     kBlue, std::nullopt, {Face::Song, 12, false, true}, true},
    {&Elements::Label10, "Label10",  12, QRect(5265,  105,  300, 300), u"x",
     kMagenta, std::nullopt, {Face::Song, 14.25, true}},
    {&Elements::Label9,  "Label9",   13, QRect(4545,  105,  300, 300), u"-",
     kMagenta, std::nullopt, {Face::Hei, 14.25, true}},
    {&Elements::Label7,  "Label7",   15, QRect( 360, 6480, 1365, 210), authorinfo::messagingLine,
     std::nullopt, kGrey, kSong105, false, true},
    {&Elements::Label6,  "Label6",   16, QRect( 360, 6120, 2310, 210), authorinfo::emailLine,
     kBlue, kGrey, kSong105Underlined, false, true},
    {&Elements::Label5,  "Label5",   17, QRect( 360, 5880, 2310, 210), u"在QQ空间留下您的意见。",
     kBlue, kGrey, kSong105Underlined, false, true},
    {&Elements::Label4,  "Label4",   18, QRect( 360, 5640, 3885, 210), authorinfo::creditLine,
     std::nullopt, kGrey, kSong105, false, true},
    {&Elements::Label2,  "Label2",   20, QRect(2880,  840, 2445, 930), u"10//100",
     0x0000C0, std::nullopt, {Face::Song, 12}, false, false, true},
    {&Elements::Label12, "Label12",  23, QRect(   0,  120, 5790, 315), nullptr,
     0xC000C0, kLavender, {Face::Song, 10.5, true}},
};
const int kLabelCount = int(std::size(kLabels));

const ShapeSpec kShapes[] = {
    {&Elements::Shape5, "Shape5",  5, QRect(2760,  720, 2535, 1095), kFrameGrey, 1},
    {&Elements::Shape4, "Shape4",  6, QRect( 240,  600, 5175, 4575), kFrameGrey, 1},
    {&Elements::Shape3, "Shape3",  7, QRect( 240, 5250, 5175,  315), kFrameGrey, 1},
    {&Elements::Shape2, "Shape2",  9, QRect(4440, 4680,  855,  375), 0xFFC080,   1},
    {&Elements::Shape1, "Shape1", 14, QRect( 105,  525, 5535, 6795), 0xC0C000,   2},
};
const int kShapeCount = int(std::size(kShapes));
// clang-format on

QRect valueBoxRect(int slot)
{
    return kValueBox.twips.translated(0, kSlotPitch * slot);
}

QRect checkBoxRect(int slot)
{
    return kCheckBox.translated(0, kSlotPitch * slot);
}

QRect clickAreaRect(int slot)
{
    return kClickArea.translated(0, kSlotPitch * slot);
}

QLineF crossStroke1(int slot)
{
    const double top = kSlotSpecs[slot].crossTop;
    return QLineF(kCrossLeft, top, kCrossRight, top + kCrossSize);
}

QLineF crossStroke2(int slot)
{
    const double top = kSlotSpecs[slot].crossTop;
    return QLineF(kCrossRight, top, kCrossLeft, top + kCrossSize);
}

QPalette makePalette()
{
    const QColor black(Qt::black);
    const QColor white(Qt::white);
    const QColor grey(kWindowBackground);
    QPalette palette;
    for (int role = 0; role < QPalette::NColorRoles; ++role) {
        if (role != QPalette::NoRole)
            palette.setColor(QPalette::All, QPalette::ColorRole(role), black);
    }
    for (QPalette::ColorRole role : {QPalette::Window, QPalette::Base, QPalette::Button,
                                     QPalette::AlternateBase, QPalette::Midlight})
        palette.setColor(QPalette::All, role, grey);
    for (QPalette::ColorRole role :
         {QPalette::Light, QPalette::BrightText, QPalette::HighlightedText, QPalette::ToolTipBase})
        palette.setColor(QPalette::All, role, white);
    palette.setColor(QPalette::All, QPalette::Mid, QColor(0xA0A0A0));
    palette.setColor(QPalette::All, QPalette::Dark, QColor(0x808080));
    palette.setColor(QPalette::All, QPalette::PlaceholderText, QColor(0x808080));
    palette.setColor(QPalette::All, QPalette::Highlight, QColor(0x000080));
    palette.setColor(QPalette::All, QPalette::Link, QColor(kBlue));
    palette.setColor(QPalette::All, QPalette::LinkVisited, QColor(0x800080));
    return palette;
}

QFont makeFont(const FontSpec &spec)
{
    // Windows' names first, then the faces Debian's CJK font packages bring.
    static const QStringList song{QStringLiteral("SimSun"), QStringLiteral("宋体"),
                                  QStringLiteral("Noto Serif CJK SC"),
                                  QStringLiteral("AR PL UMing CN")};
    static const QStringList hei{QStringLiteral("SimHei"), QStringLiteral("黑体"),
                                 QStringLiteral("Noto Sans CJK SC"),
                                 QStringLiteral("WenQuanYi Zen Hei")};
    QFont font;
    font.setFamilies(spec.face == Face::Song ? song : hei);
    font.setPixelSize(twips::pointsToPixels(spec.points));
    font.setBold(spec.bold);
    font.setUnderline(spec.underline);
    return font;
}

} // namespace layout
