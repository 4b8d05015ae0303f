// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Pralvix Studio
#pragma once

#include "standardsearch.h"

#include <cstdio>
#include <string>
#include <utility>

// The engine's answers to the page as JSON text.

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
