/*
 * Holds the static achievement state in one shared object and gives bodies to the static calls
 * that are not inline. Initialize() installs the back-end and empties the lists; the stat check
 * later walks the same catalogue and passes its awards to that back-end. Scene instances only
 * gather a list of mappers.
 */
#include "game/achievements/achievements_controller.hpp"

#include "engine/log/log.hpp"
#include "game/achievements/achievement_mapper.hpp"
#include "game/achievements/steam_achievements.hpp"

// Built on the first call, so callers do not depend on the order in which statics of different
// files are initialized.
AchievementsController::StaticState& AchievementsController::State() {
  static StaticState state;
  return state;
}

void AchievementsController::Initialize() {
  StaticState& state = State();
  state._CurrentAchievementsController = std::make_unique<SteamAchievements>();
  state._CurrentAchievementsController->Initialize({});
  ink::log::info("Initializing stat achievements.");
  state._StatAchievements.clear();
  state._AchievementNames.clear();
  state.Achievements.clear();
}

void AchievementsController::SetStat(StatName, int) {
  ink::log::info("AchievementController - cannot set achievement");
}

void AchievementsController::SetAchievementUser(int userID) {
  // Before Initialize() there is no back-end and the user ID is dropped, not kept for later.
  if (IAchievements* backEnd = State()._CurrentAchievementsController.get()) backEnd->SetAchievementUser(userID);
}

void AchievementsController::CheckAchievementsAgainstStatRequirements(StatName stat) {
  StaticState& state = State();
  // An unlisted stat is passed on as null: nothing is awarded, but the progress lines are still
  // logged.
  CheckStatRequirements(state.Achievements, FindStat(state._StatAchievements, stat), [&](const Achievement& a) {
    ink::log::info("*AchievementController* Awarding achievement " + a.DisplayName);
    if (state._CurrentAchievementsController) state._CurrentAchievementsController->SetAchievement(a.AchievementName);
  });
}

void AchievementsController::Init() {
  QELBehaviour::Init();
  // Emptied first so that a repeated Init() does not list a mapper twice.
  achievementMappers.clear();
  for (AchievementMapper* mapper : sceneObject().getComponentsInChildren<AchievementMapper>(true))
    achievementMappers.emplace_back(mapper);
}

void AchievementsController::OnDisposed() {
  achievementMappers.clear();
  QELBehaviour::OnDisposed();
}
