#pragma once
// Walks the bot to a goal along planned corners: looks where it goes, waits while something in the way is still
// moving (a swinging door), plans round what stays shut, steers clear of Searchers, and when it makes no progress
// for a while plans again, then tries a small move to come loose.
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "game/autoplay/bot_input.hpp"
#include "game/autoplay/path_planner.hpp"
#include "game/autoplay/route_planner.hpp"
#include "game/autoplay/senses.hpp"
#include "game/autoplay/steering.hpp"

namespace autoplay {

class Navigator {
 public:
  enum class Status { Walking, Waiting, Arrived, NoWay };

  static constexpr float kStuckSeconds = 3.0f;

  Navigator(PathPlanner& planner, WalkCheck check);

  // A new goal: `within` metres of `goal` on the ground plane. `run` keeps going through the last corner.
  void setGoal(const glm::vec3& goal, float within);
  // One frame of walking; writes the move and look axes.
  Status step(Senses& senses, Steering& steering, BotInput& input, float dt);

  // Why the last frames made no progress ("" while all is well).
  const std::string& problem() const { return problem_; }
  int replans() const { return replans_; }
  int unsticks() const { return unsticks_; }
  const std::vector<glm::vec3>& corners() const { return corners_; }
  float distanceLeft(const PlayerView& view) const;

 private:
  bool replan(const PlayerView& view);
  // Whether the bot has strayed from its leg onto a way that does not lead to the corner.
  bool offTheWay(const PlayerView& view);
  // Something solid on the leg ahead: true when it blocks, and notes whether it is still moving.
  bool legBlocked(const PlayerView& view, bool& moving);
  // A Searcher close to the leg ahead: a corner beside it goes into the path.
  void detour(Senses& senses);
  // Leans the walk away from Searchers that are very close.
  static void keepAway(Senses& senses, glm::vec3& direction);
  static float clearanceOf(const glm::vec3& threat, const glm::vec3& a, const glm::vec3& b);
  void trackProgress(const PlayerView& view, float dt);
  void unstick(const PlayerView& view, BotInput& input, float dt);
  void expireBlockers(float dt);

  PathPlanner& planner_;
  WalkCheck check_;
  glm::vec3 goal_{0.0f};
  float within_ = 1.0f;
  bool hasGoal_ = false;
  std::vector<glm::vec3> corners_;
  std::size_t next_ = 0;
  std::size_t legIndex_ = ~std::size_t(0);
  glm::vec3 legStart_{0.0f};
  bool needsPlan_ = true;
  float retryIn_ = 0;

  struct Timed {
    Blocker box;
    float seconds;
  };
  std::vector<Timed> blockers_;
  std::vector<Blocker> active_;
  ink::Ref<ink::Transform> blockingNode_;
  glm::vec3 blockingPose_{0.0f};
  glm::vec3 blockingPoint_{0.0f};
  float blockingStill_ = 0;
  int frame_ = 0;
  bool blocked_ = false;

  float best_ = 1e9f;
  float sinceProgress_ = 0;
  bool replannedForStuck_ = false;
  float unstickLeft_ = 0;
  glm::vec3 unstickDirection_{0.0f};
  int replans_ = 0, unsticks_ = 0;
  std::string problem_;
};

}  // namespace autoplay
