#pragma once
// A weapon the player picks up: it lies in the level with a pickup interactable; using the pickup attaches it to
// the player's weapon node, and from then on the attack input swings it. While held it aims at the breakable in
// front of the camera, the one a swing may hit.
#include <vector>

#include "engine/audio/audio_clip.hpp"
#include "engine/core/layers.hpp"
#include "engine/core/object.hpp"
#include "engine/routine/routine.hpp"
#include "engine/tween/tween.hpp"
#include "framework/core/qel_behaviour.hpp"
#include "game/world/breakable.hpp"
#include "game/world/interactable.hpp"

class PlayerController;

class BaseWeapon : public QEL::Core::QELBehaviour {
 public:
  static constexpr float AIM_RADIUS = 0.5f;
  static constexpr float AIM_DISTANCE = 7.0f;
  static constexpr float EQUIP_VOLUME = 0.6f;
  static constexpr int EQUIP_PRIORITY = 138;
  static constexpr float EQUIP_PITCH = 0.95f;

  ink::Ref<::Interactable> Interaction;

  bool IsEquipped() const { return m_IsEquipped; }
  bool CanAttack() const { return m_CanAttack; }
  bool CanHit() const { return m_CanHit; }
  Breakable* Target() const { return m_Target.get(); }

  // The player holds it: its attack input now swings the weapon.
  void Equip();
  // A swing, if one may start.
  void Attack();
  // Kills the running swing and starts an empty sequence.
  void ResetAttackSequence();
  void KillAttackSequence();
  void HandleOnInteracted(::Interactable& sender, const QEL::Core::EventArgs& args);

  void Init() override;
  void OnDisposed() override;
  void update() override;

  template <class F>
  static void reflect(F& f) {
    f.field("m_IgnoreLayers", &BaseWeapon::m_IgnoreLayers);
    f.field("Interaction", &BaseWeapon::Interaction);
    f.field("m_WeaponModel", &BaseWeapon::m_WeaponModel);
    f.field("m_EquipSound", &BaseWeapon::m_EquipSound);
    f.field("m_AttackClips", &BaseWeapon::m_AttackClips);
  }

 protected:
  virtual void OnAttack() {}
  virtual void OnEquip() {}
  virtual void OnInteracted() {}

  ink::LayerMask m_IgnoreLayers;
  ink::Ref<ink::GameObject> m_WeaponModel;
  ink::AssetPtr<ink::AudioClip> m_EquipSound;
  std::vector<ink::AssetPtr<ink::AudioClip>> m_AttackClips;
  ink::Sequence m_AttackSequence;
  ink::Ref<PlayerController> m_Player;
  ink::Ref<ink::Transform> m_GameCamera;
  ink::Ref<Breakable> m_Target;
  bool m_CanAttack = false;
  bool m_IsEquipped = false;
  bool m_CanHit = false;

 private:
  void PickUp(PlayerController& player);
  void Aim();
  ink::Routine EquipAtEndOfFrame();
};
