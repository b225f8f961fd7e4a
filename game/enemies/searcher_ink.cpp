// The ink a Searcher leaves: splats on the floor below it and bursts, lent by the scene's ink pool.
#include "engine/core/game_object.hpp"
#include "engine/physics/physics_world.hpp"
#include "engine/tween/transform_tweens.hpp"
#include "framework/core/qel_extensions.hpp"
#include "game/enemies/ink_effects.hpp"
#include "game/enemies/searcher_ai_controller.hpp"

using QEL::Core::QELExtensions;

namespace {
constexpr float kSplatGrowSeconds = 0.25f;
constexpr float kSplatShrinkSeconds = 2.0f;
constexpr float kBurstSeconds = 6.0f;
}  // namespace

// A splat on the floor below the Searcher, moved by `ahead`, grown to `size` and shrunk away after a wait in
// [minLife, maxLife]. None when the ray finds no floor (a splat in mid-air would hang there).
ink::GameObject* SearcherAiController::Splat(const glm::vec3& ahead, float size, float minLife, float maxLife) {
  if (m_InkSplats.empty()) return nullptr;
  const ink::Ref<ink::GameObject>& source = QELExtensions::RandomItem(m_InkSplats);
  const float life = ink::random().range(minLife, maxLife);
  auto hit = ink::PhysicsWorld::current().raycast(node().position() + glm::vec3(0, 1, 0), {0, -1, 0}, 3.0f,
                                                  m_SightLayers, ink::QueryTriggerInteraction::Ignore);
  if (!source || !hit) return nullptr;
  ink::GameObject& splat =
      InkEffects::Instance().Take(*source, hit->point + ahead, node().rotation(), life + kSplatShrinkSeconds);
  ink::Transform& t = splat.transform();
  t.setLocalScale(glm::vec3(0.0f));
  ink::tween::scale(t, size, kSplatGrowSeconds).setEase(ink::Ease::OutQuad);
  ink::tween::scale(t, 0.0f, kSplatShrinkSeconds).setDelay(life);
  return &splat;
}

ink::GameObject* SearcherAiController::GetInkParticles(float heightOffset) {
  if (m_InkParticles.empty()) return nullptr;
  const ink::Ref<ink::GameObject>& source = QELExtensions::RandomItem(m_InkParticles);
  if (!source) return nullptr;
  return &InkEffects::Instance().Take(*source, node().position() + glm::vec3(0, heightOffset, 0),
                                      glm::quat(1, 0, 0, 0), kBurstSeconds);
}
