// The scenes that the rules themselves load.
#pragma once

namespace clicker {

constexpr auto BATTLE_SCENE = "BossBattle";
constexpr auto SELECTION_SCENE = "BossSelection";

}  // namespace clicker
