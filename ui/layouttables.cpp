/*
 * Turns the design's constants into slot geometry, a palette, fonts and a front-to-back widget
 * list. Rectangles and strokes stay in twips, and only makeFont converts to pixels. The functions
 * keep no state between calls.
 */
#include "layouttables.h"

#include "twips.h"

namespace layout {

// Topmost first, matching the ranks: eighteen single widgets, then Label3 at 19, Label2 at 20, the
// cross lines at 21 and Image1 at 22. Slots sharing a rank go in descending index, so a later slot
// lies above an earlier one.
std::vector<QWidget *> stackingOrder(const Elements &ui)
{
    std::vector<QWidget *> order{ui.Label15, ui.Label14, ui.Label8,  ui.Label1, ui.Shape5,
                                 ui.Shape4,  ui.Shape3,  ui.lblinfo, ui.Shape2, ui.Label11,
                                 ui.CAL,     ui.Label10, ui.Label9,  ui.Shape1, ui.Label7,
                                 ui.Label6,  ui.Label5,  ui.Label4};
    for (int i = kSlotCount - 1; i >= 0; --i)
        order.push_back(ui.Label3[i]);
    order.push_back(ui.Label2);
    for (int i = kSlotCount - 1; i >= 0; --i) {
        order.push_back(ui.Line2[i]);
        order.push_back(ui.Line1[i]);
    }
    order.push_back(ui.Image1);
    order.push_back(ui.Label12);
    return order;
}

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
    // Cross tops come from the table because they aren't evenly pitched: slot 3 starts at 3600,
    // where 960 plus three pitches of 840 would give 3480.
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
    // Black goes in first as the default, so text roles not named below keep it; the later calls
    // must follow or they would be overwritten. NoRole lies inside the counted range but is no
    // real colour role.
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
    palette.setColor(QPalette::All, QPalette::Link, QColor(colours::kBlue));
    palette.setColor(QPalette::All, QPalette::LinkVisited, QColor(0x800080));
    return palette;
}

QStringList songFamilies()
{
    return {QStringLiteral("SimSun"), QStringLiteral("宋体"), QStringLiteral("Noto Serif CJK SC"),
            QStringLiteral("AR PL UMing CN")};
}

QStringList heiFamilies()
{
    return {QStringLiteral("SimHei"), QStringLiteral("黑体"), QStringLiteral("Noto Sans CJK SC"),
            QStringLiteral("WenQuanYi Zen Hei")};
}

QFont makeFont(const FontSpec &spec)
{
    QFont font;
    font.setFamilies(spec.face == Face::Song ? songFamilies() : heiFamilies());
    // Set in pixels because Label::paintEvent takes pixelSize() as its line height; a point size
    // would leave that at -1 and send it to the taller font metrics.
    font.setPixelSize(twips::pointsToPixels(spec.points));
    font.setBold(spec.bold);
    font.setUnderline(spec.underline);
    return font;
}

} // namespace layout
