// SPDX-License-Identifier: MIT
#pragma once

// How an item group appears to assistive technology: the group as a frame (check groups) or a
// grouping (radio groups) whose children are its items, each item a check box or radio button
// with its name, description, state and toggle or press action.

class ItemGroup;
class QAccessibleInterface;

/// Makes assistive technology see item groups and their items; the first call does it.
void installItemGroupAccessibility();

/// Returns the interface of item `index` of `group` while assistive technology listens, or
/// nullptr.
QAccessibleInterface *accessibleItem(ItemGroup *group, int index);
