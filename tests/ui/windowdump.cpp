// SPDX-License-Identifier: MIT
// Prints everything about the window that a person, a test or assistive technology can observe
// apart from its pixels: every object in the order of its parent's children (class, object
// name, accessible name and description, tooltips, item captions and tooltips, text, enabled
// and visible state, geometry mapped to the window), the focus chain that the Tab key walks,
// and the accessible tree; once as the window opens, and again after each tab has been in front,
// when every page has been laid out. Two dumps made before and after a change to the window's code
// are equal when nothing observable moved. On a screen as large as the tests' the window opens
// where it always does:
//   cmake --build build/ci --target windowdump
//   export QT_QPA_PLATFORM=offscreen:configfile=tests/ui/screens/1280x800.json
//   QT_SCALE_FACTOR=1 build/ci/tests/ui/windowdump > dump.txt
#include "ui/app/startup.h"
#include "ui/controls/itemgroup.h"
#include "ui/controls/reportview.h"
#include "ui/window/tfrmtsfilter.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QShortcut>
#include <QTabWidget>
#include <QTest>
#include <QTextStream>

#include <cstdio>

namespace {

QTextStream out(stdout);

QString rectText(const QRect &r)
{
    return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

QString quoted(const QString &text)
{
    QString escaped = text;
    escaped.replace(u'\\', QStringLiteral("\\\\")).replace(u'\n', QStringLiteral("\\n"));
    return u'"' + escaped + u'"';
}

// The clock pane's text is the time of the dump, so its text is left out.
bool showsTheTime(const QObject *object)
{
    return object->objectName() == QLatin1String("RzClockStatus1");
}

void dumpObject(const QObject *object, const QWidget *window, int depth)
{
    const QString indent(depth * 2, u' ');
    QStringList fields{QString::fromLatin1(object->metaObject()->className()),
                       quoted(object->objectName())};
    if (const auto *widget = qobject_cast<const QWidget *>(object)) {
        fields << QStringLiteral("at ") +
                      rectText(QRect(widget->mapTo(window, QPoint(0, 0)), widget->size()));
        fields << (widget->isVisibleTo(window) ? QStringLiteral("shown")
                                               : QStringLiteral("hidden"));
        if (!widget->isEnabled())
            fields << QStringLiteral("disabled");
        fields << QStringLiteral("focus=%1").arg(int(widget->focusPolicy()));
        if (!widget->accessibleName().isEmpty())
            fields << QStringLiteral("accessibleName=") + quoted(widget->accessibleName());
        if (!widget->accessibleDescription().isEmpty())
            fields << QStringLiteral("accessibleDescription=") +
                          quoted(widget->accessibleDescription());
        if (!widget->toolTip().isEmpty())
            fields << QStringLiteral("toolTip=") + quoted(widget->toolTip());
        if (!showsTheTime(object)) {
            if (const auto *label = qobject_cast<const QLabel *>(widget))
                fields << QStringLiteral("text=") + quoted(label->text());
            if (const auto *button = qobject_cast<const QAbstractButton *>(widget))
                fields << QStringLiteral("text=") + quoted(button->text());
            if (const auto *edit = qobject_cast<const QLineEdit *>(widget))
                fields << QStringLiteral("text=") + quoted(edit->text())
                       << QStringLiteral("maxLength=%1").arg(edit->maxLength());
            if (const auto *memo = qobject_cast<const QPlainTextEdit *>(widget))
                fields << QStringLiteral("text=") + quoted(memo->toPlainText());
            if (const auto *report = qobject_cast<const ReportView *>(widget))
                fields << QStringLiteral("text=") + quoted(report->text());
        }
        if (const auto *tabs = qobject_cast<const QTabWidget *>(widget)) {
            for (int i = 0; i < tabs->count(); ++i)
                fields << QStringLiteral("tab%1=").arg(i) + quoted(tabs->tabText(i));
        }
    }
    if (const auto *action = qobject_cast<const QAction *>(object))
        fields << QStringLiteral("text=") + quoted(action->text());
    if (const auto *shortcut = qobject_cast<const QShortcut *>(object))
        fields << QStringLiteral("key=") + shortcut->key().toString(QKeySequence::PortableText);
    out << indent << fields.join(u' ') << '\n';

    if (const auto *group = qobject_cast<const ItemGroup *>(object)) {
        for (int i = 0; i < group->count(); ++i) {
            out << indent << "  item " << i << ' ' << quoted(group->itemText(i)) << " at "
                << rectText(QRect(group->mapTo(window, group->itemRect(i).topLeft()),
                                  group->itemRect(i).size()));
            if (!group->itemToolTip(i).isEmpty())
                out << " toolTip=" << quoted(group->itemToolTip(i));
            out << '\n';
        }
    }
    for (const QObject *child : object->children())
        dumpObject(child, window, depth + 1);
}

void dumpFocusChain(QWidget *window)
{
    out << "== focus chain (widgets that the Tab key stops on)\n";
    QWidget *widget = window;
    do {
        if ((widget->focusPolicy() & Qt::TabFocus) == Qt::TabFocus)
            out << "  " << widget->metaObject()->className() << ' ' << quoted(widget->objectName())
                << '\n';
        widget = widget->nextInFocusChain();
    } while (widget && widget != window);
}

void dumpAccessible(QAccessibleInterface *node, const QPoint &origin, int depth)
{
    const QString indent(depth * 2, u' ');
    const QRect rect = node->rect().translated(-origin);
    out << indent << "role=" << int(node->role())
        << " name=" << quoted(node->text(QAccessible::Name))
        << " description=" << quoted(node->text(QAccessible::Description)) << " at "
        << rectText(rect);
    const QAccessible::State state = node->state();
    for (const auto &[set, flag] :
         {std::pair{bool(state.checked), "checked"}, std::pair{bool(state.disabled), "disabled"},
          std::pair{bool(state.invisible), "invisible"},
          std::pair{bool(state.focusable), "focusable"},
          std::pair{bool(state.readOnly), "readOnly"}}) {
        if (set)
            out << ' ' << flag;
    }
    out << '\n';
    for (int i = 0; i < node->childCount(); ++i) {
        if (QAccessibleInterface *child = node->child(i))
            dumpAccessible(child, origin, depth + 1);
    }
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    const std::unique_ptr<TFrmTSFilter> window = startUp();
    window->show();
    if (!QTest::qWaitForWindowExposed(window.get())) {
        std::fprintf(stderr, "window not exposed\n");
        return 1;
    }
    out << "== window " << quoted(window->windowTitle()) << " at "
        << rectText(QRect(window->pos(), window->size())) << '\n';
    const auto dumpTrees = [&window](const char *when) {
        out << "==== " << when << '\n';
        out << "== objects\n";
        dumpObject(window.get(), window.get(), 1);
        dumpFocusChain(window.get());
        out << "== accessible tree\n";
        dumpAccessible(QAccessible::queryAccessibleInterface(window.get()),
                       window->mapToGlobal(QPoint(0, 0)), 1);
    };
    dumpTrees("as the window opens");

    auto *tabs = window->findChild<QTabWidget *>(QStringLiteral("pcFilter"));
    for (int i = tabs->count() - 1; i >= 0; --i) {
        tabs->setCurrentIndex(i);
        QApplication::processEvents();
    }
    dumpTrees("after every tab has been in front");
    return 0;
}
