// SPDX-License-Identifier: MIT
#pragma once

#include "engine/stakingplan.h"

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

// A staking plan played over past draws: on each draw the player stakes what the scheme kept
// for it (its own 注数), the multiplier worked by the plan's rule (engine/stakingplan.h).
namespace engine {

struct DrawVerdict;

/// What became of one draw.
enum class PlayedKind : std::uint8_t {
    NoBet, ///< the scheme kept nothing: no bet, and the plan stays at its step
    Miss,  ///< a bet that missed: the plan goes on to the next step
    Win,   ///< a bet that hit: the plan is won and starts again at step 1
    Bust,  ///< 爆: a miss on the last step, or a step that could not be staked; starts again
};

/// One draw of the play.
struct PlayedDraw
{
    int draw = 0; ///< index into DrawList::draws
    int kept = 0; ///< the draw's 注数
    int step = 0; ///< the plan's step on this draw, 1 to 期数
    PlayedKind kind = PlayedKind::NoBet;
    /// With a bust, why the step could not be staked; None when it was, and missed.
    StepLimit limit = StepLimit::None;
    bool hit = false;            ///< the draw's last two digits were among the numbers kept
    std::int64_t multiplier = 0; ///< the 倍数 staked (a bust without a bet: the one it needed)
    Money stake = 0;             ///< staked on this draw, 0 without a bet
    Money balance = 0;           ///< the balance after the draw, from 0 before the first
};

/// The play over the draws, oldest to newest.
class PlanPlay
{
public:
    /// Returns the input out of range (注数 is not an input here); when set, nothing was played.
    const std::optional<PlanInputError> &error() const { return m_error; }
    /// Returns the inputs played with.
    const PlanInputs &inputs() const { return m_inputs; }
    /// Returns one record per counted draw played, oldest first.
    const std::vector<PlayedDraw> &draws() const { return m_draws; }

    /// Returns the plans won: draws on which a bet hit.
    int plansWon() const { return m_plansWon; }
    /// Returns the plans busted (爆).
    int busts() const { return m_busts; }
    /// Returns the step the unfinished plan is on after the newest draw, 0 when none is.
    int runningStep() const { return m_runningStep; }
    /// Returns what the unfinished plan has staked so far, 0 when none is running.
    Money runningOutlay() const { return m_runningOutlay; }
    /// Returns the balance after the newest draw played: prizes won less all staked.
    Money net() const { return m_net; }
    /// Returns the lowest the balance went, 0 when it never went below.
    Money lowestBalance() const { return m_lowestBalance; }
    /// Returns the most one plan had staked so far.
    Money largestOutlay() const { return m_largestOutlay; }
    /// Returns the longest run of misses among the draws with a bet.
    int longestMissRun() const { return m_longestMissRun; }
    /// Returns whether the play stopped before a draw that would have taken the balance past
    /// balanceLimit either way; draws() ends there.
    bool stoppedAtBalanceLimit() const { return m_stoppedAtBalanceLimit; }

private:
    friend PlanPlay playPlan(std::span<const DrawVerdict>, const PlanInputs &);

    std::optional<PlanInputError> m_error;
    PlanInputs m_inputs;
    std::vector<PlayedDraw> m_draws;
    int m_plansWon = 0;
    int m_busts = 0;
    int m_runningStep = 0;
    Money m_runningOutlay = 0;
    Money m_net = 0;
    Money m_lowestBalance = 0;
    Money m_largestOutlay = 0;
    int m_longestMissRun = 0;
    bool m_stoppedAtBalanceLimit = false;
};

/// Plays the plan over the check's verdicts, which come newest first as
/// SchemeCheck::verdicts() lists them; the counted ones are played oldest first. The 注数 of
/// `inputs` is not used: each draw stakes the numbers the scheme kept for it. The multiplier
/// of step i is worked afresh on each draw, with that draw's 注数 and the stake so far in the
/// plan, so the profit target holds on every draw. A step that cannot be staked on a draw
/// (no multiplier reaches the target, or the cap or outlayLimit is passed) busts the plan on
/// that draw without a bet, whether the draw was kept or not.
PlanPlay playPlan(std::span<const DrawVerdict> verdicts, const PlanInputs &inputs);

} // namespace engine
