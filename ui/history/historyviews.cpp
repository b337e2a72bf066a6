// SPDX-License-Identifier: MIT
#include "ui/history/historyviews.h"

#include <QAbstractItemModel>
#include <QAbstractItemView>
#include <QAction>
#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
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

int fitColumns(QTableView *table, const QStringList &widest)
{
    const QFontMetrics metrics = table->fontMetrics();
    QHeaderView *header = table->horizontalHeader();
    header->setSectionResizeMode(QHeaderView::Interactive);
    int width = 2 * table->frameWidth() + table->verticalScrollBar()->sizeHint().width();
    for (int column = 0; column < widest.size(); ++column) {
        const QString title = table->model()->headerData(column, Qt::Horizontal).toString();
        const int fit = std::max(metrics.horizontalAdvance(title) + 20,
                                 metrics.horizontalAdvance(widest.at(column)) + 12);
        header->resizeSection(column, fit);
        width += fit;
    }
    return width;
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

QHBoxLayout *titleRow(QLabel *title, QPushButton *copy)
{
    auto *row = new QHBoxLayout;
    row->addWidget(title, 1);
    row->addWidget(copy);
    return row;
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

namespace {

// Closes the window it watches on an Escape that comes up to the window itself. An open list or
// menu gets the keys before the window, and a control that uses the key keeps it, so only an
// Escape that nothing in the window wanted closes it. A window shortcut would not wait its turn:
// it closed the window under an open list.
class EscapeCloser : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::KeyPress &&
            static_cast<QKeyEvent *>(event)->matches(QKeySequence::Cancel)) {
            event->accept();
            static_cast<QWidget *>(watched)->close();
            return true;
        }
        return QObject::eventFilter(watched, event);
    }
};

// Keeps an open drop-down list's Escape in the list. Qt 6.4's list closes as soon as the key is
// announced, before it is pressed, and lets the press go on to the window, which then closed as
// well; claimed at the announcement, the press comes to the list, still open, and closes it
// alone, as it does in later Qt.
class ListKeepsEscape : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::ShortcutOverride &&
            static_cast<QKeyEvent *>(event)->matches(QKeySequence::Cancel) &&
            static_cast<QWidget *>(watched)->isVisible()) {
            event->accept();
            return true;
        }
        return QObject::eventFilter(watched, event);
    }
};

} // namespace

void closeOnEscape(QWidget *window)
{
    window->installEventFilter(new EscapeCloser(window));
    // view() makes the list with its own filter; the filter installed last sees the key first.
    for (QComboBox *list : window->findChildren<QComboBox *>())
        list->view()->installEventFilter(new ListKeepsEscape(list));
}
