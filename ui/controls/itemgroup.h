// SPDX-License-Identifier: MIT
#pragma once

#include <QStringList>
#include <QWidget>

class QStyleOptionButton;

#include <memory>
#include <vector>

/// Items with a check or radio mark, laid out row by row in a fixed number of columns, with an
/// optional navy row label at the left (above the items when there is one column). The group
/// draws its items itself, so a tab of many groups costs one widget per group, and tells
/// assistive technology about each item as a child of its own (role, name, state, the toggle or
/// press action, focus).
///
/// The group is one stop of the Tab key. The item with the focus mark is the current item: the
/// arrow keys move it, left and right by one item, up and down by one row, and Space acts on
/// it. A click acts on the item under the mouse and makes it current.
class ItemGroup : public QWidget
{
    Q_OBJECT

public:
    enum class Mark { Check, Radio };

    /// Where the items of a label-left group stand.
    struct Grid
    {
        int labelWidth = 0; ///< from the group's left edge to its first column
        int pitch = 0;      ///< from one column to the next
    };

    /// Puts label-left groups stacked on one tab on one grid, the widest label column and the
    /// widest pitch of them all, so that their items line up in columns. The grid is worked
    /// out when one of the groups is first measured, not before.
    static void lineUp(const std::vector<ItemGroup *> &groups);

    /// Returns the number of items.
    int count() const;
    /// Returns the caption of item `index`, or an empty string.
    QString itemText(int index) const;
    /// Returns the row label.
    QString label() const;
    /// Returns the item that has the focus mark while the group has the focus.
    int currentIndex() const { return m_current; }
    /// Returns the area of item `index` (its mark and caption) that takes clicks.
    QRect itemRect(int index) const;
    /// Returns the item whose area holds `pos`, or -1.
    int itemAt(const QPoint &pos) const;

    /// Returns the grid this group takes: its own, or the one it shares with its tab.
    Grid grid() const;

    /// Keeps the row label column (of a group whose label is at the left) at least as wide as
    /// `sample` written as a label, so that short labels spaced out to one width line up.
    void setLabelColumnSample(const QString &sample);

    /// Gives item `index` a tooltip of its own, also its accessible description.
    void setItemToolTip(int index, const QString &text);
    /// Returns item `index`'s own tooltip.
    QString itemToolTip(int index) const;

    /// Returns the height the group needs, without measuring any text.
    int naturalHeight() const;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

signals:
    /// Raised at once for every real change of an item, by the user or by code.
    void itemStateChanged(int index, bool on);

protected:
    ItemGroup(Mark mark, const QString &label, const QStringList &items, int columns,
              QWidget *parent);

    bool isOn(int index) const;
    /// Sets item `index` on or off; raises itemStateChanged only when its state changes.
    void setOn(int index, bool on);
    /// What a click or Space does to item `index`: a check item toggles, a radio item is chosen.
    virtual void activate(int index) = 0;
    /// Room kept at the right of the first row for a widget in the corner.
    virtual int cornerWidth() const { return 0; }
    /// Whether the group draws a sunken frame round itself.
    void setFramed(bool framed);
    /// The inner margins of the group (the frame included).
    QMargins margins() const;
    /// Moves the focus mark to item `index`.
    void setCurrentIndex(int index);

    bool event(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    friend class ItemGroupAccessible;
    friend class ItemAccessible;

    struct Item
    {
        QString text;
        QString toolTip;
        bool on = false;
    };
    struct SharedGrid;

    bool labelAbove() const;
    int rowHeight() const;
    int markSize() const;
    int markSpacing() const;
    int firstItemTop() const;
    int itemsLeft() const;
    Grid ownGrid() const;
    int textWidth(int index) const;
    int labelTextWidth() const;
    QRect textRect(int index) const;
    QPixmap markPicture(QStyleOptionButton &option, int size) const;
    void measure() const;
    void notifyFocus();

    Mark m_mark;
    QString m_label;
    QString m_labelSample;
    std::vector<Item> m_items;
    int m_columns = 1;
    std::shared_ptr<SharedGrid> m_sharedGrid;
    // Text widths, measured when first needed: most groups sit on tabs that are not in front at
    // start, and shaping their captions would only slow the start down.
    mutable bool m_measured = false;
    mutable std::vector<int> m_textWidths;
    mutable int m_labelTextWidth = 0;
    mutable int m_labelSampleWidth = 0;
    bool m_framed = false;
    int m_current = 0;
    int m_hovered = -1;
    int m_pressed = -1;
};
