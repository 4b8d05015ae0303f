// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Pralvix Studio
#include "layouttables.h"

#include "twips.h"

#include <algorithm>
#include <utility>

namespace layout {

namespace {

// Turns the constant tables of the window's design into what the running window uses: start texts
// and hover rows for the model, one top-to-bottom list of widgets, places and strokes for each
// slot, a palette and fonts. The functions share no state and can be called in any order, but
// stackingOrder copies the pointers held in ui, so the widgets must exist by then. Slots count
// from 0 and the index is not checked. Places stay in twips; only windowPixels and makeFont work
// in pixels.
std::string utf8(const char16_t *text)
{
    return QString::fromUtf16(text).toStdString();
}

} // namespace

WindowModel::Design modelDesign(const QString &caption)
{
    WindowModel::Design design;
    design.caption = caption.toStdString();
    for (const LabelSpec &spec : kLabels) {
        // Both start texts are taken before the test for a frame: neither label is framed, so the
        // continue would skip them.
        if (spec.element == &Elements::lblinfo)
            design.statusAtStart = utf8(spec.caption);
        else if (spec.element == &Elements::Label2)
            design.formulaAtStart = utf8(spec.caption);
        if (!spec.framed)
            continue;
        HoverRow row{.name = spec.name, .status = std::nullopt, .turnsRed = spec.turnsRed};
        // Without a status text the row keeps nullopt, which is not the same as an empty text:
        // Label9 is framed yet leaves the status line alone.
        if (spec.status)
            row.status = utf8(spec.status) + (spec.appendCaption ? utf8(spec.caption) : "");
        design.hoverRows.push_back(std::move(row));
    }
    for (int i = 0; i < kSlotCount; ++i)
        design.slotsAtStart[i] = {kSlotSpecs[i].connectedAtStart, utf8(kSlotSpecs[i].text)};
    design.valueBoxStatus = utf8(kValueBoxStatus);
    design.connectHint = utf8(kConnectHint);
    design.disconnectHint = utf8(kDisconnectHint);
    design.rollThreshold = kRollThreshold;
    return design;
}

std::vector<QWidget *> stackingOrder(const Elements &ui)
{
    // Sorted by place, then by the order within a place: the slots' elements
    // share one, R5's on top.
    std::vector<std::pair<int, QWidget *>> placed;
    const auto place = [&placed](int stack, int within, QWidget *element) {
        // A stacking place spans 2 * 5 = 10 keys, so within must stay between 0 and 9. The lowest
        // stroke, Line1[0], gets 20 * 10 + 9 = 209, just ahead of the picture's 210.
        placed.emplace_back(stack * 2 * kSlotCount + within, element);
    };
    for (const LabelSpec &spec : kLabels)
        place(spec.stack, 0, ui.*spec.element);
    for (const ShapeSpec &spec : kShapes)
        place(spec.stack, 0, ui.*spec.element);
    for (int i = 0; i < kSlotCount; ++i) {
        // Slot 4 gives 0 and slot 0 gives 4. Doubled, it leaves room for both strokes: Line2[4]
        // gets 200, Line1[4] 201, Line2[3] 202.
        const int fromTop = kSlotCount - 1 - i;
        place(kClickAreaStack, fromTop, ui.Label3[i]);
        place(kCrossStack, 2 * fromTop, ui.Line2[i]);
        place(kCrossStack, 2 * fromTop + 1, ui.Line1[i]);
    }
    place(kPictureStack, 0, ui.Image1);
    // The sort is not stable, so the order is fixed only while no two elements share a key: a new
    // row needs a stack number of its own.
    std::ranges::sort(placed, {}, &std::pair<int, QWidget *>::first);
    std::vector<QWidget *> order;
    order.reserve(placed.size());
    for (const auto &entry : placed)
        order.push_back(entry.second);
    return order;
}

QRect valueBoxRect(int slot)
{
    // Only the first slot's box is stored; slot 4 lies 4 * 840 = 3360 lower, at 4680.
    return kValueBox.twips.translated(0, kSlotPitch * slot);
}

QRect checkBoxRect(int slot)
{
    return kCheckBox.translated(0, kSlotPitch * slot);
}

QString slotName(int slot)
{
    return QStringLiteral("R%1").arg(slot + 1);
}

QRect clickAreaRect(int slot)
{
    return kClickArea.translated(0, kSlotPitch * slot);
}

QLineF crossStroke1(int slot)
{
    // The crosses do not keep to the slot pitch: slot 3 has 3600, where 960 + 3 * 840 would give
    // 3480.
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
    // Black goes in first, so a role not named below cannot keep a desktop colour. The later calls
    // overwrite it and must stay after this loop.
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

QSize windowPixels()
{
    return twips::toPixels(QRectF(kWindow)).size();
}

QStringList songFamilies()
{
    // In order of preference; one face can appear under both its English and its Chinese name.
    return {QStringLiteral("SimSun"),
            QStringLiteral("宋体"),
            QStringLiteral("Songti SC"),
            QStringLiteral("STSong"),
            QStringLiteral("Noto Serif CJK SC"),
            QStringLiteral("AR PL UMing CN")};
}

QStringList heiFamilies()
{
    return {QStringLiteral("SimHei"),           QStringLiteral("黑体"),
            QStringLiteral("PingFang SC"),      QStringLiteral("Heiti SC"),
            QStringLiteral("Noto Sans CJK SC"), QStringLiteral("WenQuanYi Zen Hei")};
}

QFont makeFont(const FontSpec &spec)
{
    QFont font;
    font.setFamilies(spec.face == Face::Song ? songFamilies() : heiFamilies());
    // A size in pixels does not change with the screen's logical DPI, as one in points would.
    font.setPixelSize(twips::pointsToPixels(spec.points));
    font.setBold(spec.bold);
    font.setUnderline(spec.underline);
    return font;
}

} // namespace layout
