#pragma once
// The bot's log lines: each beat done, the end of a chapter's beats, a run that is stuck (with where the player
// stands and the objective shown), deaths, the end of the game and the achievements won on the way.
#include <cstdint>
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "game/achievements/achievement_name.hpp"

namespace autoplay {

class Report {
 public:
  void beatDone(const std::string& scene, int index, const std::string& beat, double seconds);
  void allDone(const std::string& scene);
  void stuck(const std::string& scene, int index, const std::string& beat, const std::string& reason,
             const glm::vec3* player, const std::string& objective);
  void died(const std::string& scene, int index, const std::string& beat, int resumeAt);
  void stoppedAfter(const std::string& scene, int index, const std::string& beat);
  void gameComplete();
  void summary(const std::vector<AchievementName>& awarded, uint64_t frames, double gameSeconds);

  int deaths() const { return deaths_; }

  // "12.35": game seconds as the report prints them.
  static std::string seconds(double s);

 private:
  int deaths_ = 0;
};

}  // namespace autoplay
