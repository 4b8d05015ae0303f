// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Pralvix Studio
// Writes the page's parts from the window's own rows, at build time:
//   pagetool design FILE.cpp   the model's design, as C++ for the engine
// so that the page's engine knows the texts and hover rows the desktop
// window's model knows, from the same rows.
#include "layouttables.h"
#include "pralvixversion.h"

#include <cstdio>
#include <cstring>
#include <string>

namespace {

// A C++ string literal of UTF-8 text: octal escapes (never longer than
// three digits, unlike hexadecimal ones) for every byte outside ASCII.
std::string literal(const std::string &text)
{
    std::string out = "\"";
    for (const unsigned char c : text) {
        if (c == '"' || c == '\\') {
            out += '\\';
            out += char(c);
        } else if (c < 0x20 || c >= 0x7F) {
            char escaped[5];
            std::snprintf(escaped, sizeof escaped, "\\%03o", c);
            out += escaped;
        } else {
            out += char(c);
        }
    }
    return out + '"';
}

std::string designSource()
{
    const WindowModel::Design design = layout::modelDesign(QStringLiteral(PRALVIX_CAPTION));
    std::string out = "// Written by pagetool from the window's rows: not to be edited.\n"
                      "#include \"windowmodel.h\"\n\n"
                      "WindowModel::Design pageDesign()\n{\n"
                      "    WindowModel::Design design;\n";
    const auto field = [&out](const char *name, const std::string &value) {
        out += std::string("    design.") + name + " = " + literal(value) + ";\n";
    };
    field("caption", design.caption);
    field("statusAtStart", design.statusAtStart);
    field("formulaAtStart", design.formulaAtStart);
    field("valueBoxStatus", design.valueBoxStatus);
    field("connectHint", design.connectHint);
    field("disconnectHint", design.disconnectHint);
    out += "    design.rollThreshold = " + std::to_string(design.rollThreshold) + ";\n";
    for (int i = 0; i < kSlotCount; ++i) {
        const ResistorSlot &slot = design.slotsAtStart[std::size_t(i)];
        out += "    design.slotsAtStart[" + std::to_string(i) + "] = {"
            + (slot.connected ? "true" : "false") + ", " + literal(slot.text) + "};\n";
    }
    for (const HoverRow &row : design.hoverRows) {
        out += "    design.hoverRows.push_back({" + literal(row.name) + ", "
            + (row.status ? "std::string(" + literal(*row.status) + ")" : "std::nullopt") + ", "
            + (row.turnsRed ? "true" : "false") + "});\n";
    }
    return out + "    return design;\n}\n";
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc != 3 || std::strcmp(argv[1], "design") != 0) {
        std::fprintf(stderr, "usage: pagetool design FILE.cpp\n");
        return 2;
    }
    std::FILE *out = std::fopen(argv[2], "w");
    if (!out) {
        std::perror(argv[2]);
        return 1;
    }
    const std::string source = designSource();
    const bool written = std::fputs(source.c_str(), out) >= 0;
    if (std::fclose(out) != 0 || !written) {
        std::perror(argv[2]);
        return 1;
    }
    return 0;
}
