// SPDX-License-Identifier: MIT
#include "ui/controls/itemgroupaccessible.h"

#include "ui/controls/itemgroup.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QPointer>

// One item as assistive technology sees it: a check box or radio button inside its group.
class ItemAccessible : public QAccessibleInterface, public QAccessibleActionInterface
{
public:
    // Keeps just the group and an index: name, state and place are read from the group on each
    // call, so an item change needs no update here.
    ItemAccessible(ItemGroup *group, int index)
        : m_group(group)
        , m_index(index)
    {}

    // The interface can outlive its group. The guarded pointer then reads as null, and the methods
    // that read the item test this first and answer with something empty.
    bool isValid() const override { return m_group && m_index < m_group->count(); }
    // An item has no QObject of its own. ItemGroupAccessible::indexOfChild relies on this null to
    // tell items from child widgets.
    QObject *object() const override { return nullptr; }
    QWindow *window() const override
    {
        return m_group ? m_group->window()->windowHandle() : nullptr;
    }
    QAccessibleInterface *parent() const override
    {
        return QAccessible::queryAccessibleInterface(m_group.data());
    }
    QAccessibleInterface *child(int) const override { return nullptr; }
    QAccessibleInterface *childAt(int, int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }
    QAccessibleInterface *focusChild() const override { return nullptr; }

    QString text(QAccessible::Text t) const override
    {
        if (!isValid())
            return {};
        switch (t) {
        case QAccessible::Name:
            return m_group->itemText(m_index);
        case QAccessible::Description:
            return m_group->itemToolTip(m_index);
        default:
            return {};
        }
    }
    void setText(QAccessible::Text, const QString &) override {}

    QRect rect() const override
    {
        if (!isValid())
            return {};
        // itemRect is in the group's coordinates, while assistive technology expects screen
        // coordinates, so the corner is mapped and the size kept.
        const QRect local = m_group->itemRect(m_index);
        return {m_group->mapToGlobal(local.topLeft()), local.size()};
    }
    QAccessible::Role role() const override
    {
        return m_group && m_group->m_mark == ItemGroup::Mark::Radio ? QAccessible::RadioButton
                                                                    : QAccessible::CheckBox;
    }
    QAccessible::State state() const override
    {
        QAccessible::State s;
        if (!isValid())
            return s;
        s.focusable = true;
        s.checkable = true;
        s.checked = m_group->isOn(m_index);
        // The group keeps a current item also while the focus is elsewhere, so both conditions are
        // needed: without hasFocus() each group in a window would report a focused item.
        s.focused = m_group->hasFocus() && m_group->currentIndex() == m_index;
        s.disabled = !m_group->isEnabled();
        s.invisible = !m_group->isVisible();
        return s;
    }

    void *interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::ActionInterface)
            return static_cast<QAccessibleActionInterface *>(this);
        return nullptr;
    }
    QStringList actionNames() const override { return {mainAction(), setFocusAction()}; }
    void doAction(const QString &name) override
    {
        if (!isValid() || !m_group->isEnabled())
            return;
        if (name == mainAction()) {
            // Makes the item current, then leaves the effect to the subclass's activate, the same
            // hook that a click or Space uses.
            m_group->setCurrentIndex(m_index);
            m_group->activate(m_index);
        } else if (name == setFocusAction()) {
            // The keyboard focus belongs to the group widget, so an item gets it in two parts: the
            // group takes the focus and the item becomes its current one.
            m_group->setFocus(Qt::OtherFocusReason);
            m_group->setCurrentIndex(m_index);
        }
    }
    QStringList keyBindingsForAction(const QString &) const override { return {}; }

private:
    QString mainAction() const
    {
        // The action offered follows the role: a radio button is pressed, a check box toggled.
        // doAction compares against the same name, so the two can't drift apart.
        return role() == QAccessible::RadioButton ? pressAction() : toggleAction();
    }

    QPointer<ItemGroup> m_group;
    int m_index;
};

// The group: a frame (check groups) or a grouping (radio groups) whose children are its items,
// then any child widget such as the keep/exclude switch in a check group's corner.
class ItemGroupAccessible : public QAccessibleWidget
{
public:
    // Every slot starts as id 0, meaning that no interface was made for that item yet. The size of
    // this vector also fixes the item count for the life of the interface.
    explicit ItemGroupAccessible(ItemGroup *group)
        : QAccessibleWidget(group, group->m_mark == ItemGroup::Mark::Check ? QAccessible::Border
                                                                           : QAccessible::Grouping)
        , m_items(static_cast<std::size_t>(group->count()), 0)
    {}
    // Registered item interfaces belong to Qt's accessibility cache, which knows them by id alone,
    // so they are deleted here with the group. Id 0 marks an item that nobody asked about.
    ~ItemGroupAccessible() override
    {
        for (const QAccessible::Id id : m_items) {
            if (id)
                QAccessible::deleteAccessibleInterface(id);
        }
    }

    QString text(QAccessible::Text t) const override
    {
        // A group is known by its row label unless it was given a name of its own.
        if (t == QAccessible::Name && widget()->accessibleName().isEmpty())
            return group()->label();
        return QAccessibleWidget::text(t);
    }

    // Items come first and child widgets follow. With 4 items and one child widget, indexes 0 to 3
    // are items and index 4 is the base class's child 0; child() and indexOfChild() keep to the
    // same order.
    int childCount() const override { return itemCount() + QAccessibleWidget::childCount(); }
    QAccessibleInterface *child(int index) const override
    {
        if (index < 0)
            return nullptr;
        if (index < itemCount())
            return item(index);
        return QAccessibleWidget::child(index - itemCount());
    }
    int indexOfChild(const QAccessibleInterface *child) const override
    {
        if (!child)
            return -1;
        if (!child->object()) {
            const QAccessible::Id id =
                QAccessible::uniqueId(const_cast<QAccessibleInterface *>(child));
            // item() stores the id it got at registration, so comparing ids finds the slot. An
            // item of another group matches none and gives -1.
            for (std::size_t i = 0; i < m_items.size(); ++i) {
                if (m_items[i] == id)
                    return static_cast<int>(i);
            }
            return -1;
        }
        const int widgetIndex = QAccessibleWidget::indexOfChild(child);
        return widgetIndex < 0 ? -1 : itemCount() + widgetIndex;
    }
    QAccessibleInterface *childAt(int x, int y) const override
    {
        // itemAt takes the group's own coordinates. A point on no item gives -1 and is left to the
        // base class, which looks among the child widgets.
        const int index = group()->itemAt(group()->mapFromGlobal(QPoint(x, y)));
        return index >= 0 ? item(index) : QAccessibleWidget::childAt(x, y);
    }
    QAccessibleInterface *focusChild() const override
    {
        // With the focus on the group itself, the focused child is its current item; the focus on
        // a child widget is left to the base class.
        if (group()->hasFocus() && group()->count() > 0)
            return item(group()->currentIndex());
        return QAccessibleWidget::focusChild();
    }

    QAccessibleInterface *item(int index) const
    {
        if (index < 0 || index >= itemCount())
            return nullptr;
        // Taken by reference, so that the new id is stored in its slot. Later calls then return
        // the same interface instead of registering another one for the same item.
        QAccessible::Id &id = m_items[static_cast<std::size_t>(index)];
        if (!id)
            id = QAccessible::registerAccessibleInterface(new ItemAccessible(group(), index));
        return QAccessible::accessibleInterface(id);
    }

private:
    ItemGroup *group() const { return static_cast<ItemGroup *>(widget()); }
    int itemCount() const { return static_cast<int>(m_items.size()); }

    // Mutable because the const query item() fills it on demand.
    mutable std::vector<QAccessible::Id> m_items;
};

namespace {

QAccessibleInterface *itemGroupAccessible(const QString &, QObject *object)
{
    // The cast also accepts classes derived from ItemGroup, such as RadioGroup. Null for other
    // objects lets Qt go on to its other factories.
    if (auto *group = qobject_cast<ItemGroup *>(object))
        return new ItemGroupAccessible(group);
    return nullptr;
}

} // namespace

void installItemGroupAccessibility()
{
    // A static local is initialised once, so further calls do not install the factory again.
    static const bool factoryInstalled = [] {
        QAccessible::installFactory(itemGroupAccessible);
        return true;
    }();
    Q_UNUSED(factoryInstalled);
}

// The item's interface, created only while assistive technology listens.
QAccessibleInterface *accessibleItem(ItemGroup *group, int index)
{
    if (!QAccessible::isActive())
        return nullptr;
    // The cast holds only when installItemGroupAccessibility has run before the group's interface
    // is first made; without that factory Qt supplies a general widget interface of another type.
    auto *groupInterface =
        static_cast<ItemGroupAccessible *>(QAccessible::queryAccessibleInterface(group));
    return groupInterface ? groupInterface->item(index) : nullptr;
}
