/*
 * Swings a melee weapon and decides what a swing strikes. OnAttack lays out one timed sequence of
 * pull back, strike and return; its callbacks open and close m_CanHit, and Hit ignores contacts
 * outside that window. The first thing struck closes the window early, so a swing affects one
 * object at most.
 */
#include "game/world/melee_weapon.hpp"

#include "engine/app/engine.hpp"
#include "engine/core/game_object.hpp"
#include "engine/tween/transform_tweens.hpp"
#include "engine/tween/tweens.hpp"
#include "game/flow/game_manager.hpp"
#include "game/world/breakable_cutout.hpp"
#include "game/world/melee_killable.hpp"
#include "game/world/world_audio.hpp"

void MeleeWeapon::OnEquip() {
  if (ink::Collider* blade = m_HitCollider.get()) blade->setEnabled(true);
  if (ink::GameObject* button = m_AttackButton.get()) button->setActive(true);
  GameManager::Instance().ShowCrosshair();
}

void MeleeWeapon::OnAttack() {
  ResetAttackSequence();
  ink::Random& random = ink::Engine::current().random();
  // Pull back and swing are drawn separately, so two poses of each give four possible attacks.
  const glm::vec3 pullBack = random.value() < 0.5f ? m_WeaponPullBackRotation : m_WeaponPullBackRotation2;
  const glm::vec3 swing = random.value() < 0.5f ? m_WeaponSwingRotation : m_WeaponSwingRotation2;
  ink::Transform& weapon = node();
  const float strike = PULL_BACK_SECONDS;
  const float back = PULL_BACK_SECONDS + STRIKE_SECONDS;
  // The strike starts when the pull back ends, and the return starts when the strike ends. Move
  // and turn share a start time within a phase but may finish apart on the return, so m_CanAttack
  // is set only when the whole sequence is complete.
  m_AttackSequence.insert(0.0f, ink::tween::rotateLocal(weapon, pullBack, PULL_BACK_SECONDS).setEase(ink::Ease::InQuad))
      .insertCallback(strike, [this] { HandleSwingBegin(); })
      .insert(strike, ink::tween::moveLocalX(weapon, STRIKE_OFFSET, STRIKE_SECONDS).setEase(ink::Ease::OutQuad))
      .insert(strike, ink::tween::rotateLocal(weapon, swing, STRIKE_SECONDS).setEase(ink::Ease::OutQuad))
      .insertCallback(back, [this] { HandleSwingEnd(); })
      .insert(back, ink::tween::moveLocalX(weapon, 0.0f, RETURN_MOVE_SECONDS).setEase(ink::Ease::OutQuad))
      .insert(back, ink::tween::rotateLocal(weapon, glm::vec3(0.0f), RETURN_TURN_SECONDS).setEase(ink::Ease::OutQuad))
      .onComplete([this] { m_CanAttack = true; });
}

void MeleeWeapon::HandleSwingBegin() {
  WorldAudio::PlayRandom(m_AttackClips);
  m_CanHit = true;
}

void MeleeWeapon::HandleSwingEnd() { m_CanHit = false; }

// A breakable counts only when it is the one aimed at, so a blade brushing a plank beside the aim keeps the swing
// for what the player is looking at.
void MeleeWeapon::Hit(ink::Collider& other) {
  if (!m_CanHit) return;
  ink::GameObject& struck = other.gameObject();
  if (auto* breakable = struck.getComponent<Breakable>()) {
    // Returning here leaves m_CanHit set, so the same swing can still reach the target. It also
    // means an object with a Breakable isn't tried as a killable or a cutout.
    if (breakable != m_Target.get() || breakable->isDestroyed) return;
    m_CanHit = false;
    m_Target.reset();
    breakable->Destroy(node().position());
  } else if (auto* killable = struck.getComponent<MeleeKillable>()) {
    // Closed before Kill runs, so any contact reported during that call finds the swing already
    // spent.
    m_CanHit = false;
    WorldAudio::Play(HIT_CLIP);
    killable->Kill();
  } else if (auto* cutout = struck.getComponent<BreakableCutout>()) {
    m_CanHit = false;
    cutout->Break(node().position());
  }
}
