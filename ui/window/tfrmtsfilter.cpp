// SPDX-License-Identifier: MIT
// The window's behaviour: start-up, the connections from the handler tables, the filter run and
// the base operation, the quick-select groups, and the clear, select-all and copy commands.
#include "ui/window/tfrmtsfilter.h"

#include "bases/baseoperation.h"
#include "engine/conditionbreakdown.h"
#include "engine/filterrun.h"
#include "engine/resulttext.h"
#include "ui/controls/checkgroup.h"
#include "ui/controls/memo.h"
#include "ui/controls/radiogroup.h"
#include "ui/platform/applicationtitle.h"
#include "ui/platform/windowfont.h"
#include "ui/platform/windowplacement.h"
#include "ui/tables/windowtables.h"
#include "ui/text/codepage.h"
#include "ui/text/countexplanation.h"
#include "ui/text/schemetext.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QGridLayout>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <QShowEvent>
#include <QTabWidget>

#include <algorithm>

namespace {

// Outer size 814 x 485 less a classic frame: 4-pixel borders and a 23-pixel caption.
constexpr QSize clientSize(806, 454);
constexpr QPoint startPosition(283, 145);

using ChangeHandler = void (TFrmTSFilter::*)(int, bool);
struct ChangeHandlerRow
{
    const char *group;
    ChangeHandler handler;
};
const ChangeHandlerRow changeHandlers[] = {
    {"cgSumJO", &TFrmTSFilter::cgSumJOChange},
    {"cgSumRoute", &TFrmTSFilter::cgSumRouteChange},
    {"cgSumGroupA", &TFrmTSFilter::cgSumGroupAChange},
    {"cgSumGroupB", &TFrmTSFilter::cgSumGroupBChange},
    {"cgSumGroupC", &TFrmTSFilter::cgSumGroupCChange},
    {"cgSumGroupD", &TFrmTSFilter::cgSumGroupDChange},
    {"cgSumResidueJO", &TFrmTSFilter::cgSumResidueJOChange},
    {"cgSumResidueDX", &TFrmTSFilter::cgSumResidueDXChange},
    {"cgSumResidueZH", &TFrmTSFilter::cgSumResidueZHChange},
    {"cgSumResidueDZX", &TFrmTSFilter::cgSumResidueDZXChange},
    {"cgSumResidueRoute", &TFrmTSFilter::cgSumResidueRouteChange},
    {"cgSumResidueOpposite", &TFrmTSFilter::cgSumResidueOppositeChange},
    {"cgSumResidueGroupA", &TFrmTSFilter::cgSumResidueGroupAChange},
    {"cgSumResidueGroupB", &TFrmTSFilter::cgSumResidueGroupBChange},
    {"cgSpanJO", &TFrmTSFilter::cgSpanJOChange},
    {"cgSpanDX", &TFrmTSFilter::cgSpanDXChange},
    {"cgSpanZH", &TFrmTSFilter::cgSpanZHChange},
    {"cgSpanDZX", &TFrmTSFilter::cgSpanDZXChange},
    {"cgSpanRoute", &TFrmTSFilter::cgSpanRouteChange},
    {"cgSpanOpposite", &TFrmTSFilter::cgSpanOppositeChange},
    {"cgSpanGroupA", &TFrmTSFilter::cgSpanGroupAChange},
    {"cgSpanGroupB", &TFrmTSFilter::cgSpanGroupBChange},
};

using ClickHandler = void (TFrmTSFilter::*)();
// A button, or an item of the copy menu, and the handler of its click.
struct ClickHandlerRow
{
    const char *control;
    ClickHandler handler;
};
const ClickHandlerRow clickHandlers[] = {
    {"btnFilter", &TFrmTSFilter::btnFilterClick},
    {"btnClear", &TFrmTSFilter::btnClearClick},
    {"btnDanClear", &TFrmTSFilter::btnDanClearClick},
    {"btnModalityAClear", &TFrmTSFilter::btnModalityAClearClick},
    {"btnModalityBClear", &TFrmTSFilter::btnModalityBClearClick},
    {"btnSumClear", &TFrmTSFilter::btnSumClearClick},
    {"btnSumResidueClear", &TFrmTSFilter::btnSumResidueClearClick},
    {"btnSpanClear", &TFrmTSFilter::btnSpanClearClick},
    {"btnOppositeClear", &TFrmTSFilter::btnOppositeClearClick},
    {"btnJunkClear", &TFrmTSFilter::btnJunkClearClick},
    {"btnSumAll", &TFrmTSFilter::btnSumAllClick},
    {"btnSumResidueAll", &TFrmTSFilter::btnSumResidueAllClick},
    {"btnSpanAll", &TFrmTSFilter::btnSpanAllClick},
    {"btnFundusClear", &TFrmTSFilter::btnFundusClearClick},
    {"btnFundusAClear", &TFrmTSFilter::btnFundusAClearClick},
    {"btnFundusBClear", &TFrmTSFilter::btnFundusBClearClick},
    {"btnFundusJoinAnd", &TFrmTSFilter::btnFundusJoinAndClick},
};

const ClickHandlerRow menuHandlers[] = {
    {"mnuCopyTo", &TFrmTSFilter::mnuCopyToClick},
    {"mnuCopyToA", &TFrmTSFilter::mnuCopyToAClick},
    {"mnuCopyToB", &TFrmTSFilter::mnuCopyToBClick},
    {"mnuCopyScheme", &TFrmTSFilter::mnuCopySchemeClick},
    {"mnuPasteScheme", &TFrmTSFilter::mnuPasteSchemeClick},
};

// A message box is as wide as its text, and a short message leaves too little room for the
// application title in its caption, which the title bar then cuts. Widens the box so the title
// fits beside the icon and the close button.
void keepCaptionWhole(QMessageBox &box)
{
    const QFont captionFont = QApplication::font("QMdiSubWindowTitleBar");
    const int titleWidth = QFontMetrics(captionFont).horizontalAdvance(box.windowTitle());
    // Room for the window icon, the close button and the caption's margins.
    constexpr int titleBarExtras = 120;
    auto *layout = qobject_cast<QGridLayout *>(box.layout());
    if (!layout)
        return;
    layout->addItem(
        new QSpacerItem(titleWidth + titleBarExtras, 0, QSizePolicy::Minimum, QSizePolicy::Fixed),
        layout->rowCount(), 0, 1, layout->columnCount());
}

} // namespace

TFrmTSFilter::TFrmTSFilter(QWidget *parent)
    : QMainWindow(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                              Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                              Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("FrmTSFilter"));
    setWindowTitle(tables::windowCaption());
    setFont(windowFont());
    // The window and its pages in the button face, which some platforms' window colour is not.
    QPalette face = palette();
    for (const auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        face.setColor(group, QPalette::Window, face.color(group, QPalette::Button));
    setPalette(face);
    createUi();
    setFixedSize(clientSize);
    move(startPosition);
}

TFrmTSFilter::~TFrmTSFilter() = default;

// The window opens where it always does when its whole frame fits in the free part of the
// screen; on a small screen, or beside a taskbar, it moves just enough to show every edge. The
// frame's size is known only once the window exists, just before it is first shown.
void TFrmTSFilter::showEvent(QShowEvent *event)
{
    QMainWindow::showEvent(event);
    if (m_placed || event->spontaneous())
        return;
    m_placed = true;
    move(fitFrame(startPosition, frameGeometry().size(), screen()->availableGeometry()));
}

// The order of the calls is the order of the Tab key and of the accessible tree.
void TFrmTSFilter::createUi()
{
    auto *central = new QWidget(this);
    central->setObjectName(QStringLiteral("pnlMain"));
    setCentralWidget(central);

    auto *pages = new QTabWidget(central);
    pages->setObjectName(QStringLiteral("pcFilter"));
    pages->setGeometry(4, 4, 565, 425);
    pages->setAccessibleName(QStringLiteral("条件"));
    addControl(pages);

    createCodeTab();
    createModalityATab();
    createModalityBTab();
    createSumTab();
    createSumResidueTab();
    createSpanTab();
    createOppositeTab();
    createJunkTab();
    createFundusTab();
    createCheckTab();
    createResultPanel();
    createStatusBar();
    pages->setCurrentIndex(0);
    createToolTips();
    createConnections();
}

void TFrmTSFilter::createConnections()
{
    for (const ClickHandlerRow &row : clickHandlers)
        connect(control<QPushButton>(row.control), &QPushButton::clicked, this, row.handler);
    for (const ChangeHandlerRow &row : changeHandlers)
        connect(control<CheckGroup>(row.group), &CheckGroup::itemStateChanged, this, row.handler);
    for (const ClickHandlerRow &row : menuHandlers)
        connect(control<QAction>(row.control), &QAction::triggered, this, row.handler);

    // Keys that work wherever the focus is, the result panel included: F5 and Ctrl+Enter run
    // the filter, and the page control's own keys switch tabs, wrapping round at either end.
    const auto addShortcut = [this](const QKeySequence &keys, auto action) {
        connect(new QShortcut(keys, this), &QShortcut::activated, this, action);
    };
    // Ctrl+Enter too, except in a memo, where it starts a new line.
    QPushButton *filter = control<QPushButton>("btnFilter");
    for (const QKeySequence &keys :
         {QKeySequence(Qt::Key_F5), QKeySequence(Qt::CTRL | Qt::Key_Return),
          QKeySequence(Qt::CTRL | Qt::Key_Enter),
          QKeySequence(QKeyCombination(Qt::ControlModifier | Qt::KeypadModifier, Qt::Key_Enter))})
        addShortcut(keys, [filter] { filter->click(); });
    auto *pages = control<QTabWidget>("pcFilter");
    const auto switchTab = [pages](int step) {
        const int count = pages->count();
        pages->setCurrentIndex((pages->currentIndex() + step + count) % count);
    };
    for (const QKeySequence &keys :
         {QKeySequence(QKeySequence::NextChild), QKeySequence(Qt::CTRL | Qt::Key_PageDown)})
        addShortcut(keys, [switchTab] { switchTab(1); });
    for (const QKeySequence &keys :
         {QKeySequence(QKeySequence::PreviousChild), QKeySequence(Qt::CTRL | Qt::Key_PageUp)})
        addShortcut(keys, [switchTab] { switchTab(-1); });
}

engine::FilterInputs TFrmTSFilter::filterInputs() const
{
    const auto modeOf = [this](const QString &switchName) {
        return control<RadioGroup>(switchName)->isSelected(1) ? engine::Switch::Exclude
                                                              : engine::Switch::Keep;
    };
    const auto text = [this](const char *name) {
        QWidget *box = control<QWidget>(name);
        if (const auto *memo = qobject_cast<const Memo *>(box))
            return toCodePage(memo);
        return toCodePage(qobject_cast<const QLineEdit *>(box));
    };
    engine::FilterInputs inputs;
    for (const tables::ConditionGroup &row : tables::conditionGroups) {
        const auto *group = control<CheckGroup>(tables::checkGroupName(row.group));
        engine::GroupInput &input = inputs.group(row.group);
        for (int i = 0; i < group->count(); ++i)
            input.checked.push_back(group->isChecked(i));
        input.mode = modeOf(tables::switchName(row.group));
    }
    inputs.summation = text("edtSummation");
    inputs.difference = text("edtDifference");
    inputs.summationDifferenceMode = modeOf(QStringLiteral("rgSummationDifference"));
    inputs.oppositeSum = {text("edtOppositeSum"), modeOf(QStringLiteral("rgOppositeSum"))};
    inputs.oppositeDiff = {text("edtOppositeDiff"), modeOf(QStringLiteral("rgOppositeDiff"))};
    inputs.junkA = text("edtJunkA");
    inputs.junkB = text("edtJunkB");
    inputs.preHM = text("edtPreHM");
    inputs.tolerance = control<QComboBox>("cbTolerance")->currentIndex();
    return inputs;
}

void TFrmTSFilter::showFilterResult(const engine::FilterResult &result)
{
    // The entries are cleaned on the first number, before anything can fail, so the rewrite
    // stands even when the run ends in an error.
    if (result.summation)
        control<QLineEdit>("edtSummation")->setText(fromCodePage(*result.summation));
    if (result.difference)
        control<QLineEdit>("edtDifference")->setText(fromCodePage(*result.difference));
    if (result.error) {
        showConversionError(*result.error);
        return;
    }
    showResult(result.survivors, filterExplanation(result.breakdown));
}

void TFrmTSFilter::showConversionError(const engine::ConversionError &error)
{
    QMessageBox box(QMessageBox::Critical, applicationTitle(), fromCodePage(error.message()),
                    QMessageBox::Ok, this);
    box.setObjectName(QStringLiteral("msgError"));
    keepCaptionWhole(box);
    box.exec();
}

// The inverse of filterInputs: every condition's controls set to what the inputs hold.
void TFrmTSFilter::showInputs(const engine::FilterInputs &inputs)
{
    const auto setMode = [this](const QString &switchName, engine::Switch mode) {
        control<RadioGroup>(switchName)->select(static_cast<int>(mode));
    };
    const auto setText = [this](const char *name, const std::string &text) {
        QWidget *box = control<QWidget>(name);
        if (auto *memo = qobject_cast<Memo *>(box))
            memo->setPlainText(fromCodePage(text));
        else
            qobject_cast<QLineEdit *>(box)->setText(fromCodePage(text));
    };
    for (const tables::ConditionGroup &row : tables::conditionGroups) {
        auto *group = control<CheckGroup>(tables::checkGroupName(row.group));
        const std::vector<bool> &checked = inputs.group(row.group).checked;
        for (int i = 0; i < group->count(); ++i)
            group->setChecked(i, i < static_cast<int>(checked.size()) &&
                                     checked[static_cast<std::size_t>(i)]);
        setMode(tables::switchName(row.group), inputs.group(row.group).mode);
    }
    setText("edtSummation", inputs.summation);
    setText("edtDifference", inputs.difference);
    setMode(QStringLiteral("rgSummationDifference"), inputs.summationDifferenceMode);
    setText("edtOppositeSum", inputs.oppositeSum.text);
    setMode(QStringLiteral("rgOppositeSum"), inputs.oppositeSum.mode);
    setText("edtOppositeDiff", inputs.oppositeDiff.text);
    setMode(QStringLiteral("rgOppositeDiff"), inputs.oppositeDiff.mode);
    setText("edtJunkA", inputs.junkA);
    setText("edtJunkB", inputs.junkB);
    setText("edtPreHM", inputs.preHM);
    control<QComboBox>("cbTolerance")
        ->setCurrentIndex(std::clamp(inputs.tolerance, 0, engine::maxTolerance));
}

void TFrmTSFilter::showSchemeMessage(const QString &text)
{
    QMessageBox box(QMessageBox::Warning, applicationTitle(), text, QMessageBox::Ok, this);
    box.setObjectName(QStringLiteral("msgScheme"));
    keepCaptionWhole(box);
    box.exec();
}

void TFrmTSFilter::showResult(const std::vector<int> &numbers, const QString &explanation)
{
    control<Memo>("edtResult")->setPlainText(fromCodePage(engine::resultText(numbers)));
    auto *count = control<QLineEdit>("edtResultCount");
    count->setText(fromCodePage(engine::countLine(static_cast<int>(numbers.size()))));
    // The tooltip is also what a screen reader gives as the count line's description.
    count->setToolTip(explanation);
}

void TFrmTSFilter::btnFilterClick()
{
    showFilterResult(engine::runFilter(filterInputs()));
}

void TFrmTSFilter::btnFundusJoinAndClick()
{
    auto *baseA = control<Memo>("edtFundusA");
    auto *baseB = control<Memo>("edtFundusB");
    const bases::Operation operation =
        bases::operationFromIndex(control<RadioGroup>("rgFundusJoinAnd")->selectedIndex());
    const std::optional<bases::BaseResult> result =
        bases::combineBases(toCodePage(baseA), toCodePage(baseB), operation);
    if (!result)
        return;
    baseA->setPlainText(fromCodePage(result->baseA));
    baseB->setPlainText(fromCodePage(result->baseB));
    showResult(result->numbers, baseExplanation(*result, operation));
}

void TFrmTSFilter::applyQuickSelect(const QString &groupName, int index, bool checked)
{
    const auto binding = m_quickSelects.constFind(groupName);
    Q_ASSERT_X(binding != m_quickSelects.constEnd(), "applyQuickSelect", qPrintable(groupName));
    const std::vector<tables::QuickSelectItem> &items = binding->group->items;
    if (index < 0 || index >= static_cast<int>(items.size()))
        return;
    const tables::ValueTest holds = items[static_cast<std::size_t>(index)].holds;
    CheckGroup *values = binding->values;
    for (int value = 0; value < values->count(); ++value) {
        if (holds(value))
            values->setChecked(value, checked);
    }
}

void TFrmTSFilter::cgSumJOChange(int index, bool checked)
{
    applyQuickSelect(QStringLiteral("cgSumJO"), index, checked);
}
void TFrmTSFilter::cgSumRouteChange(int index, bool checked)
{
    applyQuickSelect(QStringLiteral("cgSumRoute"), index, checked);
}
void TFrmTSFilter::cgSumGroupAChange(int index, bool checked)
{
    applyQuickSelect(QStringLiteral("cgSumGroupA"), index, checked);
}
void TFrmTSFilter::cgSumGroupBChange(int index, bool checked)
{
    applyQuickSelect(QStringLiteral("cgSumGroupB"), index, checked);
}
void TFrmTSFilter::cgSumGroupCChange(int index, bool checked)
{
    applyQuickSelect(QStringLiteral("cgSumGroupC"), index, checked);
}
void TFrmTSFilter::cgSumGroupDChange(int index, bool checked)
{
    applyQuickSelect(QStringLiteral("cgSumGroupD"), index, checked);
}
void TFrmTSFilter::cgSumResidueJOChange(int index, bool checked)
{
    applyQuickSelect(QStringLiteral("cgSumResidueJO"), index, checked);
}
void TFrmTSFilter::cgSumResidueDXChange(int index, bool checked)
{
    applyQuickSelect(QStringLiteral("cgSumResidueDX"), index, checked);
}
void TFrmTSFilter::cgSumResidueZHChange(int index, bool checked)
{
    applyQuickSelect(QStringLiteral("cgSumResidueZH"), index, checked);
}
void TFrmTSFilter::cgSumResidueDZXChange(int index, bool checked)
{
    applyQuickSelect(QStringLiteral("cgSumResidueDZX"), index, checked);
}
void TFrmTSFilter::cgSumResidueRouteChange(int index, bool checked)
{
    applyQuickSelect(QStringLiteral("cgSumResidueRoute"), index, checked);
}
void TFrmTSFilter::cgSumResidueOppositeChange(int index, bool checked)
{
    applyQuickSelect(QStringLiteral("cgSumResidueOpposite"), index, checked);
}
void TFrmTSFilter::cgSumResidueGroupAChange(int index, bool checked)
{
    applyQuickSelect(QStringLiteral("cgSumResidueGroupA"), index, checked);
}
void TFrmTSFilter::cgSumResidueGroupBChange(int index, bool checked)
{
    applyQuickSelect(QStringLiteral("cgSumResidueGroupB"), index, checked);
}
void TFrmTSFilter::cgSpanJOChange(int index, bool checked)
{
    applyQuickSelect(QStringLiteral("cgSpanJO"), index, checked);
}
void TFrmTSFilter::cgSpanDXChange(int index, bool checked)
{
    applyQuickSelect(QStringLiteral("cgSpanDX"), index, checked);
}
void TFrmTSFilter::cgSpanZHChange(int index, bool checked)
{
    applyQuickSelect(QStringLiteral("cgSpanZH"), index, checked);
}
void TFrmTSFilter::cgSpanDZXChange(int index, bool checked)
{
    applyQuickSelect(QStringLiteral("cgSpanDZX"), index, checked);
}
void TFrmTSFilter::cgSpanRouteChange(int index, bool checked)
{
    applyQuickSelect(QStringLiteral("cgSpanRoute"), index, checked);
}
void TFrmTSFilter::cgSpanOppositeChange(int index, bool checked)
{
    applyQuickSelect(QStringLiteral("cgSpanOpposite"), index, checked);
}
void TFrmTSFilter::cgSpanGroupAChange(int index, bool checked)
{
    applyQuickSelect(QStringLiteral("cgSpanGroupA"), index, checked);
}
void TFrmTSFilter::cgSpanGroupBChange(int index, bool checked)
{
    applyQuickSelect(QStringLiteral("cgSpanGroupB"), index, checked);
}

void TFrmTSFilter::runClear(tables::ClearTab tab)
{
    const tables::ClearOrder &order = tables::clearOrder(tab);
    for (const tables::ClearOrder::Step &step : order.steps) {
        for (int i = 0; i < step.itemCount; ++i) {
            for (const QString &name : step.groups)
                control<CheckGroup>(name)->setChecked(i, false);
        }
    }
    for (const QString &name : order.switches)
        control<RadioGroup>(name)->select(0);
    for (const QString &name : order.texts) {
        QWidget *box = control<QWidget>(name);
        if (auto *edit = qobject_cast<QLineEdit *>(box))
            edit->clear();
        else if (auto *memo = qobject_cast<Memo *>(box))
            memo->clear();
    }
}

void TFrmTSFilter::selectAll(const QString &valueGroupName)
{
    CheckGroup *values = control<CheckGroup>(valueGroupName);
    for (int i = 0; i < values->count(); ++i)
        values->setChecked(i, true);
}

void TFrmTSFilter::copyResultTo(const char *baseName)
{
    control<Memo>(baseName)->setPlainText(control<Memo>("edtResult")->toPlainText());
}

void TFrmTSFilter::btnDanClearClick()
{
    runClear(tables::ClearTab::Dan);
}
void TFrmTSFilter::btnModalityAClearClick()
{
    runClear(tables::ClearTab::ModalityA);
}
void TFrmTSFilter::btnModalityBClearClick()
{
    runClear(tables::ClearTab::ModalityB);
}
void TFrmTSFilter::btnSumClearClick()
{
    runClear(tables::ClearTab::Sum);
}
void TFrmTSFilter::btnSumResidueClearClick()
{
    runClear(tables::ClearTab::SumResidue);
}
void TFrmTSFilter::btnSpanClearClick()
{
    runClear(tables::ClearTab::Span);
}
void TFrmTSFilter::btnOppositeClearClick()
{
    runClear(tables::ClearTab::Opposite);
}
void TFrmTSFilter::btnJunkClearClick()
{
    runClear(tables::ClearTab::Junk);
}
void TFrmTSFilter::btnFundusClearClick()
{
    runClear(tables::ClearTab::Fundus);
}
void TFrmTSFilter::btnFundusAClearClick()
{
    runClear(tables::ClearTab::FundusA);
}
void TFrmTSFilter::btnFundusBClearClick()
{
    runClear(tables::ClearTab::FundusB);
}

void TFrmTSFilter::btnSumAllClick()
{
    selectAll(QStringLiteral("cgSum"));
}
void TFrmTSFilter::btnSumResidueAllClick()
{
    selectAll(QStringLiteral("cgSumResidue"));
}
void TFrmTSFilter::btnSpanAllClick()
{
    selectAll(QStringLiteral("cgSpan"));
}

// The whole clear covers the condition tabs only: the bases, their operation and the previous
// draw stay as they are.
void TFrmTSFilter::btnClearClick()
{
    btnDanClearClick();
    btnModalityAClearClick();
    btnModalityBClearClick();
    btnSumClearClick();
    btnSumResidueClearClick();
    btnSpanClearClick();
    btnOppositeClearClick();
    btnJunkClearClick();
    // The tolerance belongs to the conditions it relaxes, so it goes back with them.
    control<QComboBox>("cbTolerance")->setCurrentIndex(0);
    auto *count = control<QLineEdit>("edtResultCount");
    count->clear();
    count->setToolTip(QString());
    control<Memo>("edtResult")->clear();
}

void TFrmTSFilter::mnuCopyToClick()
{
    // The whole text, as plain text only: a rich-text copy would carry the memo's font along.
    Memo *result = control<Memo>("edtResult");
    result->selectAll();
    QGuiApplication::clipboard()->setText(result->toPlainText());
}

void TFrmTSFilter::mnuCopyToAClick()
{
    copyResultTo("edtFundusA");
}
void TFrmTSFilter::mnuCopyToBClick()
{
    copyResultTo("edtFundusB");
}

// The scheme is worked out anew from the controls, by the same run as "缩水", so its conditions
// and its numbers agree whatever the result panel shows; it writes nothing back, not even the
// cleaned sum-difference entries.
void TFrmTSFilter::mnuCopySchemeClick()
{
    const engine::FilterInputs inputs = filterInputs();
    const engine::FilterResult result = engine::runFilter(inputs);
    if (result.error) {
        showConversionError(*result.error);
        return;
    }
    QGuiApplication::clipboard()->setText(schemeText(inputs, result));
}

// A kill rule goes on the tabs as the rule means it, on its group alone; what the player set
// there before is replaced only when he says so. The run follows, as after a pasted scheme.
void TFrmTSFilter::applyKillRule(engine::Group group, std::uint32_t items)
{
    auto *checks = control<CheckGroup>(tables::checkGroupName(group));
    auto *keepExclude = control<RadioGroup>(tables::switchName(group));
    bool inUse = keepExclude->isSelected(static_cast<int>(engine::Switch::Exclude));
    for (int item = 0; item < checks->count() && !inUse; ++item)
        inUse = checks->isChecked(item);
    if (inUse) {
        // Over the kill rules' window, where the player pressed "用于下期".
        QWidget *over = QApplication::activeWindow();
        QMessageBox box(QMessageBox::Question, applicationTitle(),
                        tables::killRuleReplaceQuestion(group), QMessageBox::Yes | QMessageBox::No,
                        over ? over : this);
        box.setObjectName(QStringLiteral("msgKillRule"));
        box.button(QMessageBox::Yes)->setText(QStringLiteral("是"));
        box.button(QMessageBox::No)->setText(QStringLiteral("否"));
        box.setDefaultButton(QMessageBox::No);
        keepCaptionWhole(box);
        if (box.exec() != QMessageBox::Yes)
            return;
    }
    for (int item = 0; item < checks->count(); ++item)
        checks->setChecked(item, (items >> item) & 1U);
    keepExclude->select(static_cast<int>(engine::Switch::Exclude));
    btnFilterClick();
}

// A scheme means exactly its conditions: every condition tab is cleared as its "全清" clears it,
// and the previous draw emptied, before the scheme's conditions are set; the bases stay. The run
// is then held against the numbers the text lists, which an edit or a cut may have changed.
void TFrmTSFilter::mnuPasteSchemeClick()
{
    const SchemeReading reading = readScheme(QGuiApplication::clipboard()->text());
    if (reading.error) {
        showSchemeMessage(schemeErrorMessage(*reading.error));
        return;
    }
    const Scheme &scheme = reading.scheme;
    // The condition tabs come first among the clears; any other tab keeps its contents.
    for (int tab = 0; tab <= static_cast<int>(tables::ClearTab::Junk); ++tab)
        runClear(tables::ClearTab(tab));
    showInputs(scheme.inputs);
    const engine::FilterResult result = engine::runFilter(filterInputs());
    showFilterResult(result);
    if (result.error)
        return;
    const int given = static_cast<int>(result.survivors.size());
    const bool agrees = result.survivors == scheme.numbers && scheme.count.value_or(given) == given;
    control<QLabel>("RzStatusPane1")
        ->setText(agrees ? tables::schemeAgreesText(given) : tables::schemeDiffersText());
    if (!agrees)
        showSchemeMessage(
            tables::schemeDiffersMessage(given, static_cast<int>(scheme.numbers.size())));
}
