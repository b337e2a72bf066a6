// SPDX-License-Identifier: MIT
#pragma once

#include <QAbstractTableModel>
#include <QString>
#include <QVariant>

#include <array>
#include <cstddef>

/// Answers a history table's headerData from the names over its columns and the tips that
/// explain them (UTF-8, one a column); the rows' headers and sections out of range are left to
/// Qt's model.
template <std::size_t Columns>
QVariant columnHeaderData(const QAbstractTableModel &model,
                          const std::array<const char *, Columns> &names,
                          const std::array<const char *, Columns> &tips, int section,
                          Qt::Orientation orientation, int role)
{
    if (orientation != Qt::Horizontal || section < 0 || section >= static_cast<int>(Columns))
        return model.QAbstractTableModel::headerData(section, orientation, role);
    const auto column = static_cast<std::size_t>(section);
    if (role == Qt::DisplayRole)
        return QString::fromUtf8(names[column]);
    if (role == Qt::ToolTipRole)
        return QString::fromUtf8(tips[column]);
    return {};
}
