/*
 * Finds the camera and effect components on its own object, publishes the rig on the hub and
 * records in the player settings which effects are on. The camera is switched off in Init and on
 * again in InitOnComplete, after the settings have been written.
 */
#include "game/player/game_camera.hpp"

#include <memory>

#include "engine/render/camera.hpp"
#include "engine/render/post_processing.hpp"
#include "game/flow/game_manager.hpp"

namespace {
// A missing effect counts as off, just like a disabled one.
bool isOn(const ink::Behaviour* effect) { return effect && effect->isActiveAndEnabled(); }
}  // namespace

void GameCamera::Init() {
  m_Camera = ink::Ref<ink::Camera>(getComponent<ink::Camera>());
  m_PostProcess = ink::Ref<ink::PostProcessStack>(getComponent<ink::PostProcessStack>());
  m_SSAO = ink::Ref<ink::AmbientOcclusion>(getComponent<ink::AmbientOcclusion>());
  m_VolumetricLighting = ink::Ref<ink::VolumetricLighting>(getComponent<ink::VolumetricLighting>());
  // Off until the settings know what the scene supports.
  if (ink::Camera* camera = m_Camera.get()) camera->setEnabled(false);
  GameManager::Instance().GameCamera = ink::Ref<::GameCamera>(this);
}

void GameCamera::InitOnComplete() {
  GameManager& hub = GameManager::Instance();
  // The flags below need somewhere to go when no settings exist yet.
  if (!hub.PlayerSettings) hub.PlayerSettings = std::make_shared<QEL::Data::PlayerSettings>();
  hub.PlayerSettings->isPostProcessSupported = isOn(m_PostProcess.get());
  hub.PlayerSettings->isVolumetricLightSupported = isOn(m_VolumetricLighting.get());
  hub.PlayerSettings->isSSAOSupported = isOn(m_SSAO.get());
  if (ink::Camera* camera = m_Camera.get()) camera->setEnabled(true);
}

void GameCamera::OnDisposed() {
  GameManager& hub = GameManager::Instance();
  // Another rig may have registered since, and its entry must survive this one's disposal.
  if (hub.GameCamera.get() == this) hub.GameCamera.reset();
  m_Camera.reset();
  m_WeaponCamera.reset();
  m_PostProcess.reset();
  m_SSAO.reset();
  m_VolumetricLighting.reset();
}
