// SPDX-License-Identifier: MIT
#include "ui/history/titledtable.h"

#include "ui/history/historyviews.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QItemSelectionModel>
#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

// Stacks a title row, holding the label and the copy button, above a table view of the given
// model. The button's click and the copy key's action both end in copy(), which puts the text from
// copiedText() on the clipboard, so the two ways of copying cannot differ.
TitledTable::TitledTable(const QString &title, const Names &names, QAbstractItemModel *model,
                         Copies copies, QWidget *parent)
    : QWidget(parent)
    , m_title(new QLabel(title, this))
    , m_copy(addCopyButton(this, names.copy, names.copyToolTip))
    , m_view(addHistoryTable(this, names.table, names.accessible, model))
    , m_copies(copies)
{
    if (!names.title.isEmpty())
        m_title->setObjectName(names.title);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addLayout(titleRow(m_title, m_copy));
    layout->addWidget(m_view);
    connect(addCopyKey(m_view), &QAction::triggered, this, &TitledTable::copy);
    connect(m_copy, &QPushButton::clicked, this, &TitledTable::copy);
}

QString TitledTable::copiedText() const
{
    // An empty index list stands for the whole table, so a table copied whole passes one and
    // ignores its selection; otherwise the current selection goes in, which may itself be empty.
    return cellsText(*m_view->model(), m_copies == Copies::Whole
                                           ? QModelIndexList()
                                           : m_view->selectionModel()->selectedIndexes());
}

void TitledTable::copy()
{
    QApplication::clipboard()->setText(copiedText());
}
