/*
 * Ties each achievement component class to a string key. The key is independent of the C++ name,
 * so a class may be renamed freely while its string must keep matching what scenes and templates
 * use.
 */
#include "game/achievements/game_achievements_module.hpp"

#include "engine/scene/component_registry.hpp"
#include "game/achievements/achievement_mapper.hpp"
#include "game/achievements/achievements_controller.hpp"
#include "game/achievements/game_jolt_manager.hpp"
#include "game/achievements/steam_achievements.hpp"

void installGameAchievements() {
  ink::registerComponent<GameJoltManager>("GameJoltManager");
  ink::registerComponent<AchievementsController>("AchievementsController");
  ink::registerComponent<AchievementMapper>("AchievementMapper");
  ink::registerComponent<AchievementsDebugHelper>("AchievementsDebugHelper");
  ink::registerComponent<SteamManager>("SteamManager");
}
