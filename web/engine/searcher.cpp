// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Pralvix Studio
// 选配标准电阻's search for the page's worker, a module of its own: the
// window's engine need not carry it before the window draws.
#include "pageabi.h"
#include "standardsearch.h"

#include <emscripten/emscripten.h>

#include <string>
#include <vector>

namespace {

NumberConventions g_numbers;
std::string g_answer;

// The best set for each count, as a JSON array.
std::string rowsJson(const std::vector<SetRow> &rows)
{
    std::string out = "[";
    for (const SetRow &row : rows) {
        if (out.size() > 1)
            out += ',';
        out += "{\"count\":" + std::to_string(row.count) + ",\"texts\":[";
        for (std::size_t i = 0; i < row.texts.size(); ++i) {
            if (i > 0)
                out += ',';
            appendString(out, row.texts[i]);
        }
        out += "],\"shown\":";
        appendString(out, row.shown);
        out += ",\"deviation\":";
        appendString(out, row.deviation);
        out += ",\"range\":";
        appendString(out, row.range);
        out += '}';
    }
    return out + ']';
}

} // namespace

void useNumbers(const NumberConventions &numbers)
{
    g_numbers = numbers;
}

extern "C" {

// The fields read and answered, as JSON; valid until the next call.
EMSCRIPTEN_KEEPALIVE const char *pralvix_search(const char *target, int series, const char *stock,
                                                const char *lowest, const char *highest,
                                                int maxCount)
{
    const ReadFields read
        = readFields({target, series, stock, lowest, highest, maxCount}, g_numbers);
    g_answer = searchJson(read, read.request ? rowsJson(answer(*read.request, g_numbers)) : "[]");
    return g_answer.c_str();
}

} // extern "C"
