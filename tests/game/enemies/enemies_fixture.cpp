/*
 * Prepares the Searcher arena and implements the helpers that place Searchers, puddles and walls
 * in it and count the results. SetUp loads the scene, puts its demo to sleep and locks the player
 * at a fixed spot; the helpers build on that state. Those that add, move or remove something
 * mostly run a frame or a physics step themselves, so a test's timing includes it.
 */
#include "tests/game/enemies/enemies_fixture.hpp"

#include "engine/core/layers.hpp"
#include "engine/core/world.hpp"
#include "engine/nav/nav_surface.hpp"
#include "engine/physics/physics_world.hpp"
#include "engine/physics/primitive_colliders.hpp"
#include "engine/scene/scene_manager.hpp"
#include "engine/scene/template.hpp"
#include "game/flow/game_manager.hpp"
#include "game/player/hurt_borders_controller.hpp"

void EnemiesTest::SetUp() {
  PlayerTest::SetUp();
  ASSERT_TRUE(engine->scenes().loadScene("SearcherArena"));
  // The scene may not be active as soon as loadScene returns, so it gets up to ten steps to
  // arrive.
  for (int i = 0; i < 10 && activeScene() != "SearcherArena"; ++i) physicsSteps(1);
  ASSERT_EQ(activeScene(), "SearcherArena");
  ink::GameObject* demo = ink::GameObject::find("Demo");
  ASSERT_NE(demo, nullptr);
  demo->setActive(false);  // before its first frame: the tests bring their own Searchers
  physicsSteps(10);
  ASSERT_NE(hub().Player.get(), nullptr);
  player().Lock();
  movePlayer(kPlayer.x, kPlayer.z);
}

void EnemiesTest::movePlayer(float x, float z, float y) {
  placePlayer({x, y, z});
  physicsSteps(1);
}

// Must not be placed exactly over the player's x and z, since the direction between them is
// normalized.
SearcherAiController& EnemiesTest::searcher(float x, float z, bool hunting) {
  auto tmpl = ink::loadTemplate("GamePlay/Characters/Searcher/Ai_Searcher");
  const glm::vec3 at(x, 0.96f, z);
  const glm::vec3 toPlayer = hub().Player->node().position() - at;
  // The height difference is dropped so that the Searcher stands upright whatever height the
  // player is at.
  ink::GameObject& copy = ink::instantiate(*tmpl->root(), at, glm::quatLookAtLH(glm::normalize(glm::vec3(toPlayer.x, 0, toPlayer.z)), glm::vec3(0, 1, 0)));
  auto* ai = copy.getComponent<SearcherAiController>();
  // Gives the physics world the copy's pose before its first frame runs.
  ink::PhysicsWorld::current().syncTransforms();
  frames(1, kDt);  // its start: speed and first cry drawn, the player found
  if (hunting) ai->Active(clips(SearcherSpawnController::GENERIC_CLIPS), clips(SearcherSpawnController::ATTACK_CLIPS),
                          clips(SearcherSpawnController::HURT_CLIPS));
  return *ai;
}

SearcherSpawnController& EnemiesTest::puddle(float x, float z, int maxSpawnCount) {
  auto tmpl = ink::loadTemplate("GamePlay/Characters/Searcher/SearcherPuddle");
  ink::GameObject& copy = ink::instantiate(*tmpl->root(), glm::vec3(x, 0, z), glm::quat(1, 0, 0, 0));
  auto* spawner = copy.getComponent<SearcherSpawnController>();
  // Set before the step below, so the puddle's first step already sees the test's limit.
  spawner->m_MaxSpawnCount = maxSpawnCount;
  physicsSteps(1);
  return *spawner;
}

ink::GameObject& EnemiesTest::wall(float x, float z, const glm::vec3& size, const std::string& layer) {
  // The centre is half the height up, so a wall 3 m high is centred at 1.5 and its foot is on y =
  // 0.
  return box({x, size.y * 0.5f, z}, size, "", layer);
}

void EnemiesTest::rebake() {
  // One surface is expected; with more, baking the first could leave the others out of date.
  auto surfaces = engine->world().findObjectsOfType<ink::NavSurface>();
  ASSERT_EQ(surfaces.size(), 1u);
  surfaces[0]->build();
}

void EnemiesTest::dropNavigation() {
  ink::GameObject* navigation = ink::GameObject::find("[Navigation]");
  ASSERT_NE(navigation, nullptr);
  ink::destroy(*navigation);
  physicsSteps(1);
}

// Without a hurt border controller the count is 0.
int EnemiesTest::borders() const {
  const HurtBordersController* b = hub().HurtBorders();
  return b ? b->HitCount() : 0;
}

std::vector<AudioObject*> EnemiesTest::voices(std::string_view clip) const {
  std::vector<AudioObject*> out;
  for (AudioObject* v : engine->world().findObjectsOfType<AudioObject>(true))
    if (v->IsLent() && v->Clip && v->Clip->path().find(clip) != std::string::npos) out.push_back(v);
  return out;
}

// A Searcher already disposed but still found in the world does not count.
int EnemiesTest::searchersAlive() const {
  int n = 0;
  for (SearcherAiController* s : engine->world().findObjectsOfType<SearcherAiController>())
    n += s->IsDisposed ? 0 : 1;
  return n;
}

SearcherAiController::Clips EnemiesTest::clips(const char* folder) const { return hub().GetAudioClips(folder); }

// Tests before stepping, so a condition that already holds costs no step. It is evaluated again
// for the result and should therefore have no side effects.
bool EnemiesTest::stepsUntil(const std::function<bool()>& done, int max) {
  for (int i = 0; i < max && !done(); ++i) physicsSteps(1);
  return done();
}
