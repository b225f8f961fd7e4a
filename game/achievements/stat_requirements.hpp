#pragma once
// The award check of progress achievements, shared by the achievement manager and the static entry point.
#include <functional>
#include <memory>
#include <vector>

#include "game/achievements/achievement.hpp"
#include "game/achievements/stat_achievement.hpp"

using AchievementList = std::vector<std::shared_ptr<Achievement>>;

// Awards, in catalogue order, every progress achievement that watches `stat` itself and whose minimum the stat's
// value has reached; then logs one progress line per progress achievement of the catalogue.
void CheckStatRequirements(const AchievementList& catalogue, const std::shared_ptr<StatAchievement>& stat,
                           const std::function<void(const Achievement&)>& award);
