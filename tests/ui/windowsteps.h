// SPDX-License-Identifier: MIT
#pragma once

#include "ui/app/startup.h"
#include "ui/controls/checkgroup.h"
#include "ui/controls/memo.h"
#include "ui/controls/radiogroup.h"
#include "ui/controls/reportview.h"
#include "ui/window/tfrmtsfilter.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>

#include <memory>

// The window as a person uses it, for the tests of the window and of its check page: controls
// found by their object names, steps of clicks, typing and pastes, and the states a person can
// read off the controls.

template <typename T> T *control(QWidget *window, const QString &name)
{
    T *found = window->findChild<T *>(name);
    if (!found)
        qFatal("no control %s", qPrintable(name));
    return found;
}

inline std::unique_ptr<TFrmTSFilter> openWindow()
{
    std::unique_ptr<TFrmTSFilter> window = startUp();
    window->show();
    if (!QTest::qWaitForWindowExposed(window.get()))
        qFatal("window not exposed");
    return window;
}

// Brings the tab that holds `widget` to the front by clicking its tab, as a user would.
inline void bringToFront(QWidget *window, QWidget *widget)
{
    auto *tabs = control<QTabWidget>(window, QStringLiteral("pcFilter"));
    for (QWidget *w = widget; w; w = w->parentWidget()) {
        const int index = tabs->indexOf(w);
        if (index >= 0) {
            if (tabs->currentIndex() != index)
                QTest::mouseClick(tabs->tabBar(), Qt::LeftButton, {},
                                  tabs->tabBar()->tabRect(index).center());
            return;
        }
    }
}

// Clicks item `index` of a check or radio group where it is drawn.
inline void clickItem(ItemGroup *group, int index)
{
    if (index < 0 || index >= group->count())
        qFatal("no item %d in %s", index, qPrintable(group->objectName()));
    QTest::mouseClick(group, Qt::LeftButton, {}, group->itemRect(index).center());
}

// Names what has the focus: "<group> <item>" inside a check or radio group, else the control.
inline QString focusedItem()
{
    QWidget *focus = QApplication::focusWidget();
    if (!focus)
        return {};
    if (const auto *group = qobject_cast<ItemGroup *>(focus))
        return QStringLiteral("%1 %2").arg(group->objectName()).arg(group->currentIndex());
    return focus->objectName();
}

inline void typeText(QWidget *target, const QString &text)
{
    target->setFocus();
    for (const QChar ch : text) {
        // keyClicks cannot carry non-ASCII text; a key event with only its text can.
        if (ch.unicode() < 0x80)
            QTest::keyClick(target, ch.toLatin1());
        else
            QTest::sendKeyEvent(QTest::Click, target, Qt::Key_unknown, QString(ch), Qt::NoModifier);
    }
}

// Runs steps such as "click cgDecade 3", "select rgSum 1", "type edtPreHM 12345",
// "paste edtJunkB 12,34" (the whole memo text at once), "choose cbTolerance 2" and
// "press btnFilter".
inline void run(QWidget *window, const QStringList &steps)
{
    for (const QString &step : steps) {
        const QStringList words = step.split(u' ');
        const QString &verb = words.at(0);
        const QString &name = words.at(1);
        const QString rest = words.mid(2).join(u' ');
        if (verb == u"click") {
            auto *group = control<CheckGroup>(window, name);
            bringToFront(window, group);
            clickItem(group, rest.toInt());
        } else if (verb == u"select") {
            auto *group = control<RadioGroup>(window, name);
            bringToFront(window, group);
            clickItem(group, rest.toInt());
        } else if (verb == u"type") {
            auto *target = control<QWidget>(window, name);
            bringToFront(window, target);
            typeText(target, rest);
        } else if (verb == u"paste") {
            auto *memo = control<Memo>(window, name);
            bringToFront(window, memo);
            memo->setPlainText(rest);
        } else if (verb == u"choose") {
            // A closed list steps through its values with the arrow keys.
            auto *list = control<QComboBox>(window, name);
            list->setFocus();
            QTest::keyClick(list, Qt::Key_Home);
            for (int i = 0; i < rest.toInt(); ++i)
                QTest::keyClick(list, Qt::Key_Down);
        } else if (verb == u"press") {
            auto *button = control<QPushButton>(window, name);
            bringToFront(window, button);
            QTest::mouseClick(button, Qt::LeftButton);
        } else {
            qFatal("unknown step %s", qPrintable(step));
        }
    }
}

// Opens the drop-down list or the menu of `target` as a person does, the way `how` names:
// "click", "Alt+Down", "F4", "Enter" (a menu button) or "right-click" (an edit's own menu).
// Returns what opened, or null.
inline QWidget *openPopup(QWidget *target, const QString &how)
{
    if (how == u"click") {
        QTest::mouseClick(target, Qt::LeftButton);
    } else if (how == u"right-click") {
        // Through the window, which turns the press into a request for the context menu.
        QWidget *window = target->window();
        QTest::mouseClick(window->windowHandle(), Qt::RightButton, {},
                          target->mapTo(window, target->rect().center()));
    } else {
        target->setFocus();
        if (how == u"Alt+Down")
            QTest::keyClick(target, Qt::Key_Down, Qt::AltModifier);
        else if (how == u"F4")
            QTest::keyClick(target, Qt::Key_F4);
        else if (how == u"Enter")
            QTest::keyClick(target, Qt::Key_Return);
        else
            qFatal("unknown way to open %s", qPrintable(how));
    }
    QWidget *popup = QApplication::activePopupWidget();
    if (popup && !QTest::qWaitForWindowExposed(popup))
        return nullptr;
    return popup;
}

inline QString text(QWidget *window, const QString &name)
{
    QWidget *w = control<QWidget>(window, name);
    if (auto *edit = qobject_cast<QLineEdit *>(w))
        return edit->text();
    if (auto *report = qobject_cast<ReportView *>(w))
        return report->text();
    return qobject_cast<QPlainTextEdit *>(w)->toPlainText();
}

// Everything a person can change or read in the controls: check states, switch selections,
// texts, the tolerance, the count line's explanation and the tab in front, one line each.
inline QStringList controlStates(QWidget *window)
{
    QStringList states;
    for (const CheckGroup *group : window->findChildren<CheckGroup *>()) {
        QString checked;
        for (bool state : group->checkedStates())
            checked += state ? u'x' : u'.';
        states << group->objectName() + u' ' + checked;
    }
    for (const RadioGroup *group : window->findChildren<RadioGroup *>())
        states << group->objectName() + u' ' + QString::number(group->selectedIndex());
    for (const QLineEdit *edit : window->findChildren<QLineEdit *>())
        states << edit->objectName() + u' ' + edit->text() + u' ' + edit->toolTip();
    for (const QPlainTextEdit *memo : window->findChildren<QPlainTextEdit *>())
        states << memo->objectName() + u' ' + memo->toPlainText();
    for (const ReportView *report : window->findChildren<ReportView *>())
        states << report->objectName() + u' ' + report->text();
    for (const QComboBox *list : window->findChildren<QComboBox *>())
        states << list->objectName() + u' ' + list->currentText();
    states << QString::number(
        control<QTabWidget>(window, QStringLiteral("pcFilter"))->currentIndex());
    return states;
}
