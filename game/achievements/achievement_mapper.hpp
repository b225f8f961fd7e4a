#pragma once
// Scene behaviours that only carry achievement configuration: a name -> trophy number list, and a debug flag.
#include <vector>

#include "framework/core/qel_behaviour.hpp"
#include "game/achievements/achievement.hpp"

class AchievementMapper : public QEL::Core::QELBehaviour {
 public:
  std::vector<AchievementIDMapping> achievementIDs;

  template <class F>
  static void reflect(F& f) {
    f.field("achievementIDs", &AchievementMapper::achievementIDs);
  }
};

class AchievementsDebugHelper : public QEL::Core::QELBehaviour {
 public:
  bool _ShowDebugInfo = false;

  template <class F>
  static void reflect(F& f) {
    f.field("_ShowDebugInfo", &AchievementsDebugHelper::_ShowDebugInfo);
  }
};
