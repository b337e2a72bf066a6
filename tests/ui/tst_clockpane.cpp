// SPDX-License-Identifier: MIT
// The clock pane shows the date and time as the system writes them. The players' system is a
// Chinese Windows, so the suite runs this test in that setting (VARNOK_EXPECT_LOCALE, with the
// Linux locale or the Wine prefix to match) and holds the pane to the format that setting gives,
// written out here rather than asked of the system.
#include "ui/controls/clockpane.h"

#include <QDateTime>
#include <QLocale>
#include <QSysInfo>
#include <QTest>

#ifdef Q_OS_WIN
#include <windows.h>
#endif

class TstClockPane : public QObject
{
    Q_OBJECT

private slots:
    void chineseSetting();
    void showsChineseShortFormat();
};

void TstClockPane::chineseSetting()
{
    if (qEnvironmentVariable("VARNOK_EXPECT_LOCALE") != QLatin1String("zh_CN"))
        QSKIP("run in the Chinese setting only (VARNOK_EXPECT_LOCALE=zh_CN)");
    QCOMPARE(QLocale::system().name(), QStringLiteral("zh_CN"));
#ifdef Q_OS_WIN
    // A Chinese Windows: GBK as the ANSI and the console code page.
    QCOMPARE(GetACP(), 936u);
    QCOMPARE(GetOEMCP(), 936u);
    QCOMPARE(GetUserDefaultLCID(), static_cast<LCID>(0x0804));
#endif
}

void TstClockPane::showsChineseShortFormat()
{
    // A Chinese Windows writes the short date as 2026/12/6 and the short time as 9:05; Qt's
    // own Chinese data, which Linux uses, pads the hour: 09:05.
    const bool windows = QSysInfo::productType() == QLatin1String("windows");
    const QString format =
        windows ? QStringLiteral("yyyy/M/d H:mm") : QStringLiteral("yyyy/M/d HH:mm");
    if (qEnvironmentVariable("VARNOK_EXPECT_LOCALE") != QLatin1String("zh_CN"))
        QSKIP("run in the Chinese setting only (VARNOK_EXPECT_LOCALE=zh_CN)");

    // The minute may turn between reading the clock and making the pane.
    const QDateTime before = QDateTime::currentDateTime();
    ClockPane pane;
    const QDateTime after = QDateTime::currentDateTime();
    const QString shown = pane.text();
    const QString expected = after.toString(format);
    const QString message = QStringLiteral("shown \"%1\", expected \"%2\"").arg(shown, expected);
    QVERIFY2(shown == before.toString(format) || shown == expected, qPrintable(message));
}

QTEST_MAIN(TstClockPane)
#include "tst_clockpane.moc"
