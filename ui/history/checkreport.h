// SPDX-License-Identifier: MIT
#pragma once

#include "engine/schemecheck.h"
#include "ui/controls/reporttext.h"

#include <QString>

#include <optional>

/// Returns the report of a scheme checked against past draws: first the summary that fits the
/// tab at a glance (the tolerance, hits, what chance gives, the misses by how many conditions
/// beyond the tolerance removed the winning number, the runs), then each active condition's record,
/// then one line per draw, newest first.
QString checkReportText(const engine::SchemeCheck &check, const engine::DrawList &draws);

/// What a check gives the window: the conversion error of the previous-draw entry, or the
/// report with its lines found.
struct CheckOutcome
{
    std::optional<engine::ConversionError> error;
    ReportText report;
};

/// Reads the draws of the memo's text (converted to the code page once) and checks the scheme
/// against them in one engine call. Touches no widget, so it may run on a worker thread.
CheckOutcome checkAndReport(const engine::FilterInputs &inputs, const QString &memo,
                            engine::DrawOrder order);
