#pragma once
// A body moved by the simulation (or, when kinematic, by code) with the solid colliders on its object and children.
#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "engine/core/component.hpp"
#include "engine/scene/fields.hpp"
#include "engine/physics/physics_types.hpp"

namespace ink {

namespace physics {
struct Body;
struct WorldImpl;
}

class Rigidbody : public Behaviour {
 public:
  ~Rigidbody() override;

  float mass() const { return m_Mass; }
  void setMass(float mass);
  float drag() const { return m_Drag; }
  void setDrag(float drag);
  float angularDrag() const { return m_AngularDrag; }
  void setAngularDrag(float drag);
  bool useGravity() const { return m_UseGravity; }
  void setUseGravity(bool use);
  bool isKinematic() const { return m_IsKinematic; }
  void setKinematic(bool kinematic);
  uint8_t constraints() const { return m_Constraints; }
  void setConstraints(uint8_t constraints);  // RigidbodyConstraints bits
  // Rendered pose blends between the last two fixed steps.
  bool interpolate() const { return m_Interpolate; }
  void setInterpolate(bool interpolate) { m_Interpolate = interpolate; }

  glm::vec3 velocity() const;
  void setVelocity(const glm::vec3& v);
  glm::vec3 angularVelocity() const;  // radians per second
  void setAngularVelocity(const glm::vec3& w);
  // World position of the centre of mass.
  glm::vec3 worldCenterOfMass() const;

  void addForce(const glm::vec3& force, ForceMode mode = ForceMode::Force);
  void addTorque(const glm::vec3& torque, ForceMode mode = ForceMode::Force);
  void addForceAtPosition(const glm::vec3& force, const glm::vec3& position, ForceMode mode = ForceMode::Force);
  // A push away from `position` (moved down by `upwardsModifier` for the direction, which lifts bodies), scaled by
  // 1 - distance / radius with the distance to the nearest point of the body's bounds; radius 0 reaches everywhere.
  void addExplosionForce(float force, const glm::vec3& position, float radius, float upwardsModifier = 0.0f,
                         ForceMode mode = ForceMode::Force);

  // Kinematic bodies: moved to the pose at the next step, pushing dynamic bodies on the way.
  void movePosition(const glm::vec3& position);
  void moveRotation(const glm::quat& rotation);

  bool isSleeping() const;
  void sleep();
  void wakeUp();

  void onEnable() override;
  void onDisable() override;

  template <class F>
  static void reflect(F& f) {
    f.field("m_Mass", &Rigidbody::m_Mass);
    f.field("m_Drag", &Rigidbody::m_Drag);
    f.field("m_AngularDrag", &Rigidbody::m_AngularDrag);
    f.field("m_UseGravity", &Rigidbody::m_UseGravity);
    f.field("m_IsKinematic", &Rigidbody::m_IsKinematic);
    f.field("m_Constraints", &Rigidbody::m_Constraints);
    f.field("m_Interpolate", &Rigidbody::m_Interpolate);
  }

 private:
  friend struct physics::WorldImpl;
  physics::Body* liveBody() const;
  void changed();

  float m_Mass = 1.0f;
  float m_Drag = 0.0f;
  float m_AngularDrag = 0.05f;
  bool m_UseGravity = true;
  bool m_IsKinematic = false;
  uint8_t m_Constraints = kFreezeNone;
  bool m_Interpolate = false;
  // Kept while the body is not in the world yet, applied when it is built.
  glm::vec3 pendingVelocity_{0.0f};
  glm::vec3 pendingAngularVelocity_{0.0f};
  physics::Body* body_ = nullptr;  // owned by the physics world
};

}  // namespace ink
