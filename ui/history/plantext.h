// SPDX-License-Identifier: MIT
#pragma once

#include "engine/stakingplan.h"

#include <QString>

#include <array>

namespace engine {
struct BustChance;
struct ConversionError;
class PlanPlay;
} // namespace engine

// The words of the 倍投计划 window: its inputs as a table, what is wrong with one, how the plan
// table ended, the honest lines under it and what the plan did on the pasted draws.

/// What a plan input holds.
enum class PlanFieldKind {
    Whole, ///< a whole number
    Money, ///< 元 with up to three decimals, kept as 厘
};

/// One input of the plan as the window shows it.
struct PlanFieldRow
{
    engine::PlanField field;
    const char *name;       ///< as a message names it
    const char *caption;    ///< the label's text, its mnemonic marked
    const char *objectName; ///< of the edit
    const char *unit;       ///< after the edit, "" for none
    PlanFieldKind kind;
    const char *defaultText; ///< the edit's text when the window opens; 注数 takes the scheme's
    const char *toolTip;
};

/// The inputs in the order the engine checks them, which is the order of PlanField.
extern const std::array<PlanFieldRow, 9> planFieldRows;

/// Returns the row of a field.
const PlanFieldRow &planFieldRow(engine::PlanField field);

/// Returns what is wrong with an input, `typed` being what its edit holds: the field, its
/// range and the text, in one sentence.
QString planInputErrorText(const engine::PlanInputError &error, const QString &typed);

/// Returns the line that says why the table ends where it does, or nothing when it holds every
/// step; with no step tabled it is the whole answer.
QString planEndText(const engine::StakingPlan &plan, const engine::PlanInputs &inputs);

/// The honest lines under the table, each a sentence, in the order they are shown.
struct HonestLines
{
    QString bust;     ///< the chance the plan runs out without a hit and what it loses then
    QString hit;      ///< the chance of a hit on some step
    QString expected; ///< the result and the stake a player can expect
    QString payback;  ///< the share the game pays back, the same for every plan
    QString spread;   ///< what raising the stake after a miss changes, and what not
};
HonestLines honestLines(const engine::StakingPlan &plan, const engine::PlanInputs &inputs);

/// Returns the lines on the plan played over the draws: the draws played, the plans won and
/// busted, the plan still running, the money.
QString playFiguresText(const engine::PlanPlay &play);

/// Returns the line that holds the busts against the busts at random; while the chance is
/// worked out (null), says so.
QString bustChanceText(const engine::PlanPlay &play, const engine::BustChance *chance);

/// Returns why the scheme could not be checked on the draws.
QString conversionErrorText(const engine::ConversionError &error);
