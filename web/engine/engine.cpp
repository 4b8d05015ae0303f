// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Pralvix Studio
// The window's model for the page, behind a C interface: texts go in and out
// as UTF-8, and after each event the page reads the whole state as one JSON
// object and writes what differs into its elements.
#include "pageabi.h"
#include "standardsearch.h"
#include "windowmodel.h"

#include <emscripten/emscripten.h>

#include <cstdio>
#include <optional>
#include <string>
#include <utility>
#include <vector>

WindowModel::Design pageDesign(); // written by pagetool from the window's rows

namespace {

std::optional<WindowModel> g_model;
NumberConventions g_numbers;
std::optional<ErrorMessage> g_error; // the box the last 计算 opened
std::string g_state;

WindowModel &model()
{
    if (!g_model)
        g_model.emplace(pageDesign(), NumberConventions{});
    return *g_model;
}

// The model, for an event: the error box of an earlier 计算 is closed by now.
WindowModel &event()
{
    g_error.reset();
    return model();
}

template<typename Each> void appendList(std::string &out, const char *name, Each each)
{
    out += '"';
    out += name;
    out += "\":[";
    for (int i = 0; i < kSlotCount; ++i) {
        if (i > 0)
            out += ',';
        each(i);
    }
    out += "],";
}

void appendNumber(std::string &out, float value)
{
    char text[32];
    std::snprintf(text, sizeof text, "%.9g", double(value));
    out += text;
}

} // namespace

void useNumbers(const NumberConventions &numbers)
{
    g_numbers = numbers;
    model().setNumbers(numbers);
}

extern "C" {

EMSCRIPTEN_KEEPALIVE void pralvix_typed(int slot, const char *text)
{
    if (slot >= 0 && slot < kSlotCount)
        event().typed(slot, text);
}

EMSCRIPTEN_KEEPALIVE void pralvix_branch_clicked(int slot)
{
    if (slot >= 0 && slot < kSlotCount)
        event().branchClicked(slot);
}

EMSCRIPTEN_KEEPALIVE void pralvix_flag_changed(int slot, int connected)
{
    if (slot >= 0 && slot < kSlotCount)
        event().flagChanged(slot, connected != 0);
}

// Whether it opened the error box; the state then says its title and text.
EMSCRIPTEN_KEEPALIVE int pralvix_calculate()
{
    g_error.reset();
    g_error = model().calculate();
    return g_error ? 1 : 0;
}

// The values of a chosen set, one a line.
EMSCRIPTEN_KEEPALIVE int pralvix_fill(const char *lines)
{
    std::vector<std::string> texts;
    std::string text(lines);
    for (std::size_t start = 0; !text.empty() && start <= text.size();) {
        const std::size_t end = text.find('\n', start);
        texts.push_back(text.substr(start, end - start));
        if (end == std::string::npos)
            break;
        start = end + 1;
    }
    return event().fill(texts) ? 1 : 0;
}

EMSCRIPTEN_KEEPALIVE void pralvix_take_back_fill()
{
    event().takeBackFill();
}

EMSCRIPTEN_KEEPALIVE void pralvix_roll(double height)
{
    event().rollUpOrDown(height);
}

EMSCRIPTEN_KEEPALIVE void pralvix_moved_over_window()
{
    event().movedOverWindow();
}

EMSCRIPTEN_KEEPALIVE void pralvix_moved_over_picture()
{
    event().movedOverPicture();
}

EMSCRIPTEN_KEEPALIVE void pralvix_moved_over_branch(int slot)
{
    if (slot >= 0 && slot < kSlotCount)
        event().movedOverBranch(slot);
}

EMSCRIPTEN_KEEPALIVE void pralvix_moved_over_value_box(int slot, float left, float top, float width,
                                                       float height)
{
    if (slot >= 0 && slot < kSlotCount)
        event().movedOverValueBox(slot, {left, top, width, height});
}

EMSCRIPTEN_KEEPALIVE void pralvix_moved_over(const char *name, float left, float top, float width,
                                             float height)
{
    event().movedOver(name, {left, top, width, height});
}

// 选配标准电阻's fields as typed: what is wrong with each, and whether they
// ask something (the search itself runs in the page's worker, searcher.cpp).
EMSCRIPTEN_KEEPALIVE const char *pralvix_read_fields(const char *target, int series,
                                                     const char *stock, const char *lowest,
                                                     const char *highest, int maxCount)
{
    g_state = searchJson(readFields({target, series, stock, lowest, highest, maxCount}, g_numbers));
    return g_state.c_str();
}

// Everything the window shows now, as JSON; valid until the next call.
EMSCRIPTEN_KEEPALIVE const char *pralvix_state()
{
    const WindowModel &m = model();
    std::string &out = g_state;
    out = "{";
    appendList(out, "texts", [&](int i) { appendString(out, m.slots()[std::size_t(i)].text); });
    appendList(out, "on",
               [&](int i) { out += m.slots()[std::size_t(i)].connected ? "true" : "false"; });
    appendList(out, "boxes", [&](int i) { out += m.valueBoxShown(i) ? "true" : "false"; });
    appendList(out, "crosses", [&](int i) { out += m.crossShown(i) ? "true" : "false"; });
    appendList(out, "boxRed", [&](int i) { out += m.isValueBoxRed(i) ? "true" : "false"; });
    out += "\"formula\":";
    appendString(out, m.formula());
    out += ",\"resultShown\":";
    out += m.resultShown() ? "true" : "false";
    out += ",\"result\":";
    appendString(out, m.result());
    out += ",\"status\":";
    appendString(out, m.status());
    out += ",\"red\":[";
    bool first = true;
    for (const std::string &name : m.redLabels()) {
        if (!std::exchange(first, false))
            out += ',';
        appendString(out, name);
    }
    out += "],\"frame\":";
    if (const std::optional<TwipRect> &frame = m.frame()) {
        out += '[';
        appendNumber(out, frame->left);
        out += ',';
        appendNumber(out, frame->top);
        out += ',';
        appendNumber(out, frame->width);
        out += ',';
        appendNumber(out, frame->height);
        out += ']';
    } else {
        out += "null";
    }
    out += ",\"undo\":";
    out += m.canTakeBackFill() ? "true" : "false";
    out += ",\"rolled\":";
    out += m.rolledUp() ? "true" : "false";
    out += ",\"error\":";
    if (g_error) {
        out += "{\"title\":";
        appendString(out, g_error->title);
        out += ",\"text\":";
        appendString(out, g_error->text);
        out += '}';
    } else {
        out += "null";
    }
    out += '}';
    return out.c_str();
}

} // extern "C"
