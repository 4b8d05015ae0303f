// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Pralvix Studio
#pragma once

#include "standardsearch.h"

#include <QAbstractTableModel>

#include <vector>

// The answer of 选配标准电阻 for a view: a row for each count, in the columns
// 个数, 电阻, 并联值, 偏差 and 容差范围; the set's texts, one per branch, as
// a QStringList under Qt::UserRole.
class StandardSetsModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    using QAbstractTableModel::QAbstractTableModel;

    void setRows(std::vector<SetRow> rows);
    QStringList texts(int row) const;

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;

private:
    std::vector<SetRow> m_rows;
};
