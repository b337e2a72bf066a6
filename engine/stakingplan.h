// SPDX-License-Identifier: MIT
#pragma once

#include "engine/probability.h"

#include <cstdint>
#include <optional>
#include <vector>

// A 倍投计划 (staking plan): the player stakes the numbers a scheme keeps and, after every miss,
// raises the multiplier (倍数) so that a hit on any step wins back all that was staked and more.
//
//   PlanInputs --checkPlanInputs--> what is out of range, if anything
//   PlanInputs --StakeRule--> the multiplier of one step on one draw (shared by all below)
//   PlanInputs --planStakes--> StakingPlan: the table step by step and its honest figures
//   verdicts of a check (engine/schemecheck.h) --playPlan--> PlanPlay (engine/stakingplay.h)
//   PlanPlay --chanceOfAtLeastAsManyBusts--> were these draws unlucky? (engine/bustchance.h)
//
// Money is whole 厘 (0.001 元) in 64 bits; every limit below keeps each product of money and
// multiplier inside them.
namespace engine {

/// Whole 厘 (0.001 元).
using Money = std::int64_t;

/// 1 元 in 厘.
inline constexpr Money yuan = 1000;
/// The most a plan may have staked so far: 10^12 元.
inline constexpr Money outlayLimit = 1'000'000'000'000 * yuan;
/// The balance a play over past draws stays within, either way: 10^15 元.
inline constexpr Money balanceLimit = 1'000'000'000'000'000 * yuan;

/// How the multiplier is raised after a miss.
enum class StakingMode {
    ProfitRate,      ///< 利润率: the smallest multiplier whose hit makes r% on all staked
    FixedProfit,     ///< 固定利润: the smallest multiplier whose hit makes X 元 on all staked
    Doubling,        ///< 翻倍: each step k times the one before
    FixedMultiplier, ///< 固定倍数: every step at the starting multiplier
};

/// A plan as the player sets it up.
struct PlanInputs
{
    int kept = 1;                         ///< 注数: the numbers staked, 1-100
    Money unitStake = 2 * yuan;           ///< 单注金额: 1 厘 to 10,000 元
    Money unitPrize = 100 * yuan;         ///< 单注奖金: 1 厘 to 10,000,000 元
    int steps = 10;                       ///< 期数: 1-100
    std::int64_t startMultiplier = 1;     ///< 起始倍数: 1-1,000,000
    std::int64_t multiplierCap = 100'000; ///< 倍数上限: 1-100,000,000
    StakingMode mode = StakingMode::ProfitRate;
    int profitRate = 10;    ///< 利润率 in whole percent, 0-1000 (利润率 only)
    Money fixedProfit = 0;  ///< 固定利润: 0 to 10,000,000 元 (固定利润 only)
    int doublingFactor = 2; ///< 翻倍: 2-10 (翻倍 only)

    friend bool operator==(const PlanInputs &, const PlanInputs &) = default;
};

/// An input of the plan, named for the message that says it is out of range.
enum class PlanField {
    Kept,            ///< 注数, 1 to 100
    UnitStake,       ///< 单注金额, 1 厘 to 10,000 元
    UnitPrize,       ///< 单注奖金, 1 厘 to 10,000,000 元
    Steps,           ///< 期数, 1 to 100
    StartMultiplier, ///< 起始倍数, 1 to 1,000,000
    MultiplierCap,   ///< 倍数上限, 1 to 100,000,000
    ProfitRate,      ///< 利润率, 0 to 1000 (percent), checked with 方式 利润率 only
    FixedProfit,     ///< 固定利润, 0 to 10,000,000 元, checked with 方式 固定利润 only
    DoublingFactor,  ///< 翻倍, 2 to 10, checked with 方式 翻倍 only
};

/// An input out of range, with what a message needs: the value and the range, in the field's
/// own unit (厘 for money).
struct PlanInputError
{
    PlanField field = PlanField::Kept;
    std::int64_t value = 0;
    std::int64_t least = 0;
    std::int64_t most = 0;
};

/// Returns the first input out of range, in the order of PlanField, or nothing when all are in
/// range. The 方式's own figure is checked only for the 方式 chosen.
std::optional<PlanInputError> checkPlanInputs(const PlanInputs &inputs);

/// Why a step cannot be staked.
enum class StepLimit : std::uint8_t {
    None,       ///< it can
    NoProfit,   ///< no multiplier reaches the target: a 倍's prize does not beat its stake with it
    OverCap,    ///< the multiplier needed passes 倍数上限
    OverOutlay, ///< the stake so far would pass outlayLimit
};

/// One step worked out on one draw.
struct StepStake
{
    StepLimit limit = StepLimit::None;
    std::int64_t multiplier = 0; ///< the multiplier (with OverCap, the one needed)
    Money stake = 0;             ///< 注数 × 单注金额 × multiplier
    Money outlay = 0;            ///< the stake so far with this step's (with OverOutlay, past it)
};

/// The multiplier rule of a plan. Every multiplier is worked in whole numbers: for 利润率 the
/// smallest m ≥ 起始倍数 with m × (100 × prize − (100 + r) × stake, a 倍 each) ≥ (100 + r) ×
/// the stake so far, for 固定利润 likewise against stake so far + X; never a rounded double.
class StakeRule
{
public:
    /// Takes valid inputs (checkPlanInputs); their 注数 is not used.
    explicit StakeRule(const PlanInputs &inputs);
    /// Returns step `step` (1-based, at most 期数) staked on a draw with `kept` numbers (1-100)
    /// after `outlay` (0 to outlayLimit) staked so far in the plan.
    StepStake work(int kept, int step, Money outlay) const;

private:
    PlanInputs m_inputs;
    std::vector<std::int64_t> m_fixedMultipliers; ///< 翻倍 and 固定倍数: step i's, capped early
};

/// One step of the plan table.
struct PlanStep
{
    int step = 0;                ///< 1-based
    std::int64_t multiplier = 0; ///< 倍数
    Money stake = 0;             ///< this step's stake: 注数 × 单注金额 × multiplier
    Money outlay = 0;            ///< the stake so far, this step's included
    Money prize = 0;             ///< what a hit on this step pays: 单注奖金 × multiplier
    Money profit = 0;            ///< prize − outlay: what a hit on this step leaves
    /// profit / outlay in hundredths of a percent, rounded down: never more than is made.
    std::int64_t profitRate = 0;
    Probability reach;    ///< the chance of coming to this step: no hit before, (1 − p)^(i−1)
    Probability firstHit; ///< the chance the plan's first hit is on this step, p(1 − p)^(i−1)
};

/// How the table ended.
struct PlanEnd
{
    StepLimit limit = StepLimit::None; ///< None: every step tabled
    int step = 0;                      ///< the step that could not be staked
    std::int64_t multiplier = 0;       ///< the multiplier it needed (OverCap, OverOutlay)
    Money outlay = 0;                  ///< the stake so far it would have come to (OverOutlay)
    Money stakePerMultiple = 0;        ///< 注数 × 单注金额: a 倍's stake (NoProfit)
    Money prizePerMultiple = 0;        ///< 单注奖金: a 倍's prize (NoProfit)
};

/// The plan tabled step by step, with its honest figures. p = 注数 / 100 is a step's chance of
/// a hit, each draw's last two digits uniform and independent; n is the steps tabled.
class StakingPlan
{
public:
    /// Returns the input out of range; when set, nothing was tabled.
    const std::optional<PlanInputError> &error() const { return m_error; }
    /// Returns the steps tabled, step 1 first.
    const std::vector<PlanStep> &steps() const { return m_steps; }
    /// Returns how the table ended: after 期数 steps, or before a step it could not stake.
    const PlanEnd &end() const { return m_end; }

    /// Returns the chance the whole plan runs out without a hit (爆): (1 − p)^n.
    const Probability &bustChance() const { return m_bustChance; }
    /// Returns what is lost then: everything staked, the stake so far of the last step.
    Money bustLoss() const { return m_steps.empty() ? 0 : m_steps.back().outlay; }
    /// Returns the chance of a hit on some step: 1 − (1 − p)^n.
    const Probability &hitChance() const { return m_hitChance; }
    /// Returns the result a player can expect, in 元 (an expectation, not money held): each
    /// step's profit by the chance its hit is the first, less the bust loss by its chance.
    double expectedResult() const { return m_expectedResult; }
    /// Returns the stake a player can expect to lay out, in 元: each step's by its reach.
    double expectedStake() const { return m_expectedStake; }
    /// Returns the share of the stakes the game pays back, 单注奖金 / (100 × 单注金额): the
    /// same for every plan, as expectedResult = (payback − 1) × expectedStake.
    double payback() const { return m_payback; }

private:
    friend StakingPlan planStakes(const PlanInputs &);

    std::optional<PlanInputError> m_error;
    std::vector<PlanStep> m_steps;
    PlanEnd m_end;
    Probability m_bustChance;
    Probability m_hitChance;
    double m_expectedResult = 0;
    double m_expectedStake = 0;
    double m_payback = 0;
};

/// Tables the plan, step 1 to 期数, ending early where a step cannot be staked.
StakingPlan planStakes(const PlanInputs &inputs);

} // namespace engine
