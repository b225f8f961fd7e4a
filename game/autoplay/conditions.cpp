#include "game/autoplay/conditions.hpp"

#include <algorithm>
#include <cmath>

#include <glm/trigonometric.hpp>

#include "engine/app/engine.hpp"
#include "engine/core/game_object.hpp"
#include "engine/scene/field_codecs.hpp"
#include "engine/scene/scene.hpp"
#include "engine/scene/scene_manager.hpp"
#include "game/flow/game_manager.hpp"
#include "game/player/player_controller.hpp"

namespace autoplay {

namespace {
constexpr float kOpenDegrees = 20.0f;
constexpr float kShutDegrees = 3.0f;

const char* kindName(Condition::Kind kind) {
  switch (kind) {
    case Condition::Kind::Objective: return "the objective";
    case Condition::Kind::Subtitle: return "the subtitle";
    case Condition::Kind::Text: return "the text";
    case Condition::Kind::Event: return "the event";
    case Condition::Kind::Achievement: return "the achievement";
    case Condition::Kind::DoorOpen: return "door open:";
    case Condition::Kind::DoorClosed: return "door shut:";
    case Condition::Kind::Gone: return "gone:";
    case Condition::Kind::Scene: return "the scene";
    case Condition::Kind::Seconds: return "seconds:";
  }
  return "";
}

const Condition* doorCondition(const Action& action) {
  const Condition* c = nullptr;
  if (auto* wait = std::get_if<Wait>(&action)) c = &wait->condition;
  if (auto* use = std::get_if<Use>(&action); use && use->until) c = &*use->until;
  if (auto* survive = std::get_if<Survive>(&action); survive && survive->until) c = &*survive->until;
  return c && (c->kind == Condition::Kind::DoorOpen || c->kind == Condition::Kind::DoorClosed) ? c : nullptr;
}

float angleOf(const glm::quat& a, const glm::quat& b) {
  const float d = std::min(1.0f, std::abs(glm::dot(glm::normalize(a), glm::normalize(b))));
  return glm::degrees(2.0f * std::acos(d));
}

bool awardedNamed(const std::vector<AchievementName>& awarded, const std::string& name) {
  return std::any_of(awarded.begin(), awarded.end(), [&](AchievementName a) {
    for (const auto& [n, value] : ink::EnumNames<AchievementName>::values)
      if (value == a && name == n) return true;
    return false;
  });
}
}  // namespace

Conditions::Conditions(std::shared_ptr<const std::vector<AchievementName>> awarded) : awarded_(std::move(awarded)) {}

bool Conditions::playerHasControl() {
  const PlayerController* player = GameManager::Instance().Player.get();
  return player && !player->isLocked() && !player->isMoveLocked() && !GameManager::Instance().isPaused();
}

void Conditions::rememberDoors(const BeatScript& script, Senses& senses) {
  doors_.clear();
  for (const Beat& beat : script.beats) {
    const Condition* c = doorCondition(beat.action);
    if (!c) continue;
    ink::GameObject* door = senses.object(c->target);
    if (!door) continue;
    std::vector<Pose> poses;
    for (ink::Transform* node : door->getComponentsInChildren<ink::Transform>(true))
      poses.push_back({ink::Ref<ink::Transform>(node), node->localRotation()});
    doors_.emplace_back(c->target.id, std::move(poses));
  }
}

float Conditions::doorSwing(const Target& door, Senses&) const {
  float most = 0;
  for (const auto& [id, poses] : doors_) {
    if (id != door.id) continue;
    for (const Pose& p : poses)
      if (const ink::Transform* node = p.node.get()) most = std::max(most, angleOf(p.rotation, node->localRotation()));
  }
  return most;
}

bool Conditions::holds(const Condition& c, BotContext& context) {
  switch (c.kind) {
    case Condition::Kind::Objective: return context.screen.shows(c.text, "OBJECTIVE");
    case Condition::Kind::Subtitle: return context.screen.shows(c.text, "SUBTITLES");
    case Condition::Kind::Text: return context.screen.shows(c.text);
    case Condition::Kind::Event:
      if (c.text == "control") return playerHasControl();
      if (c.text == "paused") return GameManager::Instance().isPaused();
      if (c.text == "unpaused") return !GameManager::Instance().isPaused();
      return c.text == "death" && context.deathsInBeat > 0;
    case Condition::Kind::Achievement: return awarded_ && awardedNamed(*awarded_, c.text);
    case Condition::Kind::DoorOpen: return doorSwing(c.target, context.senses) >= kOpenDegrees;
    case Condition::Kind::DoorClosed: return doorSwing(c.target, context.senses) <= kShutDegrees;
    case Condition::Kind::Gone: return context.senses.object(c.target) == nullptr;
    case Condition::Kind::Scene: return ink::Engine::current().scenes().activeScene().name() == c.text;
    case Condition::Kind::Seconds: return context.beatTime >= c.seconds;
  }
  return false;
}

std::string Conditions::describe(const Condition& c) {
  switch (c.kind) {
    case Condition::Kind::DoorOpen:
    case Condition::Kind::DoorClosed:
    case Condition::Kind::Gone: return std::string(kindName(c.kind)) + " " + c.target.id;
    case Condition::Kind::Seconds: return std::to_string(c.seconds) + " s";
    default: return std::string(kindName(c.kind)) + " \"" + c.text + "\"";
  }
}

}  // namespace autoplay
