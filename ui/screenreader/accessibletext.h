// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Pralvix Studio
#pragma once

#include <QString>

// A name or value that holds what the user typed, as a screen reader gets it.
// Qt for WebAssembly (seen with 6.8.2) mirrors them into the page as HTML
// (innerHTML): a typed "<img src=x onerror=...>" would run as script there,
// and a "<b>" would be read as markup. In a page they go out escaped, so they
// read as typed; elsewhere they go out as they are.
inline QString typedTextForScreenReader(const QString &text)
{
#ifdef Q_OS_WASM
    return text.toHtmlEscaped();
#else
    return text;
#endif
}
