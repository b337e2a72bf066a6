// SPDX-License-Identifier: MIT
#pragma once

#include <QWidget>

class QAbstractItemModel;
class QLabel;
class QPushButton;
class QTableView;

/// A table of a history window (杀号规律, 倍投计划) under its title, with "复制" at the title's
/// right: the button and Ctrl+C in the table put its cells on the clipboard as tab-separated
/// text for a spreadsheet, the column headers first; the selected cells, or every cell when
/// none is selected or the table is always copied whole.
class TitledTable : public QWidget
{
    Q_OBJECT

public:
    /// What copying takes.
    enum class Copies {
        Selection, ///< the selected cells, every cell when none is
        Whole,     ///< every cell
    };

    /// The names a person, a test or assistive technology finds the parts by.
    struct Names
    {
        QString title;       ///< the title's object name, empty for none
        QString table;       ///< the table's object name
        QString accessible;  ///< what assistive technology calls the table
        QString copy;        ///< the button's object name
        QString copyToolTip; ///< what the button's tooltip says it copies
    };

    /// Makes the title (showing `title`), the button and the table of `model`, in that order.
    TitledTable(const QString &title, const Names &names, QAbstractItemModel *model, Copies copies,
                QWidget *parent = nullptr);

    QLabel *title() const { return m_title; }
    QTableView *view() const { return m_view; }
    QPushButton *copyButton() const { return m_copy; }
    /// Returns what copying puts on the clipboard now.
    QString copiedText() const;

public slots:
    /// Puts the cells on the clipboard ("复制", Ctrl+C).
    void copy();

private:
    QLabel *m_title;
    QPushButton *m_copy;
    QTableView *m_view;
    Copies m_copies;
};
