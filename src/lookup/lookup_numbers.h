// Numbered controls of the lookup maintenance panel that the combo fillers reach.
#pragma once

constexpr int ControlMaintIncludedIn1Combo = 536;
constexpr int ControlMaintIncludedIn2Combo = 537;
