// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Pralvix Studio
#pragma once

#include "elements.h"
#include "layouttables.h"
#include "resistorslot.h"
#include "windowmodel.h"

#include <QPoint>
#include <QPointF>
#include <QRect>
#include <QSize>
#include <QWidget>

#include <array>
#include <optional>

class QAction;
class ScaleWatcher;

// The main window: a frameless form with a circuit drawing of five resistor
// branches, their value boxes, the "计算" button, the formula and status lines
// and a home-made title strip. What it shows is its model's: each handler
// tells the model what the user did and then shows what the model holds.
class f_Pralvix : public QWidget
{
    Q_OBJECT

public:
    explicit f_Pralvix(QWidget *parent = nullptr);

    const Elements &elements() const { return m_ui; }
    ResistorSlots currentSlots() const;

    // Opens "选配标准电阻" (F2, and the value boxes' menu). A set chosen there
    // goes into R1 … Rk, switched in, the others switched out with their
    // values kept; Ctrl+Z right after gives the five slots back as they were.
    void openStandardValues();
    void useStandardSet(const QStringList &texts);
    QAction *standardValuesAction() const { return m_standardValues; }

Q_SIGNALS:
    // Each computation that succeeds, with the text the result box shows,
    // whether or not the box was showing already.
    void computed(const QString &result);

protected:
    void mouseMoveEvent(QMouseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void connectHandlers();
    void showModel(); // every element as the model says, touching only what differs
    void setHandPointer(const QCursor &hand); // to every element that has it
    void applyPictureScale(qreal scale);

    // Start-up and the connected flags.
    void Form_Load();
    void Check1_Click(int index);

    // Calculation.
    void CAL_Click();

    // Switching and editing the slots.
    void Label3_Click(int index);
    void hideValueBox(int index);
    void Label3_MouseMove(int index);
    void Text1_Change(int index);
    void restoreSlots();

    // Hover feedback.
    void Text1_MouseMove(int index);
    void Form_MouseMove();
    void Image1_MouseMove();

    // Title strip, window commands and links.
    void Label12_MouseDown(QPointF position);
    void Label12_MouseMove(QPointF position);
    void Label12_MouseUp();
    void Label1_Click();
    void Label9_Click();

    WindowModel m_model;
    Elements m_ui;
    ScaleWatcher *m_scaleWatcher = nullptr;
    QAction *m_standardValues = nullptr;
    QAction *m_undoFill = nullptr; // Ctrl+Z while a chosen set can be taken back
    bool m_showingModel = false; // the elements change by the model, not by the user
    float grabX = 0; // where a title-strip drag took hold, in twips; 0: no drag
    float grabY = 0;
};
