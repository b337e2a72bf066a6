// SPDX-License-Identifier: MIT
#pragma once

#include <QHash>
#include <QMainWindow>

#include <span>
#include <vector>

// The tool's one window. The controls are the whole state: nine condition and base tabs on the
// page control, the result panel beside them and the status bar. Handlers keep the names the
// product gives them and stay short over the tables in tfrmtsfilter.cpp:
//   - condition groups: check group + keep/exclude switch per engine::Group, read by the filter
//     run;
//   - quick-select groups: items bound to classes of values in their tab's value group;
//   - clear orders: which items, switches and texts each "全清" resets, in which order.
// Filtering and combining bases happen in the engine; the window only converts text at the
// code-page boundary (ui/codepage.h) and writes the answers back.

class CheckGroup;
class ClockPane;
struct ClearOrder;
struct PatternGroupRow;
class Memo;
class MenuButton;
class QAction;
class QFrame;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QTabWidget;
class RadioGroup;

namespace engine {
struct FilterInputs;
struct FilterResult;
} // namespace engine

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

private:
    struct QuickSelectBinding
    {
        CheckGroup *valueGroup = nullptr;
        std::vector<bool (*)(int)> holds; ///< per item: whether a value belongs to its class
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
    void createResultPanel();
    void createStatusBar();
    void createToolTips();
    void createConnections();

    QFrame *addPage(const QString &caption, const QString &pageName, const QString &panelName);
    QFrame *addBottomStrip(QFrame *panel, const QString &prefix);
    void addClearAndSelectAll(QFrame *panel, const QString &prefix, bool selectAllEnabled);
    void addPatternGroups(QFrame *panel, std::span<const PatternGroupRow> rows);
    QPushButton *addButton(QWidget *parent, const QString &name, const QString &caption,
                           const QRect &geometry);
    CheckGroup *addCheckGroup(QWidget *parent, const QString &name, const QString &label,
                              const QStringList &items, int columns, const QRect &geometry);
    CheckGroup *addConditionGroup(QWidget *parent, const QString &name, const QString &label,
                                  const QStringList &items, int columns, const QRect &geometry);
    CheckGroup *addQuickSelectGroup(QWidget *parent, const QString &name, const QString &label,
                                    const QList<QPair<QString, bool (*)(int)>> &items, int columns,
                                    CheckGroup *values, const QRect &geometry);
    void createDigitValueTab(QFrame *panel, const QString &prefix, const QString &word,
                             const QString &valueLabel);

    CheckGroup *checkGroup(const QString &name) const;
    RadioGroup *radioGroup(const QString &name) const;

    engine::FilterInputs filterInputs() const;
    void showFilterResult(const engine::FilterResult &result);
    void showResult(const std::vector<int> &numbers);
    void applyQuickSelect(const QString &groupName, int index, bool checked);
    void runClear(const ClearOrder &order);
    void emptyText(const QString &name);
    void selectAll(const QString &valueGroupName);
    void copyResultTo(Memo *base);

    struct Widgets
    {
        QTabWidget *pcFilter = nullptr;
        QLineEdit *edtPreHM = nullptr;
        QLineEdit *edtSummation = nullptr;
        QLineEdit *edtDifference = nullptr;
        QLineEdit *edtOppositeSum = nullptr;
        QLineEdit *edtOppositeDiff = nullptr;
        RadioGroup *rgSummationDifference = nullptr;
        RadioGroup *rgOppositeSum = nullptr;
        RadioGroup *rgOppositeDiff = nullptr;
        Memo *edtJunkA = nullptr;
        Memo *edtJunkB = nullptr;
        Memo *edtFundusA = nullptr;
        Memo *edtFundusB = nullptr;
        RadioGroup *rgFundusJoinAnd = nullptr;
        QFrame *gbResult = nullptr;
        Memo *edtResult = nullptr;
        QLineEdit *edtResultCount = nullptr;
        MenuButton *btnCopy = nullptr;
        QMenu *mnuCopy = nullptr;
        QAction *mnuCopyTo = nullptr;
        QAction *mnuCopyToA = nullptr;
        QAction *mnuCopyToB = nullptr;
        QLabel *RzStatusPane1 = nullptr;
        ClockPane *RzClockStatus1 = nullptr;
    } m_widgets;

    // Controls that the tables name, looked up by their object names.
    QHash<QString, CheckGroup *> m_checkGroups;
    QHash<QString, RadioGroup *> m_radioGroups;
    QHash<QString, QPushButton *> m_buttons;
    QHash<QString, QuickSelectBinding> m_quickSelects;
};
