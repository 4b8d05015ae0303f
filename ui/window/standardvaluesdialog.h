// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Pralvix Studio
#pragma once

#include "numberconventions.h"
#include "standardsearch.h"

#include <QDialog>
#include <QLocale>
#include <QStringList>

#include <optional>
#include <vector>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QModelIndex;
class QSpinBox;
class QTimer;
class QTreeView;
class StandardSetsModel;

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
    QTreeView *results() const { return m_results; }
    StandardSetsModel *sets() const { return m_sets; }

    // How long typing pauses before the search starts.
    static constexpr int kPauseMs = 120;

Q_SIGNALS:
    // The answer to the fields as they now stand is shown.
    void answered();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void search();
    void startSearch();
    void showAnswer(int asked, std::vector<SetRow> rows);
    void choose(const QModelIndex &row);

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
    QTreeView *m_results = nullptr;
    StandardSetsModel *m_sets = nullptr;
    QTimer *m_pause = nullptr;
    std::optional<SearchRequest> m_request; // what the fields ask, once they can be answered
    int m_asked = 0; // which reading of the fields the shown answer belongs to
    QPushButton *m_use = nullptr;
    QStringList m_chosen;
};
