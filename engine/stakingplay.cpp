// SPDX-License-Identifier: MIT
#include "engine/stakingplay.h"

#include "engine/schemecheck.h"

#include <algorithm>

namespace engine {

PlanPlay playPlan(std::span<const DrawVerdict> verdicts, const PlanInputs &inputs)
{
    PlanPlay play;
    // Each draw brings its own 注数, so the plan's is not checked.
    PlanInputs checked = inputs;
    checked.kept = 1;
    play.m_error = checkPlanInputs(checked);
    if (play.m_error)
        return play;
    play.m_inputs = inputs;

    const StakeRule rule(inputs);
    play.m_draws.reserve(verdicts.size());
    int step = 1;
    Money outlay = 0;
    Money balance = 0;
    int missRun = 0;
    auto startAgain = [&] {
        step = 1;
        outlay = 0;
    };
    // The verdicts are listed newest first: the play walks them from the back.
    for (auto it = verdicts.rbegin(); it != verdicts.rend(); ++it) {
        const DrawVerdict &verdict = *it;
        if (!verdict.counted)
            continue;
        PlayedDraw played;
        played.draw = verdict.draw;
        played.kept = verdict.kept();
        played.step = step;
        played.hit = played.kept > 0 && verdict.hit();
        played.balance = balance;
        if (played.kept == 0) {
            play.m_draws.push_back(played);
            continue;
        }
        const StepStake worked = rule.work(played.kept, step, outlay);
        played.multiplier = worked.multiplier;
        if (worked.limit != StepLimit::None) {
            played.kind = PlayedKind::Bust;
            played.limit = worked.limit;
            ++play.m_busts;
            startAgain();
            play.m_draws.push_back(played);
            continue;
        }
        // Within the limit the balance moves by at most a prize (10^18 厘) a draw, so this
        // sum cannot overflow; a draw that would take it past the limit is not played.
        const Money after =
            balance - worked.stake + (played.hit ? inputs.unitPrize * worked.multiplier : 0);
        if (after > balanceLimit || after < -balanceLimit) {
            play.m_stoppedAtBalanceLimit = true;
            break;
        }
        balance = after;
        played.balance = balance;
        played.stake = worked.stake;
        outlay = worked.outlay;
        play.m_largestOutlay = std::max(play.m_largestOutlay, outlay);
        play.m_lowestBalance = std::min(play.m_lowestBalance, balance);
        if (played.hit) {
            played.kind = PlayedKind::Win;
            ++play.m_plansWon;
            missRun = 0;
            startAgain();
        } else {
            play.m_longestMissRun = std::max(play.m_longestMissRun, ++missRun);
            if (step == inputs.steps) {
                played.kind = PlayedKind::Bust;
                ++play.m_busts;
                startAgain();
            } else {
                played.kind = PlayedKind::Miss;
                ++step;
            }
        }
        play.m_draws.push_back(played);
    }
    if (outlay > 0) {
        play.m_runningStep = step;
        play.m_runningOutlay = outlay;
    }
    play.m_net = balance;
    return play;
}

} // namespace engine
