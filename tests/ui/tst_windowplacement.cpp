// SPDX-License-Identifier: MIT
// Where the window opens: at its usual place when the whole frame fits in the screen's available
// area, else moved just enough to fit, and never with its title bar out of reach.
#include "ui/app/startup.h"
#include "ui/platform/windowplacement.h"
#include "ui/window/tfrmtsfilter.h"

#include <QScreen>
#include <QTest>

// Checks the placement calculation against a table of frame and screen sizes, then starts the real
// window and compares its position with what the same calculation gives for its actual frame and
// screen. Qt Test calls the data method first and the test method once for each row. The usual
// place 283,145 is written out in the data and in both tests, so all three must change together.
class TstWindowPlacement : public QObject
{
    Q_OBJECT

private slots:
    void fitFrame_data();
    void fitFrame();
    void opensOnScreen();
};

void TstWindowPlacement::fitFrame_data()
{
    QTest::addColumn<QSize>("frame");
    QTest::addColumn<QRect>("available");
    QTest::addColumn<QPoint>("expected");

    const QPoint usual(283, 145);
    const QSize frame(822, 515); // the window with a Windows 10 frame at scale 1
    QTest::newRow("fits where it always opens") << frame << QRect(0, 0, 1280, 760) << usual;
    QTest::newRow("fits exactly, right and bottom edges on the area's")
        << frame << QRect(0, 0, 283 + 822, 145 + 515) << usual;
    // The frame would end at 283 + 822 = 1105, 81 past the width of 1024, so x drops by 81 to 202.
    QTest::newRow("1024 x 768: pulled left by the overhang")
        << frame << QRect(0, 0, 1024, 728) << QPoint(1024 - 822, 145);
    QTest::newRow("taskbar at the bottom: pulled up above it")
        << frame << QRect(0, 0, 1093, 574) << QPoint(1093 - 822, 574 - 515);
    QTest::newRow("panel at the top, screen tall enough: stays")
        << frame << QRect(0, 27, 1280, 773) << usual;
    QTest::newRow("panel on the left wider than the margin: pushed right")
        << frame << QRect(300, 0, 980, 800) << QPoint(300, 145);
    QTest::newRow("screen right of another: moved onto it")
        << frame << QRect(1920, 0, 1280, 1024) << QPoint(1920, 145);
    // Pulling left by the overhang would give 800 - 822 = -22; the left edge takes precedence, so
    // x is 0.
    QTest::newRow("narrower than the frame: left edge on the area's")
        << frame << QRect(0, 0, 800, 760) << QPoint(0, 145);
    QTest::newRow("lower than the frame: top edge on the area's")
        << frame << QRect(0, 30, 1280, 400) << QPoint(283, 30);
    QTest::newRow("smaller both ways: top-left corner on the area's")
        << frame << QRect(10, 20, 640, 480) << QPoint(10, 20);
}

void TstWindowPlacement::fitFrame()
{
    QFETCH(QSize, frame);
    QFETCH(QRect, available);
    QFETCH(QPoint, expected);
    // The leading :: picks the free function; inside this class the plain name finds the test
    // slot, which takes no arguments.
    QCOMPARE(::fitFrame(QPoint(283, 145), frame, available), expected);
}

// The real window on whatever screen the run gives it (CTest runs this on several).
void TstWindowPlacement::opensOnScreen()
{
    const std::unique_ptr<TFrmTSFilter> window = startUp();
    window->show();
    // The window system may add the frame only when it shows the window, so the geometry is read
    // after this wait.
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));

    const QRect frame = window->frameGeometry();
    const QScreen *screen = window->screen();
    const QRect available = screen->availableGeometry();
    qInfo("screen %dx%d at scale %.2f, available %d,%d %dx%d: frame at %d,%d, %dx%d",
          screen->geometry().width(), screen->geometry().height(), screen->devicePixelRatio(),
          available.x(), available.y(), available.width(), available.height(), frame.x(), frame.y(),
          frame.width(), frame.height());

    QCOMPARE(frame.topLeft(), ::fitFrame(QPoint(283, 145), frame.size(), available));
    // An area smaller than the frame can't contain it, so then only the top-left corner must lie
    // inside.
    if (frame.width() <= available.width() && frame.height() <= available.height())
        QVERIFY(available.contains(frame));
    else
        QVERIFY(available.contains(frame.topLeft()));
}

QTEST_MAIN(TstWindowPlacement)
#include "tst_windowplacement.moc"
