// SPDX-License-Identifier: MIT
#pragma once

#include "ui/app/startup.h"
#include "ui/window/tfrmtsfilter.h"

#include <QApplication>
#include <QTabWidget>
#include <QTest>

#include <memory>

// The tool's window as start-up builds it, shown and exposed, for the in-process measurements.
// Construct it after the QApplication; call useOffscreenByDefault() before that.
class ShownWindow
{
public:
    /// Chooses the offscreen platform unless QT_QPA_PLATFORM names another.
    static void useOffscreenByDefault()
    {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
    }

    ShownWindow()
        : m_window(startUp())
    {
        m_window->show();
        if (!QTest::qWaitForWindowExposed(m_window.get()))
            qFatal("window not exposed");
    }

    /// Returns the control with this object name; a missing one ends the measurement.
    template <typename T> T *control(const char *name) const
    {
        T *found = m_window->findChild<T *>(QLatin1String(name));
        if (!found)
            qFatal("no control %s", name);
        return found;
    }

    /// Returns the window's first child of type T, a window it owns among them, or null.
    template <typename T> T *child() const { return m_window->findChild<T *>(); }

    /// Brings the tab that holds `widget` to the front, as a user would before using it.
    void bringToFront(QWidget *widget) const
    {
        auto *tabs = control<QTabWidget>("pcFilter");
        for (QWidget *w = widget; w; w = w->parentWidget()) {
            if (tabs->indexOf(w) >= 0) {
                tabs->setCurrentWidget(w);
                break;
            }
        }
        QApplication::processEvents();
    }

private:
    std::unique_ptr<TFrmTSFilter> m_window;
};
