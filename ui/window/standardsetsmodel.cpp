// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Pralvix Studio
#include "standardsetsmodel.h"

#include "standardvaluestexts.h"

using namespace Qt::StringLiterals;

namespace {
// Serves a list of sets to Qt's views as a flat, read-only table. setRows swaps in the whole list,
// and the views then ask for counts, headings and cells. The column count follows the heading
// array, but the cells come from a switch in data, so a heading added there shows empty cells
// until it has a case.
constexpr int kColumns = int(standardvalues::kColumns.size());
}

void StandardSetsModel::setRows(std::vector<SetRow> rows)
{
    // The reset makes views drop their old indexes, which could point past the end of a shorter
    // list.
    beginResetModel();
    m_rows = std::move(rows);
    endResetModel();
}

QStringList StandardSetsModel::texts(int row) const
{
    QStringList texts;
    if (row < 0 || row >= rowCount())
        return texts;
    for (const std::string &text : m_rows[std::size_t(row)].texts)
        texts << QString::fromStdString(text);
    return texts;
}

int StandardSetsModel::rowCount(const QModelIndex &parent) const
{
    // Rows have no children, so a valid parent gets 0.
    return parent.isValid() ? 0 : int(m_rows.size());
}

int StandardSetsModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : kColumns;
}

QVariant StandardSetsModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    const SetRow &row = m_rows[std::size_t(index.row())];
    // Whatever the column, this role gives the texts as a list, while column 1 shows them joined,
    // as in 10 // 100.
    if (role == Qt::UserRole)
        return texts(index.row());
    if (role != Qt::DisplayRole)
        return {};
    switch (index.column()) {
    case 0:
        return u"%1 个"_s.arg(row.count);
    case 1:
        return texts(index.row()).join(u" // "_s);
    case 2:
        return QString::fromStdString(row.shown);
    case 3:
        return QString::fromStdString(row.deviation);
    case 4:
        return QString::fromStdString(row.range);
    default:
        return {};
    }
}

QVariant StandardSetsModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0
        || section >= kColumns)
        return {};
    return QString::fromUtf16(standardvalues::kColumns[std::size_t(section)]);
}
