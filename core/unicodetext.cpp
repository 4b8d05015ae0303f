// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Pralvix Studio
#include "unicodetext.h"

// Each pass consumes at least one byte and appends exactly one code point, so the loop ends on any
// input and the result never outgrows the reservation.
std::u32string codePoints(std::string_view utf8)
{
    constexpr char32_t kReplacement = 0xFFFD;
    std::u32string text;
    text.reserve(utf8.size());
    for (std::size_t i = 0; i < utf8.size();) {
        const auto lead = static_cast<unsigned char>(utf8[i]);
        int length = 0;
        char32_t c = 0;
        char32_t least = 0; // below it, an overlong form
        if (lead < 0x80) {
            text += char32_t(lead);
            ++i;
            continue;
        }
        // The lead byte's high bits give the sequence length; a stray continuation byte (0x80 to
        // 0xBF) or 0xF8 and above matches no branch and leaves length at 0.
        if ((lead & 0xE0) == 0xC0) {
            length = 2;
            c = lead & 0x1F;
            least = 0x80;
        } else if ((lead & 0xF0) == 0xE0) {
            length = 3;
            c = lead & 0x0F;
            least = 0x800;
        } else if ((lead & 0xF8) == 0xF0) {
            length = 4;
            c = lead & 0x07;
            least = 0x10000;
        }
        // Counts the bytes accepted so far, lead included; a cut-off sequence leaves it below
        // length.
        int read = 1;
        for (; length > 0 && read < length && i + std::size_t(read) < utf8.size(); ++read) {
            const auto next = static_cast<unsigned char>(utf8[i + std::size_t(read)]);
            if ((next & 0xC0) != 0x80)
                break;
            c = (c << 6) | (next & 0x3F);
        }
        // Surrogates and overlong forms are refused even when their bits are well formed: C0 80
        // decodes to 0, below least 0x80.
        if (length == 0 || read < length || c < least || c > 0x10FFFF
            || (c >= 0xD800 && c <= 0xDFFF)) {
            text += kReplacement;
            // The byte that broke the sequence is not skipped: E2 82 41 gives one U+FFFD, then
            // 'A'.
            i += std::size_t(read > 1 ? read : 1);
            continue;
        }
        text += c;
        i += std::size_t(length);
    }
    return text;
}

// Six payload bits go into each continuation byte, highest first: U+20AC becomes E2 82 AC.
std::string utf8(std::u32string_view text)
{
    std::string bytes;
    bytes.reserve(text.size());
    for (const char32_t c : text) {
        if (c < 0x80) {
            bytes += char(c);
        } else if (c < 0x800) {
            bytes += char(0xC0 | (c >> 6));
            bytes += char(0x80 | (c & 0x3F));
        } else if (c < 0x10000) {
            bytes += char(0xE0 | (c >> 12));
            bytes += char(0x80 | ((c >> 6) & 0x3F));
            bytes += char(0x80 | (c & 0x3F));
        } else {
            bytes += char(0xF0 | (c >> 18));
            bytes += char(0x80 | ((c >> 12) & 0x3F));
            bytes += char(0x80 | ((c >> 6) & 0x3F));
            bytes += char(0x80 | (c & 0x3F));
        }
    }
    return bytes;
}

bool isSpace(char32_t c)
{
    if ((c >= 0x09 && c <= 0x0D) || c == 0x20 || c == 0x85 || c == 0xA0)
        return true;
    switch (c) {
    case 0x1680:
    case 0x2028:
    case 0x2029:
    case 0x202F:
    case 0x205F:
    case 0x3000:
        return true;
    default:
        // The range stops before U+200B, so a zero-width space is not trimmed.
        return c >= 0x2000 && c <= 0x200A;
    }
}

// The result points into the caller's characters, which must outlive it; text of blanks alone
// comes back empty.
std::u32string_view trimmed(std::u32string_view text)
{
    while (!text.empty() && isSpace(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && isSpace(text.back()))
        text.remove_suffix(1);
    return text;
}
