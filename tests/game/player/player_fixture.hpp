#pragma once
// The shipped game started straight into a placeholder chapter room, with one physics step per frame so times
// read as whole steps, and helpers to build bits of level and to drive behaviours from the physics step.
#include <functional>
#include <string>

#include <glm/vec3.hpp>

#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"
#include "game/player/player_controller.hpp"
#include "tests/game/flow/flow_fixture.hpp"

// Runs a function each physics step, so code under test reads the physics step's time.
class StepDriver : public ink::Behaviour {
 public:
  std::function<void()> onStep;
  void fixedUpdate() override {
    if (onStep) onStep();
  }
};

class PlayerTest : public FlowTest {
 protected:
  static constexpr float kDt = 0.02f;

  void SetUp() override;
  // Loads the chapter scene directly and lets the player settle on the floor.
  void startChapter(const std::string& scene = "ChapterOne");
  // Frames of exactly one physics step each.
  void physicsSteps(int count) { frames(count, kDt); }
  PlayerController& player();
  ink::CharacterController& capsule();
  // Moves the player (its node is its state) and clears the last move's contacts by a still step.
  void placePlayer(const glm::vec3& position);
  // A solid box at a world position, optionally tagged or on a named layer.
  ink::GameObject& box(const glm::vec3& centre, const glm::vec3& size, const std::string& tag = "",
                       const std::string& layer = "");
  StepDriver& driver();
};
