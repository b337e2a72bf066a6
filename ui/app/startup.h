// SPDX-License-Identifier: MIT
#pragma once

#include <memory>

class TFrmTSFilter;

/// Sets the application title, icon and font; call once after creating the application object.
void setUpApplication();

/// Sets up the application and returns its main window in its initial state, not yet shown.
std::unique_ptr<TFrmTSFilter> startUp();
