// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Pralvix Studio
#pragma once

#include "elements.h"

class QWidget;

// Creates every element of the main window from the layout tables under
// `form`, stacked as designed, with the pixel art made for `pictureScale`.
Elements buildForm(QWidget *form, qreal pictureScale);
