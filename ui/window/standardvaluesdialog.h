// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Pralvix Studio
#pragma once

#include "numberconventions.h"

#include <QDialog>
#include <QLocale>
#include <QStringList>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;
class QTreeWidget;
class QTreeWidgetItem;

// "选配标准电阻": for a value the user needs, the standard resistors (a series
// of IEC 60063, or the values the user has) whose parallel value comes
// closest, the best set for each count up to five. Choosing one hands its
// values, as the value boxes' texts, to whoever opened the dialog.
class StandardValuesDialog : public QDialog
{
    Q_OBJECT

public:
    // target: the value asked for first (the result the window shows, or
    // empty); locale: the value boxes' number conventions.
    StandardValuesDialog(const QString &target, const QLocale &locale, QWidget *parent);

    // The texts of the chosen set, one per branch; empty until one is chosen.
    const QStringList &chosen() const { return m_chosen; }

    // The fields, for the tests and the screen reader: target, series,
    // stock, lowest, highest, count; the results, one row per count.
    QLineEdit *targetField() const { return m_target; }
    QComboBox *seriesField() const { return m_series; }
    QLineEdit *stockField() const { return m_stock; }
    QLineEdit *lowestField() const { return m_lowest; }
    QLineEdit *highestField() const { return m_highest; }
    QSpinBox *countField() const { return m_count; }
    QTreeWidget *results() const { return m_results; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void search();
    void choose(QTreeWidgetItem *row);

    NumberConventions m_numbers;
    QLineEdit *m_target = nullptr;
    QComboBox *m_series = nullptr;
    QLineEdit *m_stock = nullptr;
    QLineEdit *m_lowest = nullptr;
    QLineEdit *m_highest = nullptr;
    QSpinBox *m_count = nullptr;
    QLabel *m_targetError = nullptr;
    QLabel *m_stockError = nullptr;
    QLabel *m_rangeError = nullptr;
    QTreeWidget *m_results = nullptr;
    QPushButton *m_use = nullptr;
    QStringList m_chosen;
};
