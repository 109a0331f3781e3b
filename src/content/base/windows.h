// The base's windows, bars and buttons.
#pragma once

#include "base/buildings.h"

namespace larkwing::content {

/// The window of a building kind; None and unknown kinds get the plain one.
const Template& WindowFor(BuildingTypes type);
const Template& NameBar();
const Template& MineBar();
/// The button that finishes a ready upgrade, over its building.
const Template& ReadyButton();

} // namespace larkwing::content
