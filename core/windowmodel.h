// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Pralvix Studio
#pragma once

#include "numberconventions.h"
#include "resistorslot.h"

#include <array>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// A rectangle in twips from the window's top-left corner.
struct TwipRect
{
    float left = 0;
    float top = 0;
    float width = 0;
    float height = 0;

    friend bool operator==(const TwipRect &, const TwipRect &) = default;
};

// What a mouse move over one of the window's active labels does.
struct HoverRow
{
    std::string name; // the row's name: "CAL", "Label14", ...
    std::optional<std::string> status; // none: the status line keeps its text
    bool turnsRed = false;
};

// The error box the window opens.
struct ErrorMessage
{
    std::string title;
    std::string text;
};

// What the main window shows and does, apart from how it is drawn: the
// slots and their switches, the formula line, 计算 and its answer, the status
// line and the hover feedback, a chosen standard set and its way back, the
// roll-up. The desktop window and the page are views over it: each hands it
// what the user did and then shows what it holds. Elements are known by the
// names of their rows; texts are UTF-8.
class WindowModel
{
public:
    // What the design's rows say of the window's behaviour.
    struct Design
    {
        std::string caption; // the window's caption, which the resets write
        std::string statusAtStart; // the status line's caption as laid out
        std::string formulaAtStart; // the formula line's caption as laid out
        ResistorSlots slotsAtStart; // texts as laid out, flags after start-up
        std::vector<HoverRow> hoverRows; // the labels that answer a mouse move
        std::string valueBoxStatus;
        std::string connectHint; // over an open branch
        std::string disconnectHint; // over a connected one
        double rollThreshold = 0; // twips: a window taller than this rolls up
    };
    // How a value is set apart in the formula line, so that a value of the
    // other writing direction stays in its place (the identity by default).
    using Isolate = std::function<std::string(const std::string &)>;

    WindowModel(Design design, NumberConventions numbers, Isolate isolate = {});
    // How the user's locale writes numbers, where it changes while the
    // window is open.
    void setNumbers(NumberConventions numbers) { m_numbers = std::move(numbers); }

    // The slots.
    const ResistorSlots &slots() const { return m_slots; }
    bool valueBoxShown(int slot) const { return m_boxShown[std::size_t(slot)]; }
    bool crossShown(int slot) const { return !m_slots[std::size_t(slot)].connected; }
    const std::string &formula() const { return m_formula; }

    // The result box, and 计算 where it does not show.
    bool resultShown() const { return m_resultShown; }
    const std::string &result() const { return m_result; }

    // The hover state.
    const std::string &status() const { return m_status; }
    bool isRed(std::string_view name) const;
    const std::set<std::string, std::less<>> &redLabels() const { return m_red; }
    bool isValueBoxRed(int slot) const { return m_boxRed[std::size_t(slot)]; }
    const std::optional<TwipRect> &frame() const { return m_frame; }

    bool rolledUp() const { return m_rolledUp; }
    bool canTakeBackFill() const { return m_beforeFill.has_value(); }

    // What the user does.
    void flagChanged(int slot, bool connected); // the hidden check box itself
    void branchClicked(int slot);
    void typed(int slot, const std::string &text);
    // 计算: the result, or the error box it opens (and nothing else changes).
    std::optional<ErrorMessage> calculate();
    // A chosen standard set: R1 … Rk get its values, switched in, the others
    // switched out with their values kept. Empty or too long: nothing.
    bool fill(const std::vector<std::string> &texts);
    void takeBackFill(); // the five slots as they were before the fill
    // "+": a window taller than the threshold rolls up to its title strip,
    // any other rolls down; the height is the view's, in twips.
    void rollUpOrDown(double height) { m_rolledUp = height > m_design.rollThreshold; }

    // Mouse moves; a label's bounds and a box's are the view's, in twips.
    void movedOverWindow(); // the bare window
    void movedOverPicture();
    void movedOverBranch(int slot);
    void movedOverValueBox(int slot, const TwipRect &box);
    void movedOver(std::string_view name, const TwipRect &bounds); // a hover row

private:
    void setFlag(int slot, bool connected);
    void setText(int slot, const std::string &text);
    void clickBranch(int slot);
    void withdrawResult();
    void reb();
    void reColor();

    Design m_design;
    NumberConventions m_numbers;
    Isolate m_isolate;
    ResistorSlots m_slots;
    std::array<bool, kSlotCount> m_boxShown{};
    std::string m_formula;
    bool m_resultShown = false;
    std::string m_result;
    std::string m_status;
    std::set<std::string, std::less<>> m_red;
    std::array<bool, kSlotCount> m_boxRed{};
    std::optional<TwipRect> m_frame;
    bool m_rolledUp = false;
    // What taking back a fill gives back: the slots and which boxes showed
    // (an open branch's box shows until the branch is first clicked).
    std::optional<std::pair<ResistorSlots, std::array<bool, kSlotCount>>> m_beforeFill;
};
