// SPDX-License-Identifier: MIT
#include "ui/history/historyviews.h"

#include <QAbstractItemModel>
#include <QAction>
#include <QHeaderView>
#include <QPushButton>
#include <QStringList>
#include <QTableView>

#include <algorithm>
#include <vector>

QTableView *addHistoryTable(QWidget *parent, const QString &name, const QString &accessibleName,
                            QAbstractItemModel *model)
{
    auto *table = new QTableView(parent);
    table->setObjectName(name);
    table->setAccessibleName(accessibleName);
    table->setModel(model);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setWordWrap(false);
    table->setTextElideMode(Qt::ElideRight);
    table->verticalHeader()->hide();
    table->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    table->verticalHeader()->setDefaultSectionSize(table->fontMetrics().height() + 8);
    return table;
}

QString cellsText(const QAbstractItemModel &model, const QModelIndexList &cells)
{
    if (model.rowCount() == 0)
        return {};
    int top = 0;
    int bottom = model.rowCount() - 1;
    int left = 0;
    int right = model.columnCount() - 1;
    if (!cells.isEmpty()) {
        top = bottom = cells.front().row();
        left = right = cells.front().column();
        for (const QModelIndex &cell : cells) {
            top = std::min(top, cell.row());
            bottom = std::max(bottom, cell.row());
            left = std::min(left, cell.column());
            right = std::max(right, cell.column());
        }
    }
    const int width = right - left + 1;
    std::vector<bool> chosen(static_cast<std::size_t>(width) * (bottom - top + 1), cells.isEmpty());
    for (const QModelIndex &cell : cells)
        chosen[static_cast<std::size_t>(cell.row() - top) * width + (cell.column() - left)] = true;

    QStringList line;
    for (int column = left; column <= right; ++column)
        line << model.headerData(column, Qt::Horizontal).toString();
    QString text = line.join(u'\t') + u'\n';
    for (int row = top; row <= bottom; ++row) {
        line.clear();
        for (int column = left; column <= right; ++column) {
            line << (chosen[static_cast<std::size_t>(row - top) * width + (column - left)]
                         ? model.index(row, column).data().toString()
                         : QString());
        }
        text += line.join(u'\t') + u'\n';
    }
    return text;
}

QPushButton *addCopyButton(QWidget *parent, const QString &name, const QString &toolTip)
{
    auto *button = new QPushButton(QStringLiteral("复制"), parent);
    button->setObjectName(name);
    button->setToolTip(toolTip);
    button->setAutoDefault(false);
    return button;
}

QAction *addCopyKey(QWidget *widget)
{
    auto *action = new QAction(QStringLiteral("复制"), widget);
    action->setShortcut(QKeySequence::Copy);
    action->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    widget->addAction(action);
    return action;
}

void closeOnEscape(QWidget *window)
{
    auto *action = new QAction(QStringLiteral("关闭"), window);
    action->setShortcut(Qt::Key_Escape);
    window->addAction(action);
    QObject::connect(action, &QAction::triggered, window, &QWidget::close);
}
