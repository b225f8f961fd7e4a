#pragma once
// A slow hand-held sway of the camera container: noise, plus a follow of a target one unit ahead of the head.
// A plain object configured inside the player, which drives it each frame.
#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "engine/core/object.hpp"
#include "engine/core/transform.hpp"
#include "engine/scene/fields.hpp"
#include "framework/core/qel_abstract_disposable.hpp"

class CameraMovements : public QEL::Core::QELAbstractDisposable {
 public:
  void Init(ink::Transform& parent, ink::Transform& cameraContainer);
  void Sway(ink::Transform& cameraContainer);
  bool isActive() const { return m_Active; }
  void OnDisposed() override;

  template <class F>
  static void reflect(F& f) {
    f.field("m_Active", &CameraMovements::m_Active);
    f.field("m_SwaySpeed", &CameraMovements::m_SwaySpeed);
    f.field("m_BaseSwayAmount", &CameraMovements::m_BaseSwayAmount);
    f.field("m_TrackingSwayAmount", &CameraMovements::m_TrackingSwayAmount);
    f.field("m_TrackingBias", &CameraMovements::m_TrackingBias);
    f.field("m_FollowSpeed", &CameraMovements::m_FollowSpeed);
  }

 private:
  bool m_Active = true;
  float m_SwaySpeed = 0.6f;
  float m_BaseSwayAmount = 1.5f;
  float m_TrackingSwayAmount = 1.5f;
  float m_TrackingBias = 0.0f;
  float m_FollowSpeed = 1.0f;
  ink::Ref<ink::Transform> m_ActualCamera;
  ink::Ref<ink::Transform> m_Target;
  glm::quat m_OriginalRotation{1, 0, 0, 0};
  glm::vec3 m_FollowVelocity{0.0f};
  glm::vec3 m_FollowAngles{0.0f};
};
