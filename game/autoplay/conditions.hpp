#pragma once
// Tells whether a beat's condition holds, from what the player can notice: the objective panel, subtitles and
// other words on screen, whether the player can move, the pause menu, a door's leaf, an object gone, the scene,
// the achievements awarded (kept by the bot's own achievement back-end) and deaths.
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <glm/gtc/quaternion.hpp>

#include "engine/core/object.hpp"
#include "game/autoplay/beat.hpp"
#include "game/autoplay/bot_context.hpp"

namespace autoplay {

class Conditions {
 public:
  explicit Conditions(std::shared_ptr<const std::vector<AchievementName>> awarded);

  // Notes how the doors the script watches stand as its scene starts, so "open" means swung from there.
  void rememberDoors(const BeatScript& script, Senses& senses);
  bool holds(const Condition& condition, BotContext& context);
  // What a condition waits for, for a report ("the objective \"FIND THE KEY\"").
  static std::string describe(const Condition& condition);

  static bool playerHasControl();

 private:
  // The largest angle any part of the door has turned from how it stood.
  float doorSwing(const Target& door, Senses& senses) const;

  std::shared_ptr<const std::vector<AchievementName>> awarded_;
  struct Pose {
    ink::Ref<ink::Transform> node;
    glm::quat rotation;
  };
  std::vector<std::pair<std::string, std::vector<Pose>>> doors_;
};

}  // namespace autoplay
