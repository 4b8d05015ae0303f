#pragma once

#include "resistorslot.h"

#include <QString>

// The connected values as typed, joined by the parallel sign "// ".
QString buildFormula(const ResistorSlots &slots);
