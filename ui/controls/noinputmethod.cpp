// SPDX-License-Identifier: MIT
#include "ui/controls/noinputmethod.h"

#include <QEvent>
#include <QInputMethodQueryEvent>
#include <QWidget>

namespace {

// Keeps input-method text out of the widget it is installed on: the filter answers Qt's question
// whether input is enabled with no, and swallows composed text before the widget's own handler
// runs. refuseInputMethod pairs it with clearing the widget's attribute.
class InputMethodRefusal : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        switch (event->type()) {
        case QEvent::InputMethodQuery: {
            auto *query = static_cast<QInputMethodQueryEvent *>(event);
            // The queries are a bit mask; one that does not ask for ImEnabled goes on to the
            // widget.
            if (query->queries() & Qt::ImEnabled) {
                query->setValue(Qt::ImEnabled, false);
                query->accept();
                return true;
            }
            break;
        }
        case QEvent::InputMethod:
            event->accept();
            return true;
        default:
            break;
        }
        return QObject::eventFilter(watched, event);
    }
};

} // namespace

void refuseInputMethod(QWidget *box)
{
    box->setAttribute(Qt::WA_InputMethodEnabled, false);
    // The box is the filter's parent, so the filter is deleted with it.
    box->installEventFilter(new InputMethodRefusal(box));
}
