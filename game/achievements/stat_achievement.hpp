#pragma once
// A numeric stat that progress achievements watch. Having no value is distinct from 0: a stat the store never
// answered for keeps no value until it is first saved.
#include <memory>
#include <optional>
#include <vector>

#include "game/achievements/achievement_name.hpp"

class StatAchievement {
 public:
  // Starts from the value the static achievements entry point holds for `key` (none on this platform).
  explicit StatAchievement(StatName key);

  StatName StatKey;
  std::optional<int> CurrentValue;

  // value + 1 when there is a value (still none otherwise), then saved.
  void IncrementStat();
  void IncrementStatByValue(int value);
  // A stat without a value is saved as 0.
  void SaveStat();
};

using StatAchievementList = std::vector<std::shared_ptr<StatAchievement>>;

// The first stat of `stats` with that key, or null.
std::shared_ptr<StatAchievement> FindStat(const StatAchievementList& stats, StatName name);
