#!/usr/bin/python3
# SPDX-License-Identifier: MIT
# Drives the window the way a screen reader or a GUI automation tool does, over AT-SPI.
# Run under a display and a D-Bus session, with Debian's python3-pyatspi:
#   dbus-run-session -- xvfb-run -a -s "-screen 0 1280x800x24" \
#       /usr/bin/python3 tests/ui/atspi_check.py build/dev/ui/varnok
import os
import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib


def role_name(node):
    """The role's name as libatspi 2.46 spells it: later releases call a push button a button."""
    name = node.getRoleName()
    return "push button" if name == "button" else name


def find(node, role, name, depth=0):
    """Returns the first descendant with this role name and accessible name, depth first."""
    if node is None or depth > 40:
        return None
    if role_name(node) == role and node.name == name:
        return node
    for i in range(node.childCount):
        hit = find(node.getChildAtIndex(i), role, name, depth + 1)
        if hit is not None:
            return hit
    return None


def walk(node, depth=0):
    """Every node from node down, as (role name, name, node), in the order find visits them."""
    if node is None or depth > 40:
        return
    yield role_name(node), node.name, node
    for i in range(node.childCount):
        yield from walk(node.getChildAtIndex(i), depth + 1)


def children(node, role):
    return [node.getChildAtIndex(i) for i in range(node.childCount)
            if role_name(node.getChildAtIndex(i)) == role]


def press(node):
    actions = node.queryAction()
    names = [actions.getName(i) for i in range(actions.nActions)]
    for wanted in ("Press", "press", "Toggle", "toggle", "click", "ShowMenu"):
        if wanted in names:
            actions.doAction(names.index(wanted))
            return
    raise AssertionError(f"{node.name!r} offers no press action: {names}")


def text_of(node):
    text = node.queryText()
    return text.getText(0, text.characterCount)


def wait_for(predicate, what, seconds=30.0):
    deadline = time.monotonic() + seconds
    context = GLib.MainContext.default()
    while time.monotonic() < deadline:
        value = predicate()
        if value:
            return value
        # Events such as a popup menu showing arrive through the main loop.
        while context.iteration(False):
            pass
        time.sleep(0.05)
    raise AssertionError(f"timed out waiting for {what}")


def main():
    desktop = pyatspi.Registry.getDesktop(0)  # starts the accessibility bus first
    # A popup menu is no child of the application; a screen reader learns of it when it shows.
    popups = []

    def on_showing(event):
        try:
            if event.detail1 and role_name(event.source) == "popup menu":
                popups.append(event.source)
        except GLib.GError:
            pass  # the object went away before its event was read

    pyatspi.Registry.registerEventListener(on_showing, "object:state-changed:showing")
    env = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_ACCESSIBILITY="1")
    tool = subprocess.Popen([sys.argv[1]], env=env)
    failures = []

    def check(condition, message):
        print(("ok    " if condition else "FAIL  ") + message)
        if not condition:
            failures.append(message)

    try:
        app = wait_for(lambda: next((a for a in desktop if a is not None
                                     and a.name == "Belvor二星选号工具[免费版]"), None),
                       "the application on the bus")
        frame = wait_for(lambda: find(app, "frame", "Varnok二星缩水工具（后二直选号码过滤）"),
                         "the main window")
        check(True, "main window found by its caption")
        # The window's controls are read over the bus once; each search of them would read them
        # all again, which on a busy machine takes minutes.
        controls = list(walk(frame))

        def control(role, name):
            return next((node for r, n, node in controls if r == role and n == name), None)

        # A framed panel (QAccessible::Border: the check groups and the entry rows) reaches AT-SPI
        # as a frame from Qt 6.4 (Debian 12) and as a panel from Qt 6.8 (Debian 13).
        qt = tuple(int(part) for part in app.toolkitVersion.split(".")[:2])
        framed = "frame" if qt < (6, 8) else "panel"

        tens = control(framed, "十位")
        check(tens is not None, "check group 十位 found by its row label")
        items = children(tens, "check box")
        check([i.name for i in items] == [str(d) for d in range(10)], "十位 holds items 0 to 9")
        keep = find(tens, "radio button", "保留")
        check(keep is not None and keep.getState().contains(pyatspi.STATE_CHECKED),
              "十位 holds its switch, on 保留")

        for role, name in [("text", "上期五星"), ("text", "对码和"), ("text", "对码差"),
                           ("text", "总和差（和）"), ("text", "总和差（差）"),
                           ("text", "垃圾组合A"), ("text", "垃圾组合B"), ("text", "大底A"),
                           ("text", "大底B"), ("text", "缩水结果"), ("text", "本次投注"),
                           ("push button", "缩水"), ("push button", "复制"),
                           ("push button", "处理"), (framed, "总和差"), (framed, "个位"),
                           (framed, "胆码"), (framed, "和值 分类一"), (framed, "跨度 分类二"),
                           ("page tab", "大底集合"), ("page tab", "验证")]:
            check(control(role, name) is not None, f"{role} {name!r} found")

        # Tooltips that explain the jargon reach a screen reader as descriptions, item by item.
        for role, name, words in [("check box", "假对", "对应码"), ("text", "上期五星", "五位"),
                                  ("text", "垃圾组合A", "123/45"), (framed, "和值 三分区", "不重叠")]:
            node = control(role, name)
            check(node is not None and words in node.description,
                  f"{role} {name!r} describes itself: "
                  f"{node.description if node is not None else None!r}")

        press(items[3])
        wait_for(lambda: items[3].getState().contains(pyatspi.STATE_CHECKED), "item 3 ticked")
        press(control("push button", "缩水"))
        result = control("text", "缩水结果")
        got = wait_for(lambda: text_of(result), "the result")
        check(got.strip() == "30 31 32 33 34 35 36 37 38 39", f"filter by AT-SPI gives {got!r}")
        count = text_of(control("text", "本次投注"))
        check(count == "本次投注：后二 10注", f"count line reads {count!r}")

        press(control("push button", "复制"))
        menu = wait_for(lambda: popups[-1] if popups else None, "the copy menu")
        check(menu.name == "复制", f"popup menu {menu.name!r} shows")
        items = children(menu, "menu item")
        check([c.name for c in items]
              == ["复制", "复制到大底A", "复制到大底B", "复制方案", "粘贴方案"],
              "copy menu lists its five commands")
        menu_item = items[1]
        press(menu_item)
        base_a = control("text", "大底A")
        got = wait_for(lambda: text_of(base_a), "base A filled")
        check(got == "30 31 32 33 34 35 36 37 38 39\n", f"copy to base A gives {got!r}")

        control("text", "上期五星").queryEditableText().setTextContents("1234")
        press(control("push button", "缩水"))

        def error_box():
            for i in range(app.childCount):
                window = app.getChildAtIndex(i)
                try:
                    # A closing box leaves an empty or stale entry behind for a moment.
                    if window is not None and role_name(window) in ("alert", "dialog") \
                            and window.name == "Belvor二星选号工具[免费版]":
                        return window
                except GLib.GError:
                    pass
            return None

        box = wait_for(error_box, "the error message box")
        check(find(box, "label", "'' is not a valid integer value") is not None,
              f"{role_name(box)} shows the conversion error")
        press(find(box, "push button", "确定"))
        wait_for(lambda: error_box() is None, "the message box closed")
        check(text_of(result).strip() == "30 31 32 33 34 35 36 37 38 39",
              "the result stays after the error")

        # The check tab fills its page when it first comes to the front.
        control("text", "上期五星").queryEditableText().setTextContents("")
        press(control("page tab", "验证"))
        draws = wait_for(lambda: find(frame, "text", "开奖号码"), "the check tab's draws memo")
        for role, name in [("radio button", "新号在上"), ("radio button", "新号在下"),
                           ("push button", "验证"), ("text", "验证报告")]:
            check(find(frame, role, name) is not None, f"check tab: {role} {name!r} found")
        newest = find(frame, "radio button", "新号在上")
        check(newest is not None and newest.getState().contains(pyatspi.STATE_CHECKED),
              "the draws are newest first by default")
        draws.queryEditableText().setTextContents("2026-12-16 1 2 3 3 5\n67890\n")
        press(find(frame, "push button", "验证"))
        report = find(frame, "text", "验证报告")
        got = wait_for(lambda: text_of(report), "the check's report")
        check(got.startswith("验证 2 期：中 1 期，错 1 期，命中率 50.0%"),
              f"the check by AT-SPI reports {got.splitlines()[0]!r}")

        # "走势图" opens the chart of the same draws in a window of its own, read as a table:
        # 90 then 35, oldest first, 十位 first.
        press(find(frame, "push button", "走势图"))
        chart = wait_for(lambda: next((w for w in (app.getChildAtIndex(i)
                                                   for i in range(app.childCount))
                                       if w is not None and w.name == "走势图"), None),
                         "the chart window")
        table = wait_for(lambda: find(chart, "table", "走势图"), "the chart's table")
        grid = table.queryTable()
        check(grid.nRows == 2 + 6 and grid.nColumns == 3 + 10,
              f"the chart is a table of {grid.nRows} rows and {grid.nColumns} columns")
        for row, column, name in [(1, 3 + 3, "十位 3：中"), (1, 3 + 9, "十位 9：遗漏 1"),
                                  (1, 2, "后二 35"), (2 + 2, 3 + 3, "十位 3 当前遗漏 0")]:
            cell = grid.getAccessibleAt(row, column)
            got = cell.name if cell is not None else None
            check(got == name, f"chart cell ({row}, {column}) reads {got!r}")
        header = grid.getColumnHeader(3 + 3)
        got = header.name if header is not None else None
        check(got == "十位 3", f"the chart's column header reads {got!r}")
    finally:
        tool.terminate()
        tool.wait(10)
    if failures:
        print(f"{len(failures)} check(s) failed")
        return 1
    print("all AT-SPI checks passed")
    return 0


if __name__ == "__main__":
    sys.exit(main())
