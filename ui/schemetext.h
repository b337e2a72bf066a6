// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

namespace engine {
struct FilterInputs;
struct FilterResult;
} // namespace engine

/// Returns the scheme to share: a heading, one line per active condition in condition order
/// saying what it holds as the run read it, then the numbers it gives ten to a line and the
/// count line. `result` is the run of `inputs` and must not have ended in an error.
QString schemeText(const engine::FilterInputs &inputs, const engine::FilterResult &result);
