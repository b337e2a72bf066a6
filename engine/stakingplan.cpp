// SPDX-License-Identifier: MIT
#include "engine/stakingplan.h"

#include <algorithm>
#include <array>

namespace engine {

namespace {

struct FieldRange
{
    PlanField field;
    std::int64_t value;
    std::int64_t least;
    std::int64_t most;
};

// Returns a / b rounded up, for a ≥ 0 and b > 0.
std::int64_t ceilDiv(std::int64_t a, std::int64_t b)
{
    return a / b + (a % b != 0);
}

__extension__ using Wide = __int128;

// Returns a / b rounded down, for b > 0.
std::int64_t floorDiv(Wide a, Wide b)
{
    const Wide q = a / b;
    return static_cast<std::int64_t>(q - (a % b != 0 && a < 0));
}

} // namespace

std::optional<PlanInputError> checkPlanInputs(const PlanInputs &inputs)
{
    const std::array<FieldRange, 6> common{{
        {PlanField::Kept, inputs.kept, 1, 100},
        {PlanField::UnitStake, inputs.unitStake, 1, 10'000 * yuan},
        {PlanField::UnitPrize, inputs.unitPrize, 1, 10'000'000 * yuan},
        {PlanField::Steps, inputs.steps, 1, 100},
        {PlanField::StartMultiplier, inputs.startMultiplier, 1, 1'000'000},
        {PlanField::MultiplierCap, inputs.multiplierCap, 1, 100'000'000},
    }};
    std::optional<FieldRange> own;
    switch (inputs.mode) {
    case StakingMode::ProfitRate:
        own = FieldRange{PlanField::ProfitRate, inputs.profitRate, 0, 1000};
        break;
    case StakingMode::FixedProfit:
        own = FieldRange{PlanField::FixedProfit, inputs.fixedProfit, 0, 10'000'000 * yuan};
        break;
    case StakingMode::Doubling:
        own = FieldRange{PlanField::DoublingFactor, inputs.doublingFactor, 2, 10};
        break;
    case StakingMode::FixedMultiplier:
        break;
    }
    auto outOfRange = [](const FieldRange &f) {
        return f.value < f.least || f.value > f.most;
    };
    for (const FieldRange &f : common)
        if (outOfRange(f))
            return PlanInputError{f.field, f.value, f.least, f.most};
    if (own && outOfRange(*own))
        return PlanInputError{own->field, own->value, own->least, own->most};
    return std::nullopt;
}

// 翻倍 and 固定倍数 do not depend on the draw: their multipliers are worked once. A 翻倍 run
// stops growing at the first step past the cap, which no plan gets beyond.
StakeRule::StakeRule(const PlanInputs &inputs)
    : m_inputs(inputs)
{
    if (inputs.mode != StakingMode::Doubling && inputs.mode != StakingMode::FixedMultiplier)
        return;
    const std::int64_t factor = inputs.mode == StakingMode::Doubling ? inputs.doublingFactor : 1;
    m_fixedMultipliers.reserve(static_cast<std::size_t>(inputs.steps));
    std::int64_t m = inputs.startMultiplier;
    for (int step = 1; step <= inputs.steps; ++step) {
        m_fixedMultipliers.push_back(m);
        if (m <= inputs.multiplierCap)
            m *= factor; // at most 10^8 × 10
    }
}

// The bounds that keep every product in 64 bits: a 倍's prize P ≤ 10^10 厘 and stake
// B ≤ 100 × 10^7 厘; a multiplier is checked against the cap (≤ 10^8) before it multiplies
// anything, so a stake is at most 10^17 and a prize at most 10^18 厘; the stake so far is at
// most outlayLimit = 10^15 厘, so (100 + r) × it is at most 1.1 × 10^18.
StepStake StakeRule::work(int kept, int step, Money outlay) const
{
    const PlanInputs &in = m_inputs;
    const Money perMultiple = kept * in.unitStake;
    StepStake result;
    std::int64_t m = in.startMultiplier;
    switch (in.mode) {
    case StakingMode::ProfitRate: {
        // A hit must leave r% of all staked: m × (100P − (100 + r)B) ≥ (100 + r) × outlay.
        const std::int64_t rate = 100 + in.profitRate;
        const std::int64_t margin = 100 * in.unitPrize - rate * perMultiple;
        if (margin <= 0) {
            result.limit = StepLimit::NoProfit;
            return result;
        }
        m = std::max(m, ceilDiv(rate * outlay, margin));
        break;
    }
    case StakingMode::FixedProfit: {
        // A hit must leave X: m × (P − B) ≥ outlay + X.
        const Money margin = in.unitPrize - perMultiple;
        if (margin <= 0) {
            result.limit = StepLimit::NoProfit;
            return result;
        }
        m = std::max(m, ceilDiv(outlay + in.fixedProfit, margin));
        break;
    }
    case StakingMode::Doubling:
    case StakingMode::FixedMultiplier:
        m = m_fixedMultipliers[static_cast<std::size_t>(step - 1)];
        break;
    }
    result.multiplier = m;
    if (m > in.multiplierCap) {
        result.limit = StepLimit::OverCap;
        return result;
    }
    result.stake = perMultiple * m;
    result.outlay = outlay + result.stake;
    if (result.outlay > outlayLimit)
        result.limit = StepLimit::OverOutlay;
    return result;
}

// The expectations are sums of chances times money, so they are doubles of 元: what a player
// can expect, never money anyone holds. Everything money-like that a player holds is whole 厘.
StakingPlan planStakes(const PlanInputs &inputs)
{
    StakingPlan plan;
    plan.m_error = checkPlanInputs(inputs);
    if (plan.m_error)
        return plan;

    // The chance of a miss straight from whole numbers: 1 − 0.99 would carry 0.99's rounding.
    const double p = inputs.kept / 100.0;
    const double q = (100 - inputs.kept) / 100.0;
    const StakeRule rule(inputs);
    plan.m_steps.reserve(static_cast<std::size_t>(inputs.steps));
    Money outlay = 0;
    for (int step = 1; step <= inputs.steps; ++step) {
        const StepStake worked = rule.work(inputs.kept, step, outlay);
        if (worked.limit != StepLimit::None) {
            PlanEnd &end = plan.m_end;
            end.limit = worked.limit;
            end.step = step;
            end.multiplier = worked.multiplier;
            end.outlay = worked.outlay;
            end.stakePerMultiple = inputs.kept * inputs.unitStake;
            end.prizePerMultiple = inputs.unitPrize;
            break;
        }
        outlay = worked.outlay;
        PlanStep row;
        row.step = step;
        row.multiplier = worked.multiplier;
        row.stake = worked.stake;
        row.outlay = outlay;
        row.prize = inputs.unitPrize * worked.multiplier;
        row.profit = row.prize - outlay;
        row.profitRate = floorDiv(Wide{row.profit} * 10000, outlay);
        const Scaled reach = power(q, step - 1);
        row.reach = reach.probability();
        row.firstHit = (Scaled::of(p) * reach).probability();
        plan.m_steps.push_back(row);
    }

    const int n = static_cast<int>(plan.m_steps.size());
    const Scaled runOut = power(q, n);
    const double bust = runOut.value();
    plan.m_bustChance = runOut.probability();
    plan.m_hitChance = Scaled::of(1 - bust).probability();
    double result = 0;
    double staked = 0;
    for (const PlanStep &row : plan.m_steps) {
        result += row.firstHit.value() * static_cast<double>(row.profit);
        staked += row.reach.value() * static_cast<double>(row.stake);
    }
    result -= bust * static_cast<double>(plan.bustLoss());
    plan.m_expectedResult = result / yuan;
    plan.m_expectedStake = staked / yuan;
    plan.m_payback =
        static_cast<double>(inputs.unitPrize) / (100.0 * static_cast<double>(inputs.unitStake));
    return plan;
}

} // namespace engine
