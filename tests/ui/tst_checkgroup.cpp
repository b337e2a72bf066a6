// SPDX-License-Identifier: MIT
// The check group's change signal: once per real change, by click or by code, never for a no-op;
// and the marks of check and radio items as they are drawn.
#include "ui/controls/checkgroup.h"
#include "ui/controls/radiogroup.h"

#include <QTest>

class TstCheckGroup : public QObject
{
    Q_OBJECT

private slots:
    void changes_data();
    void changes();
    void marksShowState();
};

void TstCheckGroup::changes_data()
{
    QTest::addColumn<QStringList>("steps"); // "click i" or "set i on|off"
    QTest::addColumn<QStringList>("raised");
    QTest::addColumn<QList<bool>>("states");
    QTest::newRow("click ticks and signals")
        << QStringList{"click 2"} << QStringList{"2 on"} << QList<bool>{false, false, true};
    QTest::newRow("second click unticks")
        << QStringList{"click 2", "click 2"} << QStringList{"2 on", "2 off"}
        << QList<bool>{false, false, false};
    QTest::newRow("code sets and signals")
        << QStringList{"set 0 on", "set 1 on", "set 0 off"} << QStringList{"0 on", "1 on", "0 off"}
        << QList<bool>{false, true, false};
    QTest::newRow("setting the state it has is silent")
        << QStringList{"set 0 off", "set 1 on", "set 1 on", "click 1", "set 1 off"}
        << QStringList{"1 on", "1 off"} << QList<bool>{false, false, false};
    QTest::newRow("an index past the items does nothing")
        << QStringList{"set 3 on", "set -1 on"} << QStringList{}
        << QList<bool>{false, false, false};
}

void TstCheckGroup::changes()
{
    QFETCH(QStringList, steps);
    QFETCH(QStringList, raised);
    QFETCH(QList<bool>, states);

    CheckGroup group(QStringLiteral("大中小"), {"大数", "中数", "小数"}, 4);
    group.show();
    QVERIFY(QTest::qWaitForWindowExposed(&group));
    QStringList seen;
    connect(&group, &CheckGroup::itemStateChanged, this, [&seen](int index, bool checked) {
        seen << QStringLiteral("%1 %2").arg(index).arg(checked ? "on" : "off");
    });
    for (const QString &step : steps) {
        const QStringList words = step.split(u' ');
        if (words.at(0) == u"click")
            QTest::mouseClick(&group, Qt::LeftButton, {},
                              group.itemRect(words.at(1).toInt()).center());
        else
            group.setChecked(words.at(1).toInt(), words.at(2) == u"on");
    }
    QCOMPARE(seen, raised);
    QCOMPARE(group.checkedStates(), states);
    QCOMPARE(group.count(), 3);
    QCOMPARE(group.label(), QStringLiteral("大中小"));
}

// Each item's mark shows its own state: a chosen and an unchosen radio item look different, and
// swap when the choice moves; the same for check items.
void TstCheckGroup::marksShowState()
{
    RadioGroup radio({QStringLiteral("保留"), QStringLiteral("排除")}, 2);
    CheckGroup check(QStringLiteral("大中小"), {"大数", "中数", "小数"}, 4);
    for (QWidget *group : {static_cast<QWidget *>(&radio), static_cast<QWidget *>(&check)}) {
        group->resize(group->sizeHint());
        group->show();
        QVERIFY(QTest::qWaitForWindowExposed(group));
    }
    check.setChecked(0, true);
    const auto mark = [](ItemGroup &group, int index) {
        const QRect item = group.itemRect(index);
        return group.grab(QRect(item.left(), item.top(), 12, item.height())).toImage();
    };
    QVERIFY(mark(radio, 0) != mark(radio, 1));
    QVERIFY(mark(check, 0) != mark(check, 1));
    const QImage chosen = mark(radio, 0);
    const QImage unchosen = mark(radio, 1);
    radio.select(1);
    QCOMPARE(mark(radio, 1), chosen);
    QCOMPARE(mark(radio, 0), unchosen);
}

QTEST_MAIN(TstCheckGroup)
#include "tst_checkgroup.moc"
