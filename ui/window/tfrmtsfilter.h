// SPDX-License-Identifier: MIT
#pragma once

#include <QHash>
#include <QMainWindow>

#include <cstdint>
#include <span>
#include <vector>

// The tool's one window. The controls are the whole state: nine condition and base tabs and the
// tab that checks the scheme against past draws on the page control, the result panel beside them
// and the status bar. The check's tab is a page of its own (ui/history/checkpage.h), with the
// trend chart's window that its "走势图" opens, and the window only places and connects it; the
// rest of the window's code is in three files:
//   ui/tables/windowtables.* the data: condition groups, pattern groups, quick-select groups and
//                            their classes of values, clear orders, tooltips, captions;
//   tfrmtsfilterpages.cpp    the construction of the pages, the result panel and the status bar;
//   tfrmtsfilter.cpp         the behaviour: the handlers under the names the product gives them,
//                            each one or two lines over shared, table-driven code.
// Every control that the code acts on is found by its object name in one map, filled as the
// control is made. Filtering and combining bases happen in the engine; the window only converts
// text at the code-page boundary (ui/text/codepage.h) and writes the answers back.

class CheckGroup;
class Memo;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class RadioGroup;

namespace engine {
enum class Group;
struct FilterInputs;
struct FilterResult;
struct ConversionError;
} // namespace engine

namespace tables {
enum class ClearTab;
struct PatternGroup;
struct QuickSelectGroup;
struct QuickSelectTab;
} // namespace tables

class TFrmTSFilter : public QMainWindow
{
    Q_OBJECT

public:
    explicit TFrmTSFilter(QWidget *parent = nullptr);
    ~TFrmTSFilter() override;

public slots:
    void btnFilterClick();
    void btnFundusJoinAndClick();
    void btnClearClick();

    void btnDanClearClick();
    void btnModalityAClearClick();
    void btnModalityBClearClick();
    void btnSumClearClick();
    void btnSumResidueClearClick();
    void btnSpanClearClick();
    void btnOppositeClearClick();
    void btnJunkClearClick();
    void btnFundusClearClick();
    void btnFundusAClearClick();
    void btnFundusBClearClick();

    void btnSumAllClick();
    void btnSumResidueAllClick();
    void btnSpanAllClick();

    void mnuCopyToClick();
    void mnuCopyToAClick();
    void mnuCopyToBClick();
    void mnuCopySchemeClick();
    void mnuPasteSchemeClick();

    void cgSumJOChange(int index, bool checked);
    void cgSumRouteChange(int index, bool checked);
    void cgSumGroupAChange(int index, bool checked);
    void cgSumGroupBChange(int index, bool checked);
    void cgSumGroupCChange(int index, bool checked);
    void cgSumGroupDChange(int index, bool checked);
    void cgSumResidueJOChange(int index, bool checked);
    void cgSumResidueDXChange(int index, bool checked);
    void cgSumResidueZHChange(int index, bool checked);
    void cgSumResidueDZXChange(int index, bool checked);
    void cgSumResidueRouteChange(int index, bool checked);
    void cgSumResidueOppositeChange(int index, bool checked);
    void cgSumResidueGroupAChange(int index, bool checked);
    void cgSumResidueGroupBChange(int index, bool checked);
    void cgSpanJOChange(int index, bool checked);
    void cgSpanDXChange(int index, bool checked);
    void cgSpanZHChange(int index, bool checked);
    void cgSpanDZXChange(int index, bool checked);
    void cgSpanRouteChange(int index, bool checked);
    void cgSpanOppositeChange(int index, bool checked);
    void cgSpanGroupAChange(int index, bool checked);
    void cgSpanGroupBChange(int index, bool checked);

    /// Puts a kill rule's set for the next draw on its group: `items` (bit i: item i) ticked,
    /// every other item of the group unticked, the switch on "排除", then runs "缩水"; every other
    /// control stays. A group already in use (an item ticked or "排除") is replaced only when the
    /// player says yes.
    void applyKillRule(engine::Group group, std::uint32_t items);

protected:
    void showEvent(QShowEvent *event) override;

private:
    // The value group that a quick-select group's items tick and untick, and their classes.
    struct QuickSelectBinding
    {
        CheckGroup *values = nullptr;
        const tables::QuickSelectGroup *group = nullptr;
    };

    void createUi();
    void createCodeTab();
    void createModalityATab();
    void createModalityBTab();
    void createSumTab();
    void createSumResidueTab();
    void createSpanTab();
    void createOppositeTab();
    void createJunkTab();
    void createFundusTab();
    void createCheckTab();
    void createResultPanel();
    void createToleranceRow(QWidget *panel, const QRect &row);
    void createStatusBar();
    void createToolTips();
    void createConnections();

    void addControl(QObject *control);
    QLabel *addLabel(QWidget *parent, const QString &name, const QString &text,
                     const QRect &geometry);
    QLineEdit *addEdit(QWidget *parent, const QString &name, const QString &accessibleName,
                       int maxLength);
    Memo *addMemo(QWidget *parent, const QString &name, const QString &accessibleName);
    QFrame *addPage(const QString &caption, const QString &pageName, const QString &panelName);
    QWidget *newPage(const QString &caption, const QString &pageName);
    void placePage(QWidget *page, QWidget *panel);
    QFrame *addBottomStrip(QFrame *panel, const QString &prefix);
    void addClearAndSelectAll(QFrame *panel, const QString &prefix, bool selectAllEnabled);
    QPushButton *addButton(QWidget *parent, const QString &name, const QString &caption,
                           const QRect &geometry);
    RadioGroup *addKeepExcludeSwitch(QWidget *parent, const QString &name);
    CheckGroup *addCheckGroup(QWidget *parent, const QString &name, const QString &label,
                              const QStringList &items, int columns, const QRect &geometry);
    CheckGroup *addConditionGroup(QWidget *parent, engine::Group condition, const QString &label,
                                  const QStringList &items, int columns, const QRect &geometry);
    void addPatternGroups(QFrame *panel, std::span<const tables::PatternGroup> rows);
    CheckGroup *addQuickSelectGroup(QWidget *parent, const tables::QuickSelectTab &tab,
                                    const tables::QuickSelectGroup &quick, CheckGroup *values,
                                    const QRect &geometry);
    void createDigitValueTab(QFrame *panel, const tables::QuickSelectTab &tab,
                             const QString &prefix, const QString &valueLabel);

    /// Returns the control named `name`, which must exist and be a T.
    template <typename T> T *control(const QString &name) const
    {
        auto *found = qobject_cast<T *>(m_controls.value(name));
        Q_ASSERT_X(found, "control", qPrintable(name));
        return found;
    }
    template <typename T> T *control(const char *name) const
    {
        return control<T>(QString::fromLatin1(name));
    }

    engine::FilterInputs filterInputs() const;
    void showFilterResult(const engine::FilterResult &result);
    void showConversionError(const engine::ConversionError &error);
    void showResult(const std::vector<int> &numbers, const QString &explanation);
    void showInputs(const engine::FilterInputs &inputs);
    void showSchemeMessage(const QString &text);
    void applyQuickSelect(const QString &groupName, int index, bool checked);
    void runClear(tables::ClearTab tab);
    void selectAll(const QString &valueGroupName);
    void copyResultTo(const char *baseName);

    // The controls that the code acts on, by object name.
    QHash<QString, QObject *> m_controls;
    QHash<QString, QuickSelectBinding> m_quickSelects;
    bool m_placed = false; ///< placed on its screen at the first show
};
