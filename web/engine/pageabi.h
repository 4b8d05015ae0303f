// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Pralvix Studio
#pragma once

#include "standardsearch.h"

#include <emscripten/emscripten.h>

#include <cstdio>
#include <string>
#include <utility>

// What both of the page's modules (engine.cpp, searcher.cpp) say to it: one
// source of each includes this. Texts go both ways as UTF-8; answers come
// back as JSON text.

// Each module's own use of the visitor's number conventions.
void useNumbers(const NumberConventions &numbers);

extern "C" {

// How the visitor's locale writes numbers, from the browser's Intl.
EMSCRIPTEN_KEEPALIVE void pralvix_set_numbers(const char *decimalPoint, const char *groupSeparator,
                                              const char *minusSign, const char *plusSign,
                                              const char *exponential, unsigned zeroDigit,
                                              int groupLeast, int groupHigher, int groupTop)
{
    useNumbers({decimalPoint, groupSeparator, minusSign, plusSign, exponential, char32_t(zeroDigit),
                groupLeast, groupHigher, groupTop});
}

} // extern "C"

// A JSON string of UTF-8 text.
inline void appendString(std::string &out, const std::string &text)
{
    out += '"';
    for (const char c : text) {
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (static_cast<unsigned char>(c) < 0x20) {
            char escaped[7];
            std::snprintf(escaped, sizeof escaped, "\\u%04x", unsigned(c));
            out += escaped;
        } else {
            out += c;
        }
    }
    out += '"';
}

// 选配标准电阻's fields as read: what is wrong with each, whether they ask
// something, and the rows of an answer (a JSON array), where there is one.
inline std::string searchJson(const ReadFields &read, const std::string &rows = "[]")
{
    std::string out = "{\"errors\":{\"target\":";
    appendString(out, read.errors.target);
    out += ",\"stock\":";
    appendString(out, read.errors.stock);
    out += ",\"range\":";
    appendString(out, read.errors.range);
    out += "},\"asks\":";
    out += read.request ? "true" : "false";
    return out + ",\"rows\":" + rows + '}';
}
