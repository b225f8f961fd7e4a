#pragma once
// A count-to-unlock counter that awards through the static achievements entry point (inert on this platform).
#include "game/achievements/achievement_name.hpp"

class InGameAchievementTracker {
 public:
  InGameAchievementTracker(AchievementName achievement, int unlockValue)
      : _Achievement(achievement), _UnlockValue(unlockValue) {}

  // Adds one; awards once the count has reached the unlock value.
  void IncrementValue();
  void Reset() { _CurrentValue = 0; }
  int CurrentValue() const { return _CurrentValue; }

 private:
  AchievementName _Achievement;
  int _UnlockValue = 0;
  int _CurrentValue = 0;
};
