// SPDX-License-Identifier: MIT
#pragma once

#include <QModelIndexList>
#include <QString>
#include <QStringList>

class QAbstractItemModel;
class QAction;
class QHBoxLayout;
class QLabel;
class QPushButton;
class QTableView;
class QWidget;

// What the windows of the history features (走势图, 杀号规律, 倍投计划) share: their tables' look,
// copying cells as tab-separated text, the copy button beside a title and the keys Ctrl+C and
// Escape.

/// Returns a table of `model` as the history windows show one: read-only, one line a row, rows
/// of one fixed height (a hundred thousand draws scroll at once only when no row has to be
/// measured) and no row numbers.
QTableView *addHistoryTable(QWidget *parent, const QString &name, const QString &accessibleName,
                            QAbstractItemModel *model);

/// Makes each column of `table` as wide as its header or its widest figure in `widest`,
/// whichever is wider; returns the width of the whole table with its frame and its scroll bar.
int fitColumns(QTableView *table, const QStringList &widest);

/// Returns the cells as tab-separated lines for a spreadsheet, the column headers first: the
/// rectangle the cells span, the cells outside them left empty; every cell when none.
QString cellsText(const QAbstractItemModel &model, const QModelIndexList &cells);

/// Returns a line of a title and its "复制" button at the right.
QHBoxLayout *titleRow(QLabel *title, QPushButton *copy);

/// Returns a "复制" button named `name` that Enter in the window does not press by itself.
QPushButton *addCopyButton(QWidget *parent, const QString &name, const QString &toolTip);

/// Returns the Ctrl+C action of `widget` and whatever it holds; connect its triggered().
QAction *addCopyKey(QWidget *widget);

/// Makes Escape close `window`, as it closes a dialog; with a list or menu open in it, Escape
/// closes that alone. Call it once the window's drop-down lists are made.
void closeOnEscape(QWidget *window);
