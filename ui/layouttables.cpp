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

const LabelSpec kLabels[] = {
    {.element = &Elements::Label15,
     .name = "Label15",
     .rank = 1,
     .twips = QRect(360, 6840, 960, 330),
     .caption = u"其他软件",
     .background = kLavender,
     .font = kSong105,
     .centred = true,
     .autoSize = true},
    {.element = &Elements::Label14,
     .name = "Label14",
     .rank = 2,
     .twips = QRect(4200, 6840, 1260, 330),
     .caption = u"《Quellit》",
     .textColour = kBlue,
     .background = kPink,
     .font = kSong105Underlined,
     .centred = true,
     .autoSize = true,
     .kind = Label::Kind::Link},
    {.element = &Elements::Label8,
     .name = "Label8",
     .rank = 3,
     .twips = QRect(1440, 6840, 2640, 330),
     .caption = u"《Morvane》",
     .textColour = kBlue,
     .background = kPink,
     .font = kSong105Underlined,
     .centred = true,
     .autoSize = true,
     .kind = Label::Kind::Link},
    {.element = &Elements::Label1,
     .name = "Label1",
     .rank = 4,
     .twips = QRect(4905, 105, 300, 300),
     .caption = u"+",
     .textColour = kMagenta,
     .font = {Face::Hei, 14.25, true},
     .kind = Label::Kind::Button},
    {.element = &Elements::lblinfo,
     .name = "lblinfo",
     .rank = 8,
     .twips = QRect(360, 5280, 4980, 300),
     .caption = u"状态：",
     .textColour = kMagenta,
     .font = kSong105},
    {.element = &Elements::Label11,
     .name = "Label11",
     .rank = 10,
     .twips = QRect(4200, 5760, 1215, 375),
     .caption = u"关闭",
     .textColour = kBlue,
     .background = kPink,
     .font = {Face::Song, 15, false, true},
     .centred = true,
     .kind = Label::Kind::Button},
    {.element = &Elements::CAL,
     .name = "CAL",
     .rank = 11,
     .twips = QRect(3480, 3480, 1575, 255),
     .caption = u"计算",
     .textColour = kBlue,
     .font = {Face::Song, 12, false, true},
     .centred = true,
     .kind = Label::Kind::Button},
    {.element = &Elements::Label10,
     .name = "Label10",
     .rank = 12,
     .twips = QRect(5265, 105, 300, 300),
     .caption = u"x",
     .textColour = kMagenta,
     .font = {Face::Song, 14.25, true},
     .kind = Label::Kind::Button},
    {.element = &Elements::Label9,
     .name = "Label9",
     .rank = 13,
     .twips = QRect(4545, 105, 300, 300),
     .caption = u"-",
     .textColour = kMagenta,
     .font = {Face::Hei, 14.25, true},
     .kind = Label::Kind::Button},
    {.element = &Elements::Label7,
     .name = "Label7",
     .rank = 15,
     .twips = QRect(360, 6480, 1365, 210),
     .caption = authorinfo::messagingLine,
     .background = kGrey,
     .font = kSong105,
     .autoSize = true},
    {.element = &Elements::Label6,
     .name = "Label6",
     .rank = 16,
     .twips = QRect(360, 6120, 2310, 210),
     .caption = authorinfo::emailLine,
     .textColour = kBlue,
     .background = kGrey,
     .font = kSong105Underlined,
     .autoSize = true},
    {.element = &Elements::Label5,
     .name = "Label5",
     .rank = 17,
     .twips = QRect(360, 5880, 2310, 210),
     .caption = u"在QQ空间留下您的意见。",
     .textColour = kBlue,
     .background = kGrey,
     .font = kSong105Underlined,
     .autoSize = true,
     .kind = Label::Kind::Link},
    {.element = &Elements::Label4,
     .name = "Label4",
     .rank = 18,
     .twips = QRect(360, 5640, 3885, 210),
     .caption = authorinfo::creditLine,
     .background = kGrey,
     .font = kSong105,
     .autoSize = true},
    {.element = &Elements::Label2,
     .name = "Label2",
     .rank = 20,
     .twips = QRect(2880, 840, 2445, 930),
     .caption = u"10//100",
     .textColour = 0x0000C0,
     .font = {Face::Song, 12},
     .wordWrap = true},
    {.element = &Elements::Label12,
     .name = "Label12",
     .rank = 23,
     .twips = QRect(0, 120, 5790, 315),
     .caption = nullptr,
     .textColour = 0xC000C0,
     .background = kLavender,
     .font = {Face::Song, 10.5, true}},
};
const int kLabelCount = int(std::size(kLabels));

// clang-format off
const ShapeSpec kShapes[] = {
    {&Elements::Shape5, "Shape5",  5, QRect(2760,  720, 2535, 1095), kFrameGrey, 1},
    {&Elements::Shape4, "Shape4",  6, QRect( 240,  600, 5175, 4575), kFrameGrey, 1},
    {&Elements::Shape3, "Shape3",  7, QRect( 240, 5250, 5175,  315), kFrameGrey, 1},
    {&Elements::Shape2, "Shape2",  9, QRect(4440, 4680,  855,  375), 0xFFC080,   1},
    {&Elements::Shape1, "Shape1", 14, QRect( 105,  525, 5535, 6795), 0xC0C000,   2},
};
const int kShapeCount = int(std::size(kShapes));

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
