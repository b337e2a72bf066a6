// SPDX-License-Identifier: MIT
// The start-up as main() runs it, with its second thread: the font configuration read there,
// the memory for the widgets and the first picture readied meanwhile, and the first paint the
// window's own picture, untouched by the thread's work.
#include "ui/app/startup.h"
#include "ui/controls/clockpane.h"
#include "ui/platform/startupthread.h"
#include "ui/window/tfrmtsfilter.h"

#include <QApplication>
#include <QBackingStore>
#include <QPainter>
#include <QTest>
#include <QTimer>

namespace {

// Copies what the window's backing store holds right after its first paint, before anything
// else is drawn into it.
class FirstPaintCopy : public QObject
{
public:
    explicit FirstPaintCopy(QWidget *window)
        : QObject(window)
        , m_window(window)
    {
        window->installEventFilter(this);
    }

    QImage image;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && !m_seen) {
            m_seen = true;
            QTimer::singleShot(0, this, [this] {
                QPaintDevice *device = m_window->backingStore()->paintDevice();
                if (device->devType() == QInternal::Image)
                    image = static_cast<QImage *>(device)->copy();
            });
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QWidget *m_window;
    bool m_seen = false;
};

// The clock pane shows the time to the second and may tick between two pictures.
QImage withoutClock(QImage image, const TFrmTSFilter &window)
{
    QPainter painter(&image);
    for (const ClockPane *clock : window.findChildren<ClockPane *>())
        painter.fillRect(QRect(clock->mapTo(&window, QPoint(0, 0)), clock->size()), Qt::black);
    return image;
}

} // namespace

class TstStartUpThread : public QObject
{
    Q_OBJECT

private slots:
    void firstPaintIsTheWindowsPicture();
};

void TstStartUpThread::firstPaintIsTheWindowsPicture()
{
#ifndef Q_OS_UNIX
    QSKIP("the start-up has a second thread only where fontconfig configures the fonts");
#endif
    const std::unique_ptr<TFrmTSFilter> window = startUp();
    auto *copy = new FirstPaintCopy(window.get());
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    QTRY_VERIFY(!copy->image.isNull());

    // The same window drawn again, into memory of its own.
    const QImage again = window->grab().toImage().convertToFormat(copy->image.format());
    QCOMPARE(copy->image.size(), again.size());
    QVERIFY(withoutClock(copy->image, *window) == withoutClock(again, *window));
}

int main(int argc, char *argv[])
{
    startStartUpThread();
    QApplication app(argc, argv);
    TstStartUpThread test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_startupthread.moc"
