/*
 * Takes a weapon from pickup to use. The pickup's event leads to PickUp, which fixes the weapon to
 * the player's node and waits for the end of the frame before Equip turns it on. From then on
 * update aims first and attacks second, so a swing finds the target of the same frame. Subclasses
 * supply the swing itself through OnAttack and the other hooks.
 */
#include "game/world/base_weapon.hpp"

#include "engine/core/game_object.hpp"
#include "engine/log/log.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/physics_world.hpp"
#include "engine/physics/rigidbody.hpp"
#include "engine/tween/tweens.hpp"
#include "framework/controls/player_input.hpp"
#include "game/flow/game_manager.hpp"
#include "game/player/game_camera.hpp"
#include "game/player/player_controller.hpp"
#include "game/world/world_audio.hpp"

namespace {
void setLayerRecursively(ink::GameObject& object, int layer) {
  object.setLayer(layer);
  for (ink::Transform* child : object.transform().children()) setLayerRecursively(child->gameObject(), layer);
}
}  // namespace

void BaseWeapon::Init() {
  QELBehaviour::Init();
  if (::Interactable* pickup = Interaction.get()) pickup->OnInteracted.Add(this, &BaseWeapon::HandleOnInteracted);
}

void BaseWeapon::HandleOnInteracted(::Interactable& sender, const QEL::Core::EventArgs&) {
  sender.OnInteracted.Remove(this, &BaseWeapon::HandleOnInteracted);
  PlayerController* player = GameManager::Instance().Player.get();
  if (!player || !player->WeaponParent()) {
    ink::log::error("The weapon '" + sceneObject().name() + "' was picked up with no player to hold it");
    return;
  }
  // The hook runs while the pickup object is still there; the reference is dropped afterwards so
  // that disposal does not go back to it.
  OnInteracted();
  ink::destroy(sender.gameObject());
  Interaction.reset();
  PickUp(*player);
}

void BaseWeapon::PickUp(PlayerController& player) {
  ink::Rigidbody* existing = getComponent<ink::Rigidbody>();
  ink::Rigidbody& body = existing ? *existing : sceneObject().addComponent<ink::Rigidbody>();
  body.setUseGravity(false);
  // A body left to the simulation would fall or be knocked out of the hand, so it only follows its
  // parent.
  body.setKinematic(true);
  const AudioObjectHandle equip = WorldAudio::Play(m_EquipSound);
  equip.SetVolume(EQUIP_VOLUME);
  equip.SetPriority(EQUIP_PRIORITY);
  equip.SetPitch(EQUIP_PITCH);
  GameManager& hub = GameManager::Instance();
  m_Player = ink::Ref<PlayerController>(&player);
  if (::GameCamera* rig = hub.GameCamera.get()) m_GameCamera = ink::Ref<ink::Transform>(&rig->node());
  player.WeaponObject = ink::Ref<ink::GameObject>(&sceneObject());
  ink::Transform& weapon = node();
  // The world pose is not kept: the weapon takes the node's place exactly, with zero offset and
  // the identity rotation.
  weapon.setParent(player.WeaponParent(), false);
  weapon.setLocalPosition(glm::vec3(0.0f));
  weapon.setLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
  if (ink::GameObject* model = m_WeaponModel.get()) setLayerRecursively(*model, ink::layers::nameToLayer("Weapon"));
  // m_IsEquipped stays false until the frame ends, so attack input in the pickup frame starts no
  // swing.
  startRoutine(EquipAtEndOfFrame());
}

ink::Routine BaseWeapon::EquipAtEndOfFrame() {
  co_await ink::wait::endOfFrame();
  Equip();
}

void BaseWeapon::Equip() {
  if (PlayerController* player = m_Player.get()) player->EquipWeapon();
  m_CanAttack = true;
  m_IsEquipped = true;
  OnEquip();
}

void BaseWeapon::update() {
  PlayerController* player = m_Player.get();
  if (!m_IsEquipped || !player || player->isLocked()) return;
  Aim();
  if (m_CanAttack && QEL::Controls::PlayerInput::Attack()) Attack();
}

void BaseWeapon::Aim() {
  // The old target is dropped before the cast, so looking away leaves none.
  m_Target.reset();
  ink::Transform* camera = m_GameCamera.get();
  if (!camera) return;
  auto hit = ink::PhysicsWorld::current().sphereCast(camera->position(), AIM_RADIUS, camera->forward(), AIM_DISTANCE,
                                                    ink::LayerMask{~m_IgnoreLayers.value});
  // Only the first collider hit counts, and the Breakable must be on its own object: a wall in
  // front of a breakable leaves no target.
  if (hit && hit->collider) m_Target = ink::Ref<Breakable>(hit->collider->gameObject().getComponent<Breakable>());
}

void BaseWeapon::Attack() {
  if (!m_CanAttack) return;
  // Closed until it is set again; in this class only Equip does that, so a subclass has to reopen
  // it after its swing.
  m_CanAttack = false;
  OnAttack();
}

void BaseWeapon::ResetAttackSequence() {
  KillAttackSequence();
  m_AttackSequence = ink::tween::sequence();
}

void BaseWeapon::KillAttackSequence() { m_AttackSequence.kill(); }

void BaseWeapon::OnDisposed() {
  KillAttackSequence();
  if (::Interactable* pickup = Interaction.get()) pickup->OnInteracted.Remove(this, &BaseWeapon::HandleOnInteracted);
  QELBehaviour::OnDisposed();
}
