// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Pralvix Studio
#include "windowmodel.h"

#include "buildformula.h"
#include "calcparallel.h"

#include <algorithm>
#include <utility>

WindowModel::WindowModel(Design design, NumberConventions numbers, Isolate isolate)
    : m_design(std::move(design))
    , m_numbers(std::move(numbers))
    , m_isolate(std::move(isolate))
    , m_slots(m_design.slotsAtStart)
    , m_formula(m_design.formulaAtStart)
    , m_status(m_design.statusAtStart)
{
    m_boxShown.fill(true); // every box shows until its branch is first clicked
}

bool WindowModel::isRed(std::string_view name) const
{
    return m_red.find(name) != m_red.end();
}

void WindowModel::setFlag(int slot, bool connected)
{
    m_slots[std::size_t(slot)].connected = connected; // its cross shows while open
    withdrawResult();
}

void WindowModel::flagChanged(int slot, bool connected)
{
    if (m_slots[std::size_t(slot)].connected != connected)
        setFlag(slot, connected);
}

void WindowModel::clickBranch(int slot)
{
    const bool connect = !m_slots[std::size_t(slot)].connected;
    setFlag(slot, connect);
    m_boxShown[std::size_t(slot)] = connect;
    reb();
}

void WindowModel::branchClicked(int slot)
{
    m_beforeFill.reset(); // the user's own switch: a fill is no longer taken back
    clickBranch(slot);
}

void WindowModel::setText(int slot, const std::string &text)
{
    std::string &current = m_slots[std::size_t(slot)].text;
    if (current == text)
        return; // a box that keeps its text tells nobody
    current = text;
    withdrawResult();
    reb();
}

void WindowModel::typed(int slot, const std::string &text)
{
    if (m_slots[std::size_t(slot)].text == text)
        return;
    m_beforeFill.reset(); // the user's own edit: undo is the box's again
    setText(slot, text);
}

void WindowModel::withdrawResult()
{
    m_resultShown = false; // 计算 is offered again
}

void WindowModel::reb()
{
    if (!m_isolate) {
        m_formula = buildFormula(m_slots);
        return;
    }
    ResistorSlots isolated = m_slots;
    for (ResistorSlot &slot : isolated)
        slot.text = m_isolate(slot.text);
    m_formula = buildFormula(isolated);
}

std::optional<ErrorMessage> WindowModel::calculate()
{
    CalcResult answer = calcParallel(m_slots, m_numbers);
    if (!answer.ok())
        return ErrorMessage{" 错误", answer.description() + '.'};
    m_result = std::move(answer.display);
    m_resultShown = true;
    return std::nullopt;
}

bool WindowModel::fill(const std::vector<std::string> &texts)
{
    if (texts.empty() || texts.size() > std::size_t(kSlotCount))
        return false;
    auto before = std::make_pair(m_slots, m_boxShown);
    for (int i = 0; i < kSlotCount; ++i) {
        const bool wanted = std::size_t(i) < texts.size();
        if (wanted)
            setText(i, texts[std::size_t(i)]);
        if (m_slots[std::size_t(i)].connected != wanted)
            clickBranch(i);
    }
    m_beforeFill = std::move(before);
    return true;
}

void WindowModel::takeBackFill()
{
    if (!m_beforeFill)
        return;
    const auto [slots, shown] = *std::exchange(m_beforeFill, std::nullopt);
    for (int i = 0; i < kSlotCount; ++i) {
        setText(i, slots[std::size_t(i)].text);
        if (m_slots[std::size_t(i)].connected != slots[std::size_t(i)].connected)
            clickBranch(i);
    }
    m_boxShown = shown;
}

void WindowModel::reColor()
{
    m_red.clear();
    m_boxRed.fill(false);
}

void WindowModel::movedOverWindow()
{
    m_status = m_design.caption;
    m_frame.reset();
    reColor();
}

void WindowModel::movedOverPicture()
{
    // Unlike the bare window, the drawing leaves the frame where it is.
    m_status = m_design.caption;
    reColor();
}

void WindowModel::movedOverBranch(int slot)
{
    m_status
        = m_slots[std::size_t(slot)].connected ? m_design.disconnectHint : m_design.connectHint;
}

void WindowModel::movedOverValueBox(int slot, const TwipRect &box)
{
    m_status = m_design.valueBoxStatus;
    m_boxRed[std::size_t(slot)] = true;
    // The frame stands a little off the box: 10 twips up and left, 40
    // beyond it right and down, in single precision as designed.
    m_frame = TwipRect{box.left - 10.0f, box.top - 10.0f, box.width + 50.0f, box.height + 50.0f};
}

void WindowModel::movedOver(std::string_view name, const TwipRect &bounds)
{
    const auto row = std::find_if(m_design.hoverRows.begin(), m_design.hoverRows.end(),
                                  [name](const HoverRow &r) { return r.name == name; });
    if (row == m_design.hoverRows.end())
        return; // an element without hover feedback
    if (row->status)
        m_status = *row->status;
    if (row->turnsRed)
        m_red.insert(row->name);
    m_frame = bounds;
}
