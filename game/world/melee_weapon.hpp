#pragma once
// The axe: each attack is one swing (pull back, strike, return) whose middle lands at most one hit through the
// blade's trigger volume: on the breakable it is aimed at, on anything a blow kills outright, or on a cutout.
#include <glm/vec3.hpp>

#include "engine/physics/collider.hpp"
#include "engine/physics/contact_listeners.hpp"
#include "game/world/base_weapon.hpp"

class MeleeWeapon : public BaseWeapon, public ink::TriggerListener {
 public:
  static constexpr const char* HIT_CLIP = "Audio/SFX/Axe/SFX_Axe_Hit_01";
  static constexpr float PULL_BACK_SECONDS = 0.125f;
  static constexpr float STRIKE_SECONDS = 0.2f;
  static constexpr float RETURN_MOVE_SECONDS = 0.2f;
  static constexpr float RETURN_TURN_SECONDS = 0.5f;
  static constexpr float STRIKE_OFFSET = -1.0f;

  // Sequence callbacks: the swing sound and the hit window opening, and its closing.
  void HandleSwingBegin();
  void HandleSwingEnd();

  void onTriggerEnter(ink::Collider& other) override { Hit(other); }
  void onTriggerStay(ink::Collider& other) override { Hit(other); }

  template <class F>
  static void reflect(F& f) {
    BaseWeapon::reflect(f);
    f.field("m_HitCollider", &MeleeWeapon::m_HitCollider);
    f.field("m_AttackButton", &MeleeWeapon::m_AttackButton);
    f.field("m_WeaponPullBackRotation", &MeleeWeapon::m_WeaponPullBackRotation);
    f.field("m_WeaponSwingRotation", &MeleeWeapon::m_WeaponSwingRotation);
    f.field("m_WeaponPullBackRotation2", &MeleeWeapon::m_WeaponPullBackRotation2);
    f.field("m_WeaponSwingRotation2", &MeleeWeapon::m_WeaponSwingRotation2);
  }

 protected:
  void OnAttack() override;
  void OnEquip() override;

 private:
  void Hit(ink::Collider& other);

  ink::Ref<ink::Collider> m_HitCollider;
  ink::Ref<ink::GameObject> m_AttackButton;
  glm::vec3 m_WeaponPullBackRotation{0.0f};
  glm::vec3 m_WeaponSwingRotation{0.0f};
  glm::vec3 m_WeaponPullBackRotation2{0.0f};
  glm::vec3 m_WeaponSwingRotation2{0.0f};
};
