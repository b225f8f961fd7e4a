/*
 * Picks the progress achievements whose minimum a stat has reached, hands them to a callback, then
 * logs progress for the catalogue. Nothing is remembered between calls, so an achievement past its
 * minimum is handed over again on each check and the callback must cope with repeats.
 */
#include "game/achievements/stat_requirements.hpp"

#include <string>

#include "engine/log/log.hpp"

namespace {

const ProgressAchievement* AsProgress(const std::shared_ptr<Achievement>& achievement) {
  // Null for other kinds of achievement and for empty catalogue entries, so callers skip both with
  // one test.
  return dynamic_cast<const ProgressAchievement*>(achievement.get());
}

void LogProgress(const ProgressAchievement& achievement) {
  const StatRequirement& requirement = achievement.StatRequirement;
  const StatAchievement* stat = requirement.Stat.get();
  const std::string current = stat && stat->CurrentValue ? std::to_string(*stat->CurrentValue) : std::string();
  ink::log::info("*AchievementController* Checking achievement " + achievement.DisplayName + " with stat requirement " +
                 std::string(stat ? ToString(stat->StatKey) : std::string_view()) + " and minimum req " +
                 std::to_string(requirement.MinimumRequirement) + " current amount is " + current);
}

}  // namespace

void CheckStatRequirements(const AchievementList& catalogue, const std::shared_ptr<StatAchievement>& stat,
                           const std::function<void(const Achievement&)>& award) {
  if (stat && stat->CurrentValue) {
    for (const auto& achievement : catalogue) {
      const ProgressAchievement* progress = AsProgress(achievement);
      // Compares the objects, not their keys: another stat object with the same key does not
      // match. With a minimum of 10, a value of 9 gives nothing and 10 awards.
      if (progress && progress->StatRequirement.Stat == stat &&
          *stat->CurrentValue >= progress->StatRequirement.MinimumRequirement)
        award(*progress);
    }
  }
  for (const auto& achievement : catalogue)
    if (const ProgressAchievement* progress = AsProgress(achievement)) LogProgress(*progress);
}
