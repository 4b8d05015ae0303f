// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Pralvix Studio
#include "isolateddirection.h"

#include <QList>

// Scans the text once for right-to-left characters and direction marks while counting unbalanced
// isolates, then wraps it only if it found some.
QString isolatedDirection(const QString &text)
{
    bool ownDirection = false;
    int open = 0; // the text's own isolates, not yet closed
    int stray = 0; // its PDIs that close nothing of its own
    for (const uint codePoint : text.toUcs4()) {
        switch (QChar::direction(char32_t(codePoint))) {
        case QChar::DirLRI:
        case QChar::DirRLI:
        case QChar::DirFSI:
            ++open;
            ownDirection = true;
            break;
        case QChar::DirPDI:
            // A PDI closes the text's own latest isolate if one is open, else it counts as stray.
            open > 0 ? --open : ++stray;
            ownDirection = true;
            break;
        case QChar::DirR:
        case QChar::DirAL:
        case QChar::DirAN:
        case QChar::DirLRE:
        case QChar::DirLRO:
        case QChar::DirRLE:
        case QChar::DirRLO:
        case QChar::DirPDF:
            ownDirection = true;
            break;
        default:
            break;
        }
    }
    if (!ownDirection)
        return text;
    constexpr QChar kFirstStrongIsolate(0x2068);
    constexpr QChar kPopDirectionalIsolate(0x2069);
    // Leading FSIs absorb the stray PDIs and trailing PDIs close what was left open. PDI then FSI
    // gives stray 1, open 1: two FSIs before, two PDIs after.
    return QString(stray + 1, kFirstStrongIsolate) + text
        + QString(open + 1, kPopDirectionalIsolate);
}
