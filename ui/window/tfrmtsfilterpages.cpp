// SPDX-License-Identifier: MIT
// The construction of the window's ten pages, its result panel and its status bar, by hand and
// from the tables in windowtables.h. Every control gets its object name and goes into the
// window's name map as it is made; the order of construction is the order of the Tab key and of
// the accessible tree.
#include "ui/window/tfrmtsfilter.h"

#include "engine/groupitems.h"
#include "ui/controls/checkgroup.h"
#include "ui/controls/clockpane.h"
#include "ui/controls/memo.h"
#include "ui/controls/menubutton.h"
#include "ui/controls/noinputmethod.h"
#include "ui/controls/radiogroup.h"
#include "ui/controls/rowlabel.h"
#include "ui/controls/statusbar.h"
#include "ui/controls/tooltipbackground.h"
#include "ui/history/checkpage.h"
#include "ui/pages/pagecontrols.h"
#include "ui/pages/pagegeometry.h"
#include "ui/platform/windowfont.h"
#include "ui/tables/windowtables.h"

#include <QAction>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QTabWidget>
#include <QVBoxLayout>

#include <limits>

using pagegeometry::contentLeft;
using pagegeometry::contentWidth;
using pagegeometry::groupGap;

namespace {

// Gives a widget its natural height at a fixed place and width; returns the y below it.
int place(QWidget *widget, int x, int y, int width)
{
    const auto *group = qobject_cast<const ItemGroup *>(widget);
    widget->setGeometry(x, y, width, group ? group->naturalHeight() : widget->sizeHint().height());
    return y + widget->height();
}

// The top of whatever stacks under `widget`.
int below(const QWidget *widget)
{
    return widget->geometry().bottom() + 1 + groupGap;
}

} // namespace

void TFrmTSFilter::addControl(QObject *control)
{
    Q_ASSERT_X(!m_controls.contains(control->objectName()), "addControl",
               qPrintable(control->objectName()));
    m_controls.insert(control->objectName(), control);
}

QLabel *TFrmTSFilter::addLabel(QWidget *parent, const QString &name, const QString &text,
                               const QRect &geometry)
{
    return pagecontrols::label(parent, name, text, geometry);
}

QLineEdit *TFrmTSFilter::addEdit(QWidget *parent, const QString &name,
                                 const QString &accessibleName, int maxLength)
{
    auto *edit = new QLineEdit(parent);
    edit->setObjectName(name);
    edit->setAccessibleName(accessibleName);
    // 0: no limit, where Qt's own default would cut at 32,767 characters.
    edit->setMaxLength(maxLength > 0 ? maxLength : std::numeric_limits<int>::max());
    addControl(edit);
    return edit;
}

Memo *TFrmTSFilter::addMemo(QWidget *parent, const QString &name, const QString &accessibleName)
{
    Memo *memo = pagecontrols::memo(parent, name, accessibleName);
    addControl(memo);
    return memo;
}

QFrame *TFrmTSFilter::addPage(const QString &caption, const QString &pageName,
                              const QString &panelName)
{
    QWidget *page = newPage(caption, pageName);
    auto *panel = new QFrame(page);
    panel->setObjectName(panelName);
    placePage(page, panel);
    return panel;
}

// A page of the page control, yet to be filled and placed.
QWidget *TFrmTSFilter::newPage(const QString &caption, const QString &pageName)
{
    auto *page = new QWidget;
    page->setObjectName(pageName);
    page->setAccessibleName(caption);
    // The page in the window's button face, not in the lighter colour that some styles give a
    // tab's pane.
    page->setAutoFillBackground(true);
    auto *layout = new QVBoxLayout(page);
    layout->setContentsMargins(0, 0, 0, 0);
    return page;
}

// Fills the page with `panel`, made as the page's child, and adds it under its caption.
void TFrmTSFilter::placePage(QWidget *page, QWidget *panel)
{
    page->layout()->addWidget(panel);
    control<QTabWidget>("pcFilter")->addTab(page, page->accessibleName());
}

QPushButton *TFrmTSFilter::addButton(QWidget *parent, const QString &name, const QString &caption,
                                     const QRect &geometry)
{
    QPushButton *button = pagecontrols::button(parent, name, caption, geometry);
    addControl(button);
    return button;
}

QFrame *TFrmTSFilter::addBottomStrip(QFrame *panel, const QString &prefix)
{
    return pagecontrols::commandStrip(panel, prefix);
}

// The strip of a condition tab: "全清", and "全选", which has a command on the value tabs only.
void TFrmTSFilter::addClearAndSelectAll(QFrame *panel, const QString &prefix, bool selectAllEnabled)
{
    QFrame *strip = addBottomStrip(panel, prefix);
    addButton(strip, QStringLiteral("btn%1Clear").arg(prefix), QStringLiteral("全清"),
              QRect(10, 10, 75, 25));
    addButton(strip, QStringLiteral("btn%1All").arg(prefix), QStringLiteral("全选"),
              QRect(95, 10, 75, 25))
        ->setEnabled(selectAllEnabled);
}

RadioGroup *TFrmTSFilter::addKeepExcludeSwitch(QWidget *parent, const QString &name)
{
    auto *keepSwitch = new RadioGroup(tables::keepExcludeCaptions(), 2, parent);
    keepSwitch->setObjectName(name);
    keepSwitch->setAccessibleName(QStringLiteral("保留/排除"));
    addControl(keepSwitch);
    return keepSwitch;
}

// A check group at its natural height for the given place and width.
CheckGroup *TFrmTSFilter::addCheckGroup(QWidget *parent, const QString &name, const QString &label,
                                        const QStringList &items, int columns,
                                        const QRect &geometry)
{
    auto *group = new CheckGroup(label, items, columns, parent);
    group->setObjectName(name);
    group->setLabelColumnSample(tables::spacedLabelSample());
    addControl(group);
    place(group, geometry.x(), geometry.y(), geometry.width());
    return group;
}

// The check group of a condition with its keep/exclude switch in the top right corner.
CheckGroup *TFrmTSFilter::addConditionGroup(QWidget *parent, engine::Group condition,
                                            const QString &label, const QStringList &items,
                                            int columns, const QRect &geometry)
{
    auto *group = new CheckGroup(label, items, columns, parent);
    group->setObjectName(tables::checkGroupName(condition));
    group->setLabelColumnSample(tables::spacedLabelSample());
    addControl(group);
    group->setCornerWidget(addKeepExcludeSwitch(group, tables::switchName(condition)));
    place(group, geometry.x(), geometry.y(), geometry.width());
    return group;
}

void TFrmTSFilter::createCodeTab()
{
    QFrame *panel =
        addPage(QStringLiteral("胆码"), QStringLiteral("tsCode"), QStringLiteral("pnlCode"));
    // The three banker groups have the ten digits as items.
    const QStringList digits = tables::numberCaptions(engine::groupItemCount(engine::Group::Dan));
    const int innerWidth = contentWidth - 16;

    auto *fixedBox = new QGroupBox(QStringLiteral("定位胆"), panel);
    fixedBox->setObjectName(QStringLiteral("gbFixedDan"));
    CheckGroup *decade = addConditionGroup(fixedBox, engine::Group::Decade, QStringLiteral("十位"),
                                           digits, 5, QRect(8, 22, innerWidth, 0));
    CheckGroup *entries =
        addConditionGroup(fixedBox, engine::Group::Entries, QStringLiteral("个位"), digits, 5,
                          QRect(8, below(decade), innerWidth, 0));
    fixedBox->setGeometry(contentLeft, groupGap, contentWidth, below(entries));

    auto *floatBox = new QGroupBox(QStringLiteral("不定位胆"), panel);
    floatBox->setObjectName(QStringLiteral("gbFloatDan"));
    CheckGroup *dan = addConditionGroup(floatBox, engine::Group::Dan, QStringLiteral("胆码"),
                                        digits, 5, QRect(8, 22, innerWidth, 0));
    floatBox->setGeometry(contentLeft, below(fixedBox), contentWidth, below(dan));
    ItemGroup::lineUp({decade, entries, dan});

    const int preTop = below(floatBox) + 4;
    QLabel *preLabel = addLabel(panel, QStringLiteral("lblPreHM"), QStringLiteral("上期五星"),
                                QRect(contentLeft + 8, preTop, 64, 22));
    QLineEdit *preHM = addEdit(panel, QStringLiteral("edtPreHM"), QStringLiteral("上期五星"), 0);
    preHM->setGeometry(contentLeft + 76, preTop, 150, 22);
    preLabel->setBuddy(preHM);

    addClearAndSelectAll(panel, QStringLiteral("Dan"), false);
}

// Stacks the condition groups of a pattern tab one under the other.
void TFrmTSFilter::addPatternGroups(QFrame *panel, std::span<const tables::PatternGroup> rows)
{
    int y = 12;
    std::vector<ItemGroup *> groups;
    for (const tables::PatternGroup &row : rows) {
        CheckGroup *group = addConditionGroup(panel, row.group, QString::fromUtf8(row.label),
                                              tables::captionsOf(row), row.columns,
                                              QRect(contentLeft, y, contentWidth, 0));
        y = below(group);
        groups.push_back(group);
    }
    ItemGroup::lineUp(groups);
}

void TFrmTSFilter::createModalityATab()
{
    QFrame *panel = addPage(QStringLiteral("定位形态"), QStringLiteral("tsModalityA"),
                            QStringLiteral("pnlModalityA"));
    addPatternGroups(panel, tables::modalityAGroups);
    addClearAndSelectAll(panel, QStringLiteral("ModalityA"), false);
}

void TFrmTSFilter::createModalityBTab()
{
    QFrame *panel = addPage(QStringLiteral("不定位形态"), QStringLiteral("tsModalityB"),
                            QStringLiteral("pnlModalityB"));
    addPatternGroups(panel, tables::modalityBGroups);
    addClearAndSelectAll(panel, QStringLiteral("ModalityB"), false);
}

// A quick-select group whose items tick and untick their classes in `values`.
CheckGroup *TFrmTSFilter::addQuickSelectGroup(QWidget *parent, const tables::QuickSelectTab &tab,
                                              const tables::QuickSelectGroup &quick,
                                              CheckGroup *values, const QRect &geometry)
{
    const QString name = tables::quickSelectName(tab.values, quick);
    m_quickSelects.insert(name, QuickSelectBinding{values, &quick});
    return addCheckGroup(parent, name, tables::quickSelectLabel(quick, tab.word),
                         tables::captionsOf(quick), quick.columns, geometry);
}

void TFrmTSFilter::createSumTab()
{
    QFrame *panel =
        addPage(QStringLiteral("和值"), QStringLiteral("tsSum"), QStringLiteral("pnlSum"));
    const tables::QuickSelectTab &tab = tables::quickSelectTabs()[0];
    CheckGroup *sum = addConditionGroup(panel, tab.values, QStringLiteral("和   值"),
                                        tables::numberCaptions(engine::groupItemCount(tab.values)),
                                        6, QRect(contentLeft, 12, contentWidth, 0));

    // The label-left groups stacked under the sum on its grid, then the four one-column groups
    // side by side.
    std::vector<ItemGroup *> stacked{sum};
    int y = below(sum);
    int x = contentLeft;
    constexpr int oneColumnWidth = (contentWidth - 3 * groupGap) / 4;
    for (const tables::QuickSelectGroup &quick : tab.groups) {
        const bool oneColumn = quick.columns == 1;
        CheckGroup *group = addQuickSelectGroup(panel, tab, quick, sum,
                                                oneColumn ? QRect(x, y, oneColumnWidth, 0)
                                                          : QRect(contentLeft, y, contentWidth, 0));
        if (oneColumn) {
            x += oneColumnWidth + groupGap;
        } else {
            stacked.push_back(group);
            y = below(group);
        }
    }
    ItemGroup::lineUp(stacked);
    addClearAndSelectAll(panel, QStringLiteral("Sum"), true);
}

void TFrmTSFilter::createDigitValueTab(QFrame *panel, const tables::QuickSelectTab &tab,
                                       const QString &prefix, const QString &valueLabel)
{
    CheckGroup *values = addConditionGroup(
        panel, tab.values, valueLabel, tables::numberCaptions(engine::groupItemCount(tab.values)),
        7, QRect(contentLeft, 12, contentWidth, 0));

    // Label-left groups stacked on the left on the values' grid, the two one-column groups
    // side by side at the right.
    constexpr int leftWidth = 320;
    constexpr int rightWidth = (contentWidth - leftWidth - 2 * groupGap) / 2;
    const int top = below(values);
    int leftY = top;
    int rightX = contentLeft + leftWidth + groupGap;
    std::vector<ItemGroup *> stacked{values};
    for (const tables::QuickSelectGroup &quick : tab.groups) {
        const bool oneColumn = quick.columns == 1;
        const QRect geometry =
            oneColumn ? QRect(rightX, top, rightWidth, 0) : QRect(contentLeft, leftY, leftWidth, 0);
        CheckGroup *group = addQuickSelectGroup(panel, tab, quick, values, geometry);
        if (oneColumn) {
            rightX += rightWidth + groupGap;
        } else {
            stacked.push_back(group);
            leftY = below(group);
        }
    }
    ItemGroup::lineUp(stacked);
    addClearAndSelectAll(panel, prefix, true);
}

void TFrmTSFilter::createSumResidueTab()
{
    QFrame *panel = addPage(QStringLiteral("合尾"), QStringLiteral("tsSumResidue"),
                            QStringLiteral("pnlSumResidue"));
    createDigitValueTab(panel, tables::quickSelectTabs()[1], QStringLiteral("SumResidue"),
                        QStringLiteral("合   尾"));
}

void TFrmTSFilter::createSpanTab()
{
    QFrame *panel =
        addPage(QStringLiteral("跨度"), QStringLiteral("tsSpan"), QStringLiteral("pnlSpan"));
    createDigitValueTab(panel, tables::quickSelectTabs()[2], QStringLiteral("Span"),
                        QStringLiteral("跨   度"));
}

void TFrmTSFilter::createOppositeTab()
{
    QFrame *panel = addPage(QStringLiteral("和差"), QStringLiteral("tsOpposite"),
                            QStringLiteral("pnlOpposite"));

    // Each row keeps label, entries and switch together, so the row names them all.
    int y = 12;
    for (const tables::EntryRow &entryRow : tables::entryRows()) {
        auto *row = new QFrame(panel);
        row->setObjectName(QString::fromLatin1(entryRow.row));
        row->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
        row->setAccessibleName(QString::fromUtf8(entryRow.label));
        auto *layout = new QHBoxLayout(row);
        layout->setContentsMargins(8, 6, 8, 6);
        layout->setSpacing(8);

        QLabel *rowLabel = createRowLabel(QString::fromUtf8(entryRow.label), row);
        layout->addWidget(rowLabel);
        std::vector<QLineEdit *> edits;
        for (const tables::Entry &entry : entryRow.entries) {
            QLineEdit *edit = addEdit(row, QString::fromLatin1(entry.name),
                                      QString::fromUtf8(entry.accessibleName), entry.maxLength);
            edit->setFixedWidth(entry.maxLength > 5 ? 130 : 90);
            layout->addWidget(edit);
            edits.push_back(edit);
        }
        rowLabel->setBuddy(edits.front());
        layout->addStretch(1);

        layout->addWidget(addKeepExcludeSwitch(row, QString::fromLatin1(entryRow.switchName)));
        // The entries are the tallest in the row; asking the row's layout instead would
        // measure every caption of a tab that is not in front.
        const int rowHeight = edits.front()->sizeHint().height() + 2 * 6 + 2 * row->frameWidth();
        row->setGeometry(contentLeft, y, contentWidth, rowHeight);
        y += rowHeight + groupGap;
    }

    addClearAndSelectAll(panel, QStringLiteral("Opposite"), false);
}

void TFrmTSFilter::createJunkTab()
{
    QFrame *panel =
        addPage(QStringLiteral("垃圾组合"), QStringLiteral("tsJunk"), QStringLiteral("pnlJunk"));
    int y = groupGap;
    for (const tables::JunkBox &junkBox : tables::junkBoxes) {
        const QString caption = QString::fromUtf8(junkBox.caption);
        auto *box = new QGroupBox(caption, panel);
        box->setObjectName(QString::fromLatin1(junkBox.box));
        box->setGeometry(contentLeft, y, contentWidth, 160);
        QLabel *hint =
            addLabel(box, QString::fromLatin1(junkBox.hintName), QString::fromUtf8(junkBox.hint),
                     QRect(10, 22, contentWidth - 20, 18));
        Memo *memo = addMemo(box, QString::fromLatin1(junkBox.memo), caption);
        memo->setGeometry(8, 42, contentWidth - 16, 110);
        hint->setBuddy(memo);
        y += 160 + groupGap;
    }

    addClearAndSelectAll(panel, QStringLiteral("Junk"), false);
}

void TFrmTSFilter::createFundusTab()
{
    QFrame *panel = addPage(QStringLiteral("大底集合"), QStringLiteral("tsFundusJoinAnd"),
                            QStringLiteral("pnlFundusJoinAnd"));
    const int boxWidth = (contentWidth - 8) / 2;
    int x = contentLeft;
    for (const tables::BaseBox &baseBox : tables::baseBoxes) {
        const QString caption = QString::fromUtf8(baseBox.caption);
        auto *box = new QGroupBox(caption, panel);
        box->setObjectName(QString::fromLatin1(baseBox.box));
        box->setGeometry(x, 8, boxWidth, 282);
        Memo *memo = addMemo(box, QString::fromLatin1(baseBox.memo), caption);
        memo->setGeometry(8, 22, boxWidth - 16, 252);
        x += boxWidth + 8;
    }

    auto *operation = new RadioGroup(tables::baseOperationCaptions(), 5, panel);
    operation->setObjectName(QStringLiteral("rgFundusJoinAnd"));
    operation->setAccessibleName(QStringLiteral("大底运算"));
    addControl(operation);
    place(operation, contentLeft + 8, 306, 420);
    addButton(panel, QStringLiteral("btnFundusJoinAnd"), QStringLiteral("处理"),
              QRect(contentLeft + contentWidth - 85, 302, 80, 25));

    QFrame *strip = addBottomStrip(panel, QStringLiteral("Fundus"));
    addButton(strip, QStringLiteral("btnFundusClear"), QStringLiteral("全清"),
              QRect(10, 10, 75, 25));
    addButton(strip, QStringLiteral("btnFundusAClear"), QStringLiteral("清除A"),
              QRect(95, 10, 75, 25));
    addButton(strip, QStringLiteral("btnFundusBClear"), QStringLiteral("清除B"),
              QRect(180, 10, 75, 25));
}

// The check's page is placed with the others, its contents made only when it first comes to the
// front: a window that is never asked to check a scheme pays nothing for them at start-up. The
// page reads the scheme as "缩水" does, and its controls take their turn in the Tab cycle after
// the base tab's.
void TFrmTSFilter::createCheckTab()
{
    QWidget *page = newPage(QStringLiteral("验证"), QStringLiteral("tsCheck"));
    auto *check =
        new CheckPage([this] { return filterInputs(); }, control<QWidget>("btnFundusBClear"), page);
    placePage(page, check);
    connect(check, &CheckPage::conversionFailed, this, &TFrmTSFilter::showConversionError);
    connect(check, &CheckPage::killRuleChosen, this, &TFrmTSFilter::applyKillRule);
    auto *pages = control<QTabWidget>("pcFilter");
    connect(pages, &QTabWidget::currentChanged, check, [pages, page, check](int index) {
        if (pages->widget(index) == page)
            check->build();
    });
}

void TFrmTSFilter::createResultPanel()
{
    auto *panel = new QFrame(centralWidget());
    panel->setObjectName(QStringLiteral("gbResult"));
    panel->setFrameStyle(QFrame::StyledPanel | QFrame::Raised);
    panel->setGeometry(572, 4, 229, 421);
    panel->setAccessibleName(QStringLiteral("缩水结果"));

    // The caption is a banner across the top rather than a frame title, in the row labels' navy.
    QLabel *banner = addLabel(panel, QStringLiteral("lblResultBanner"), QStringLiteral("缩水结果"),
                              QRect(2, 2, 225, 20));
    banner->setAlignment(Qt::AlignCenter);
    banner->setAutoFillBackground(true);
    QPalette bannerPalette = banner->palette();
    bannerPalette.setColor(QPalette::Window, rowLabelColour());
    bannerPalette.setColor(QPalette::WindowText, Qt::white);
    banner->setPalette(bannerPalette);

    Memo *result = addMemo(panel, QStringLiteral("edtResult"), QStringLiteral("缩水结果"));
    result->setReadOnly(true);
    result->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    useTooltipBackground(result);
    // The tolerance takes one line of the memo's height, which still shows a full result of
    // ten lines many times over; its row fills that line and the gap above the count line.
    const int line = result->fontMetrics().height();
    result->setGeometry(4, 24, 221, 339 - line);
    createToleranceRow(panel, QRect(4, 363 - line, 221, line + 3));

    QLineEdit *count =
        addEdit(panel, QStringLiteral("edtResultCount"), QStringLiteral("本次投注"), 0);
    count->setReadOnly(true);
    useTooltipBackground(count);
    count->setGeometry(4, 366, 221, 22);
    // Only the system writes the result: no input method either.
    refuseInputMethod(result);
    refuseInputMethod(count);

    addButton(panel, QStringLiteral("btnFilter"), QStringLiteral("缩水"), QRect(4, 392, 70, 25));
    auto *copy = new MenuButton(QStringLiteral("复制"), panel);
    copy->setObjectName(QStringLiteral("btnCopy"));
    copy->setAccessibleName(QStringLiteral("复制"));
    copy->setAccessibleDescription(QStringLiteral("弹出复制菜单"));
    copy->setGeometry(79, 392, 71, 25);
    addButton(panel, QStringLiteral("btnClear"), QStringLiteral("全清"), QRect(155, 392, 70, 25));

    auto *menu = new QMenu(copy);
    menu->setObjectName(QStringLiteral("mnuCopy"));
    menu->setAccessibleName(QStringLiteral("复制"));
    menu->setFont(windowFont());
    for (const tables::CopyAction &copyAction : tables::copyActions) {
        if (copyAction.separatorAbove)
            menu->addSeparator();
        QAction *action = menu->addAction(QString::fromUtf8(copyAction.caption));
        action->setObjectName(QString::fromLatin1(copyAction.name));
        addControl(action);
    }
    copy->setDropDownMenu(menu);
}

// "容错": how many of the active conditions a number may fail and still be kept. Made between
// the memo and the count line, so the Tab key reaches it there.
void TFrmTSFilter::createToleranceRow(QWidget *panel, const QRect &row)
{
    auto *caption = addLabel(panel, QStringLiteral("lblTolerance"), tables::toleranceCaption(),
                             QRect(row.x(), row.y(), 28, row.height()));
    caption->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // A list of the four values rather than a spin box: nothing to type, and no edit of its own.
    auto *tolerance = new QComboBox(panel);
    tolerance->setObjectName(QStringLiteral("cbTolerance"));
    tolerance->setAccessibleName(tables::toleranceCaption());
    for (int count = 0; count <= engine::maxTolerance; ++count)
        tolerance->addItem(tables::toleranceText(count));
    tolerance->setCurrentIndex(0);
    // A frame would not fit in the one line the row has.
    tolerance->setFrame(false);
    tolerance->setGeometry(row.x() + 30, row.y() + 1, 80, row.height() - 2);
    caption->setBuddy(tolerance);
    addControl(tolerance);
}

void TFrmTSFilter::createStatusBar()
{
    auto *bar = new StatusBar(this);
    bar->setObjectName(QStringLiteral("RzStatusBar1"));
    bar->setFixedHeight(19);
    bar->setAccessibleName(QStringLiteral("状态栏"));
    setStatusBar(bar);

    auto *pane = new QLabel(tables::statusText(), bar);
    pane->setObjectName(QStringLiteral("RzStatusPane1"));
    pane->setIndent(3);
    addControl(pane);
    bar->addPane(pane);

    auto *clock = new ClockPane(bar);
    clock->setObjectName(QStringLiteral("RzClockStatus1"));
    clock->setAccessibleName(QStringLiteral("日期时间"));
    bar->addPane(clock, 196);
}

void TFrmTSFilter::createToolTips()
{
    for (const tables::ToolTip &tip : tables::toolTips()) {
        if (tip.item < 0)
            control<QWidget>(tip.control)->setToolTip(tip.text);
        else
            control<ItemGroup>(tip.control)->setItemToolTip(tip.item, tip.text);
    }
}
