// SPDX-License-Identifier: MIT
#pragma once

#include "engine/schemecheck.h"

#include <QString>

#include <optional>

/// Returns a probability as a player reads it: two significant figures, "0.032", and below
/// one in a thousand in powers of ten, "3.2×10⁻⁸".
QString probabilityText(const engine::Probability &probability);

/// Returns a draw's name as the player pasted it, or "第N行" after its memo line when the line
/// held nothing before the five digits.
QString drawName(const engine::Draw &draw);

/// Returns the report of a scheme checked against past draws: first the summary that fits the
/// tab at a glance (the tolerance, hits, what chance gives, the misses by how many conditions
/// beyond the tolerance removed the winning number, the runs), then each active condition's record,
/// then one line per draw, newest first.
QString checkReportText(const engine::SchemeCheck &check, const engine::DrawList &draws);

/// What a check gives the window: the conversion error of the previous-draw entry, or the
/// report.
struct CheckOutcome
{
    std::optional<engine::ConversionError> error;
    QString report;
};

/// Reads the draws of the memo's text (converted to the code page once) and checks the scheme
/// against them in one engine call. Touches no widget, so it may run on a worker thread.
CheckOutcome checkAndReport(const engine::FilterInputs &inputs, const QString &memo,
                            engine::DrawOrder order);
