// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Pralvix Studio
// Writes where the window's elements lie, in pixels at scale 1, for the
// tests that drive the real window from outside (xdotool, a compositor).
// One element a line: NAME LEFT TOP WIDTH HEIGHT.
#include "layouttables.h"
#include "twips.h"

#include <cstdio>

namespace {

void place(std::FILE *out, const char *name, const QRect &twipsRect)
{
    const QRect r = twips::toPixels(twipsRect);
    std::fprintf(out, "%s %d %d %d %d\n", name, r.left(), r.top(), r.width(), r.height());
}

} // namespace

int main(int argc, char *argv[])
{
    std::FILE *out = argc > 1 ? std::fopen(argv[1], "w") : stdout;
    if (!out) {
        std::perror(argv[1]);
        return 1;
    }
    place(out, "window", layout::kWindow);
    place(out, "rolledup", QRect(0, 0, layout::kWindow.width(), int(layout::kRolledUpHeight)));
    place(out, "Image1", layout::kPicture);
    place(out, "Text2", layout::kResultBox.twips);
    for (const layout::LabelSpec &spec : layout::kLabels)
        place(out, spec.name, spec.twips);
    for (int i = 0; i < kSlotCount; ++i) {
        const QByteArray index = QByteArray::number(i);
        place(out, QByteArray("Text1(" + index + ')').constData(), layout::valueBoxRect(i));
        place(out, QByteArray("Label3(" + index + ')').constData(), layout::clickAreaRect(i));
    }
    return (out == stdout ? std::fflush(out) : std::fclose(out)) == 0 ? 0 : 1;
}
