// SPDX-License-Identifier: MIT
#pragma once

/// Returns how many heap allocations the program has made so far (single-threaded use).
long long allocationCount();
