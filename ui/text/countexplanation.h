// SPDX-License-Identifier: MIT
#pragma once

#include "bases/baseoperation.h"
#include "engine/conditionbreakdown.h"

#include <QString>

/// Returns how the count line explains a filter run: each active condition, with how many of
/// the 100 numbers it removes on its own and how many come back when only it is switched off,
/// then, with a tolerance, how many numbers it let back, and how many numbers pass them all.
QString filterExplanation(const engine::ConditionBreakdown &breakdown);

/// Returns how the count line explains a base operation: how many different numbers each base
/// holds, and how many the operation gives.
QString baseExplanation(const bases::BaseResult &result, bases::Operation operation);
