#pragma once
// A capsule moved by code with collide-and-slide: blocked by solids, climbs steps, stops on steep slopes, trips
// triggers. Its node's position is its state, so setting the position warps it and a moving parent carries it.
#include "engine/physics/collider.hpp"

namespace ink {

class CharacterController : public Collider {
 public:
  // Moves by `delta` (world units); returns which sides touched something.
  uint8_t move(const glm::vec3& delta);
  // Moves at `speed` (units per second, y ignored) for this frame's delta, with gravity; returns isGrounded.
  bool simpleMove(const glm::vec3& speed);

  bool isGrounded() const { return (flags_ & kCollidedBelow) != 0; }
  uint8_t collisionFlags() const { return flags_; }
  // The achieved motion of the last move divided by the frame's delta.
  const glm::vec3& velocity() const { return velocity_; }

  float height() const { return m_Height; }
  void setHeight(float height);
  float radius() const { return m_Radius; }
  void setRadius(float radius);
  float skinWidth() const { return m_SkinWidth; }
  void setSkinWidth(float skin) { m_SkinWidth = skin > 0.0f ? skin : 0.001f; }
  float stepOffset() const { return m_StepOffset; }
  void setStepOffset(float offset) { m_StepOffset = offset > 0.0f ? offset : 0.0f; }
  float slopeLimit() const { return m_SlopeLimit; }  // degrees
  void setSlopeLimit(float degrees) { m_SlopeLimit = degrees; }

  ShapeDesc shape() const override;

  template <class F>
  static void reflect(F& f) {
    f.field("m_Center", &CharacterController::m_Center);
    f.field("m_Height", &CharacterController::m_Height);
    f.field("m_Radius", &CharacterController::m_Radius);
    f.field("m_SkinWidth", &CharacterController::m_SkinWidth);
    f.field("m_StepOffset", &CharacterController::m_StepOffset);
    f.field("m_SlopeLimit", &CharacterController::m_SlopeLimit);
    f.field("m_MinMoveDistance", &CharacterController::m_MinMoveDistance);
  }

 private:
  float m_Height = 2.0f;
  float m_Radius = 0.5f;
  float m_SkinWidth = 0.08f;
  float m_StepOffset = 0.3f;
  float m_SlopeLimit = 45.0f;
  float m_MinMoveDistance = 0.0f;
  uint8_t flags_ = kCollidedNone;
  glm::vec3 velocity_{0.0f};
  float fallSpeed_ = 0.0f;  // simpleMove's accumulated gravity
};

}  // namespace ink
