// A Searcher's hunt, one physics step at a time: turn, pick walk or lunge, move, strike, leave ink, check for being
// stuck.
#include <cmath>

#include <glm/geometric.hpp>

#include "engine/app/engine.hpp"
#include "engine/core/game_object.hpp"
#include "engine/physics/physics_world.hpp"
#include "game/enemies/searcher_ai_controller.hpp"
#include "game/flow/game_manager.hpp"

namespace {
constexpr float kStuckDistance = 0.01f;
constexpr float kGroundedFall = -10.0f;
constexpr float kGravityFactor = 3.0f;
// Walk and lunge clips are made for this many units per second: the animator's "Stride" is the speed over it.
constexpr float kStrideSpeed = 4.0f;

float horizontalDistance(const glm::vec3& a, const glm::vec3& b) { return glm::length(glm::vec2(a.x - b.x, a.z - b.z)); }
}  // namespace

void SearcherAiController::fixedUpdate() {
  if (m_IsDead || !m_IsActive || m_IsHiding || IsDisposed || !FindTarget() || IsPaused()) return;
  const glm::vec3 player = m_Target->position();
  TurnTowards(SteeringTarget(player));
  ChooseGait(horizontalDistance(player, node().position()));
  MoveCapsule();
  if (m_IsHiding || IsDisposed) return;  // it touched a "SearcherTrigger" while moving
  if (StrikeReaches(player)) {
    GameManager::Instance().ShowHurtBorder(false);
    Die(SearcherRemains::Ending::Struck);
    return;
  }
  LeaveTrail();
  CheckStuck();
}

// The next corner of the way to the player over the navigation mesh, or the player when in a straight line, when
// there is no mesh or no way, or when the player is off the mesh: a beeline into the first wall would leave the
// Searcher stuck within three steps.
glm::vec3 SearcherAiController::SteeringTarget(const glm::vec3& playerPosition) {
  ink::NavAgent* agent = m_NavAgent.get();
  if (!agent) return playerPosition;
  agent->setDestination(playerPosition);
  return agent->steeringTarget();
}

// About the vertical axis only; with the point right here the facing stays as it was.
void SearcherAiController::TurnTowards(const glm::vec3& point) {
  const glm::vec3 here = node().position();
  const glm::vec3 flat(point.x - here.x, 0.0f, point.z - here.z);
  if (glm::length(flat) < 1e-4f) return;
  node().setForward(glm::normalize(flat));
}

void SearcherAiController::ChooseGait(float distance) {
  ink::Animator* animator = m_Animator.get();
  if (distance > ATTACK_DISTANCE) {
    m_Velocity = m_Speed;
    if (animator) animator->setBool("Attack", false);
  } else {
    if (!m_HasPlayedAttackCry) {
      m_AttackVocalAudioObject = PlayAudio(m_AttackClips, &node());
      m_AttackVocalAudioObject.AddOnComplete(this, &SearcherAiController::HandleAttackVocalOnComplete);
      m_HasPlayedAttackCry = true;
    }
    m_Velocity = LUNGE_FACTOR * m_Speed;
    if (animator) animator->setBool("Attack", true);
  }
  if (animator && animator->hasParameter("Stride")) animator->setFloat("Stride", m_Velocity / kStrideSpeed);
}

void SearcherAiController::MoveCapsule() {
  ink::CharacterController* capsule = m_CharacterController.get();
  if (!capsule) return;
  const float dt = ink::time().fixedDeltaTime();
  const glm::vec3 forward = node().forward();
  const glm::vec3 walk = glm::normalize(glm::vec3(forward.x, 0.0f, forward.z)) * m_Velocity;
  m_MoveDir.x = walk.x;
  m_MoveDir.z = walk.z;
  if (capsule->isGrounded())
    m_MoveDir.y = kGroundedFall;
  else
    m_MoveDir += ink::PhysicsWorld::current().gravity() * kGravityFactor * dt;
  m_CollisionFlags = capsule->move(m_MoveDir * dt);
}

// Within reach across the floor, with nothing of the level between (no strike through a wall or a floor).
bool SearcherAiController::StrikeReaches(const glm::vec3& playerPosition) const {
  const glm::vec3 here = transform().position();
  if (horizontalDistance(playerPosition, here) >= STRIKE_DISTANCE) return false;
  const glm::vec3 between = playerPosition - here;
  const float length = glm::length(between);
  if (length < 1e-4f) return true;
  return !ink::PhysicsWorld::current().raycast(here, between, length, m_SightLayers, ink::QueryTriggerInteraction::Ignore);
}

void SearcherAiController::LeaveTrail() {
  const float now = ink::time().time();
  if (!m_CharacterController || !m_CharacterController->isGrounded() || !(m_Velocity > 0.0f) || now <= m_TimeNext) return;
  m_TimeNext = now + m_TimeRate;
  Splat(glm::vec3(0.0f), ink::random().range(1.0f, 1.25f), 1.0f, 3.0f);
}

// The count is never reset by moving: the third stuck step of its life sends it away.
bool SearcherAiController::CheckStuck() {
  const glm::vec3 here = node().position();
  if (glm::distance(here, m_PreviousPosition) < kStuckDistance) {
    m_DistanceCount += 1.0f;
    if (m_DistanceCount >= m_DistanceCountMax) {
      m_DistanceCount = 0.0f;
      DOHide();
      return true;
    }
    return false;
  }
  m_PreviousPosition = here;
  return false;
}
