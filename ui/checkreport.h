// SPDX-License-Identifier: MIT
#pragma once

#include "engine/schemecheck.h"

#include <QString>

/// Returns a probability as a player reads it: two significant figures, "0.032", and below
/// one in a thousand in powers of ten, "3.2×10⁻⁸".
QString probabilityText(const engine::Probability &probability);

/// Returns the report of a scheme checked against past draws: first the summary that fits the
/// tab at a glance (hits, what chance gives, the misses by how many conditions removed the
/// winning number, the runs), then each active condition's record, then one line per draw,
/// newest first.
QString checkReportText(const engine::SchemeCheck &check, const engine::DrawList &draws);
