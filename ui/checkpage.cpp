// SPDX-License-Identifier: MIT
#include "ui/checkpage.h"

#include "ui/checkreport.h"
#include "ui/memo.h"
#include "ui/noinputmethod.h"
#include "ui/pagegeometry.h"
#include "ui/pushbutton.h"
#include "ui/radiogroup.h"
#include "ui/tooltipbackground.h"
#include "ui/windowtables.h"

#include <QLabel>
#include <QTextCursor>
#include <QTimer>

#include <mutex>
#include <thread>

using pagegeometry::contentLeft;
using pagegeometry::contentWidth;
using pagegeometry::groupGap;
using pagegeometry::stripTop;

namespace {

// Up to this many characters (some 3,000 draws) a check runs at once; a longer memo is read and
// checked on a worker thread, with the button disabled, so that the window keeps answering.
constexpr qsizetype checkAtOnceLimit = 64 * 1024;
// How often the window looks for a worker's outcome.
constexpr int checkPollMs = 20;
// A long report goes into its memo this many characters at a time, one piece per turn of the
// event loop: a memo takes some 4 s to lay out 20 MB of text at once.
constexpr qsizetype reportPiece = 512 * 1024;

Memo *addMemo(QWidget *parent, const QString &name, const QString &accessibleName)
{
    auto *memo = new Memo(parent);
    memo->setObjectName(name);
    memo->setAccessibleName(accessibleName);
    return memo;
}

QPushButton *addButton(QWidget *parent, const QString &name, const QString &caption,
                       const QRect &geometry)
{
    // Assistive technology names a button by its caption.
    auto *button = new PushButton(caption, parent);
    button->setObjectName(name);
    button->setGeometry(geometry);
    return button;
}

} // namespace

struct CheckPage::PendingCheck
{
    std::mutex mutex;
    bool done = false;
    CheckOutcome outcome;
    qsizetype written = -1; ///< how much of the report is in its memo; -1 before it starts
};

CheckPage::CheckPage(SchemeSource scheme, QWidget *tabPredecessor, QWidget *parent)
    : QFrame(parent)
    , m_scheme(std::move(scheme))
    , m_tabPredecessor(tabPredecessor)
{
    setObjectName(QStringLiteral("pnlCheck"));
}

CheckPage::~CheckPage() = default;

void CheckPage::build()
{
    if (m_built)
        return;
    m_built = true;
    // The draws and their order on the left, the report on the right as tall as the page
    // allows, so that its summary reads without scrolling.
    constexpr int drawsWidth = 200;
    constexpr int reportLeft = contentLeft + drawsWidth + groupGap;
    constexpr int reportBottom = stripTop - 7;
    auto *drawsLabel = new QLabel(QStringLiteral("开奖号码"), this);
    drawsLabel->setObjectName(QStringLiteral("lblCheckDraws"));
    drawsLabel->setGeometry(contentLeft, 8, drawsWidth, 18);
    m_draws = addMemo(this, QStringLiteral("edtCheckDraws"), QStringLiteral("开奖号码"));
    m_draws->setGeometry(contentLeft, 26, drawsWidth, 250);
    m_draws->setToolTip(tables::checkDrawsToolTip());
    drawsLabel->setBuddy(m_draws);

    m_order = new RadioGroup(tables::checkOrderCaptions(), 2, this);
    m_order->setObjectName(QStringLiteral("rgCheckOrder"));
    m_order->setAccessibleName(QStringLiteral("开奖号码顺序"));
    m_order->setGeometry(contentLeft, 282, drawsWidth, m_order->naturalHeight());
    m_check = addButton(this, QStringLiteral("btnCheck"), QStringLiteral("验证"),
                        QRect(contentLeft, reportBottom - 25, 80, 25));
    m_check->setToolTip(tables::checkButtonToolTip());

    m_report = addMemo(this, QStringLiteral("edtCheckReport"), QStringLiteral("验证报告"));
    m_report->setReadOnly(true);
    m_report->setUndoRedoEnabled(false);
    m_report->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    // A long history gives a long report: it scrolls, where the other memos need not.
    m_report->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    useTooltipBackground(m_report);
    refuseInputMethod(m_report);
    m_report->setGeometry(reportLeft, 8, contentLeft + contentWidth - reportLeft, reportBottom - 8);

    // The command strip at the foot of the page, as on the other tabs.
    auto *strip = new QFrame(this);
    strip->setObjectName(QStringLiteral("pnlCheckButtons"));
    strip->setFrameStyle(QFrame::StyledPanel | QFrame::Raised);
    strip->setGeometry(contentLeft, stripTop, contentWidth, 45);
    strip->setAccessibleName(QStringLiteral("命令"));
    m_clear = addButton(strip, QStringLiteral("btnCheckClear"), QStringLiteral("全清"),
                        QRect(10, 10, 75, 25));

    // The page's controls take their turn in the Tab cycle after the base tab's, as they would
    // had they been made at start-up with the others.
    QWidget *previous = m_tabPredecessor;
    for (QWidget *next :
         std::initializer_list<QWidget *>{m_draws, m_order, m_check, m_report, m_clear}) {
        QWidget::setTabOrder(previous, next);
        previous = next;
    }
    connect(m_check, &QPushButton::clicked, this, &CheckPage::btnCheckClick);
    connect(m_clear, &QPushButton::clicked, this, &CheckPage::btnCheckClearClick);
    // Laid out and shown with the page that is coming to the front.
    for (QWidget *child : findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
        child->show();
}

// The scheme as "缩水" reads it, checked against the pasted draws in one engine call; nothing is
// written back but the report, not even the cleaned sum-difference entries.
void CheckPage::btnCheckClick()
{
    const engine::FilterInputs inputs = m_scheme();
    const engine::DrawOrder order =
        m_order->isSelected(1) ? engine::DrawOrder::NewestLast : engine::DrawOrder::NewestFirst;
    QString memo = m_draws->toPlainText();
    if (memo.size() <= checkAtOnceLimit) {
        showCheckOutcome(checkAndReport(inputs, memo, order));
        return;
    }
    // The worker shares only the pending check with the page, so a page closed meanwhile
    // leaves it nothing to write to.
    auto pending = std::make_shared<PendingCheck>();
    m_pendingCheck = pending;
    m_check->setEnabled(false);
    std::thread([pending, inputs, memo = std::move(memo), order] {
        CheckOutcome outcome = checkAndReport(inputs, memo, order);
        const std::lock_guard lock(pending->mutex);
        pending->outcome = std::move(outcome);
        pending->done = true;
    }).detach();
    if (!m_checkPoll) {
        m_checkPoll = new QTimer(this);
        m_checkPoll->setInterval(checkPollMs);
        connect(m_checkPoll, &QTimer::timeout, this, &CheckPage::collectCheck);
    }
    m_checkPoll->start();
}

void CheckPage::collectCheck()
{
    if (!m_pendingCheck)
        return;
    PendingCheck &pending = *m_pendingCheck;
    if (pending.written < 0) {
        {
            const std::lock_guard lock(pending.mutex);
            if (!pending.done)
                return;
        }
        // The worker is done with the pending check: from here on only the page reads it.
        if (pending.outcome.error) {
            const engine::ConversionError error = *pending.outcome.error;
            endCheck();
            emit conversionFailed(error);
            return;
        }
        m_report->clear();
        m_report->setWordWrapMode(QTextOption::WrapAnywhere);
        pending.written = 0;
        m_checkPoll->setInterval(0);
    }
    const QString &text = pending.outcome.report;
    qsizetype end = text.size();
    if (pending.written + reportPiece < text.size()) {
        const qsizetype lineEnd = text.indexOf(u'\n', pending.written + reportPiece);
        end = lineEnd < 0 ? text.size() : lineEnd + 1;
    }
    QTextCursor cursor(m_report->document());
    cursor.movePosition(QTextCursor::End);
    cursor.insertText(text.mid(pending.written, end - pending.written));
    pending.written = end;
    if (end == text.size())
        endCheck();
}

// Stops waiting for a worker's check, or writing its report; what it gives later goes nowhere.
void CheckPage::endCheck()
{
    m_pendingCheck.reset();
    if (m_checkPoll) {
        m_checkPoll->stop();
        m_checkPoll->setInterval(checkPollMs);
    }
    m_check->setEnabled(true);
}

void CheckPage::showCheckOutcome(const CheckOutcome &outcome)
{
    if (outcome.error) {
        emit conversionFailed(*outcome.error);
        return;
    }
    m_report->setPlainText(outcome.report);
}

// The page only: the window's whole clear leaves it alone, as it leaves the bases. A check still
// running, or a report still going in, is dropped with the report.
void CheckPage::btnCheckClearClick()
{
    if (m_pendingCheck)
        endCheck();
    m_draws->clear();
    m_report->clear();
}
