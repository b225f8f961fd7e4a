#pragma once
// Base of every collider: a shape that follows its object's transform and scale, solid or trigger.
#include <cstdint>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/core/component.hpp"
#include "engine/scene/fields.hpp"
#include "engine/physics/physics_types.hpp"

namespace ink {

class PhysicsWorld;
namespace physics {
struct Body;
struct WorldImpl;
}

struct PhysicMaterial {
  float m_Friction = 0.6f;
  float m_Bounciness = 0.0f;
  template <class F>
  static void reflect(F& f) {
    f.field("m_Friction", &PhysicMaterial::m_Friction);
    f.field("m_Bounciness", &PhysicMaterial::m_Bounciness);
  }
};

// A plain description of a collider's shape in its object's local space, before scale.
struct ShapeDesc {
  enum class Kind { Box, Sphere, Capsule, ConvexMesh, TriangleMesh };
  Kind kind = Kind::Box;
  glm::vec3 size{1.0f};  // box
  float radius = 0.5f;   // sphere, capsule
  float height = 2.0f;   // capsule, total along Y
  const std::vector<glm::vec3>* vertices = nullptr;
  const std::vector<uint32_t>* indices = nullptr;
};

class Collider : public Behaviour {
 public:
  ~Collider() override;

  bool isTrigger() const { return m_IsTrigger; }
  void setTrigger(bool trigger);
  // A trigger that reports particles tells ParticleTriggerListeners each fixed step how many particles are inside it.
  bool reportsParticles() const { return m_ReportsParticles; }
  void setReportsParticles(bool reports) { m_ReportsParticles = reports; }
  const glm::vec3& center() const { return m_Center; }
  void setCenter(const glm::vec3& center);
  const PhysicMaterial& material() const { return m_Material; }
  void setMaterial(const PhysicMaterial& material);

  // The rigidbody this collider moves with, or nullptr for a static collider.
  Rigidbody* attachedRigidbody() const;
  // True while the collider is part of the physics world.
  bool isInWorld() const { return body_ != nullptr; }

  void onEnable() override;
  void onDisable() override;

  template <class F>
  static void reflect(F& f) {
    f.field("m_IsTrigger", &Collider::m_IsTrigger);
    f.field("m_Center", &Collider::m_Center);
    f.field("m_Material", &Collider::m_Material);
    f.field("m_ReportsParticles", &Collider::m_ReportsParticles);
  }

  // The shape to build; sizes are as configured (validated by the world).
  virtual ShapeDesc shape() const = 0;

 protected:
  // Rebuilds the collider in the world after a change of shape or settings.
  void changed();

  bool m_IsTrigger = false;
  bool m_ReportsParticles = false;
  glm::vec3 m_Center{0.0f};
  PhysicMaterial m_Material;
  physics::Body* body_ = nullptr;  // owned by the physics world

 private:
  friend struct physics::WorldImpl;
};

}  // namespace ink
