#pragma once
// The scene's main camera rig: its camera, the weapon camera drawn over it and the post-processing effects on the
// same object. Registers itself on the hub and records which effects the scene has on.
#include "engine/core/object.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/post_processing.hpp"
#include "framework/core/qel_behaviour.hpp"

class GameCamera : public QEL::Core::QELBehaviour {
 public:
  ink::Camera* Camera() const { return m_Camera.get(); }
  ink::Camera* WeaponCamera() const { return m_WeaponCamera.get(); }
  ink::PostProcessStack* PostProcess() const { return m_PostProcess.get(); }
  ink::AmbientOcclusion* SSAO() const { return m_SSAO.get(); }
  ink::VolumetricLighting* VolumetricLighting() const { return m_VolumetricLighting.get(); }

  void Init() override;
  void InitOnComplete() override;
  void OnDisposed() override;

  template <class F>
  static void reflect(F& f) {
    f.field("m_WeaponCamera", &GameCamera::m_WeaponCamera);
  }

 private:
  ink::Ref<ink::Camera> m_Camera;
  ink::Ref<ink::Camera> m_WeaponCamera;
  ink::Ref<ink::PostProcessStack> m_PostProcess;
  ink::Ref<ink::AmbientOcclusion> m_SSAO;
  ink::Ref<ink::VolumetricLighting> m_VolumetricLighting;
};
