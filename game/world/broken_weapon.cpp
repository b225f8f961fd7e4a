#include "game/world/broken_weapon.hpp"

#include "engine/core/game_object.hpp"
#include "engine/physics/physics_world.hpp"

void BrokenWeapon::Break(ink::Transform& weapon, const glm::vec3& fromPosition) {
  node().setPositionAndRotation(weapon.position(), weapon.rotation());
  // The pieces' bodies start from where the weapon was, not from where the effect was made.
  ink::PhysicsWorld::current().syncTransforms();
  for (const auto& ref : m_Pieces) {
    ink::Rigidbody* piece = ref.get();
    if (!piece) continue;
    piece->transform().setParent(nullptr, true);
    piece->addExplosionForce(PIECE_FORCE, fromPosition, PIECE_RADIUS);
  }
  Dispose();
}
