#pragma once
// The achievement back-end of a bot's run: connected, so the game's awards go through as in a signed-in play, but
// kept in a list for the report instead of reaching anybody's trophy account.
#include <algorithm>
#include <memory>
#include <vector>

#include "game/achievements/inert_achievements.hpp"

namespace autoplay {

class RecordedAchievements : public InertAchievements {
 public:
  explicit RecordedAchievements(std::shared_ptr<std::vector<AchievementName>> awarded) : awarded_(std::move(awarded)) {}

  bool IsConnected() override { return true; }
  void SetAchievement(AchievementName name) override {
    if (std::find(awarded_->begin(), awarded_->end(), name) == awarded_->end()) awarded_->push_back(name);
  }
  bool GetAchievement(AchievementName name) override {
    return std::find(awarded_->begin(), awarded_->end(), name) != awarded_->end();
  }

 private:
  std::shared_ptr<std::vector<AchievementName>> awarded_;
};

}  // namespace autoplay
