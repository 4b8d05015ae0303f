#include "buildformula.h"

QString buildFormula(const ResistorSlots &slots)
{
    QString line;
    for (const ResistorSlot &slot : slots) {
        if (!slot.connected)
            continue;
        // The test is on the line so far, not on an earlier connected slot:
        // an empty first text leaves no separator before the next value.
        if (!line.isEmpty())
            line += QStringLiteral("// ");
        line += slot.text;
    }
    return line;
}
