#pragma once
// The bot's test level ("AutoplayTest": a hall with a door to a passage, a locked closet door, an L-shaped corridor
// round to a room with stairs up to a stage, and a Searcher stand-in waiting inactive) played headless by a session
// over beats given as text; the player's path is kept frame by frame.
#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/game_object.hpp"
#include "engine/scene/scene.hpp"
#include "engine/scene/scene_manager.hpp"
#include "game/autoplay/autoplay_session.hpp"
#include "game/autoplay/beat_loader.hpp"
#include "game/autoplay/level_planner.hpp"
#include "game/autoplay/route_points.hpp"
#include "tests/game/support/game_fixture.hpp"

class BotTest : public GameTest {
 protected:
  static constexpr int kMaxFrames = 60 * 120;

  void SetUp() override {
    GameTest::SetUp();
    engine->scenes().setBlockingLoads(true);
  }
  void TearDown() override {
    // The bot's own account of a failed run says most about it.
    if (HasFailure())
      for (const auto& entry : log.entries())
        if (entry.text.starts_with("Autoplay")) std::printf("%s\n", entry.text.c_str());
    session.reset();
    GameTest::TearDown();
  }

  // Loads the level and starts a session over `beats` (the list, as in a beats file). With `routeOnly` the bot plans
  // over the level's route points alone, as it does in a scene without a navigation mesh.
  void start(const std::string& beats, bool routeOnly = false, const std::string& scene = "AutoplayTest") {
    const std::string text = R"({"scene": ")" + scene + R"(", "beats": )" + beats + "}";
    autoplay::AutoplayPlan plan;
    if (routeOnly)
      plan.planner = [](const autoplay::BeatScript&) {
        return std::make_unique<autoplay::RoutePlanner>(autoplay::routePoints(), autoplay::physicsWalkCheck());
      };
    plan.legs.push_back(autoplay::parseBeats(nlohmann::json::parse(text), "test.beats.json", config().contentRoot));
    ASSERT_TRUE(engine->scenes().loadScene(scene));
    session = std::make_unique<autoplay::AutoplaySession>(*engine, std::move(plan), script);
  }
  // Runs until the session ends; `each` runs after every frame. Returns the exit code (-1: still running).
  int play(const std::function<void()>& each = {}) {
    for (int i = 0; i < kMaxFrames && !session->finished(); ++i) {
      frames(1);
      if (ink::GameObject* p = ink::GameObject::findWithTag("Player")) path.push_back(p->transform().position());
      if (each) each();
    }
    return session->finished() ? session->exitCode() : -1;
  }
  ink::GameObject* byId(const std::string& id) const { return engine->scenes().activeScene().findById(id); }
  glm::vec3 player() const { return path.empty() ? glm::vec3(0.0f) : path.back(); }
  // The closest the player came to a point, on the ground plane.
  float closestTo(const glm::vec3& p) const {
    float best = 1e9f;
    for (const glm::vec3& q : path) best = std::min(best, glm::length(glm::vec2(q.x - p.x, q.z - p.z)));
    return best;
  }

  std::unique_ptr<autoplay::AutoplaySession> session;
  std::vector<glm::vec3> path;
};
