// The hub's entry points about the player's own screen: the hurt borders and their fatal end, and the free camera.
#include "engine/core/game_object.hpp"
#include "engine/log/log.hpp"
#include "framework/ui/tween_util.hpp"
#include "framework/ui/ui_constants.hpp"
#include "framework/ui/ui_manager.hpp"
#include "game/flow/game_manager.hpp"
#include "game/player/free_cam_controller.hpp"
#include "game/player/game_camera.hpp"
#include "game/player/hurt_borders_controller.hpp"
#include "game/player/player_controller.hpp"

using QEL::Constants::UIConstants;

namespace {
constexpr float DEATH_FADE_SECONDS = 1.0f;
}  // namespace

HurtBordersController* GameManager::HurtBorders() const { return Held(m_HurtBordersController); }

// Hits after death are ignored, so they cannot bring back borders that the fatal hit has removed.
void GameManager::ShowHurtBorder(bool isSilent) {
  if (isDead) return;
  HurtBordersController* borders = HurtBorders();
  if (!borders) {
    borders = RequireUIManager().Show<HurtBordersController>("UI/Borders/HurtBordersController",
                                                             UIConstants::UI_LAYER_BORDERS, nullptr);
    m_HurtBordersController = ink::Ref<HurtBordersController>(borders);
    // The handler is attached only when the borders are created, since later hits reuse the same
    // controller and its subscription.
    borders->OnMaxHit.Remove(this, &GameManager::HandleHurtBordersOnHitMax);
    borders->OnMaxHit.Add(this, &GameManager::HandleHurtBordersOnHitMax);
  }
  borders->ShowBorder(isSilent);
}

// The fatal end runs in order: unsubscribe, so that it happens once for these borders, remove
// them, then fade the listener's volume to zero over one second. The chapter reloads only when
// that fade completes.
void GameManager::HandleHurtBordersOnHitMax(HurtBordersController& sender, const QEL::Core::EventArgs&) {
  sender.OnMaxHit.Remove(this, &GameManager::HandleHurtBordersOnHitMax);
  sender.Kill();
  m_HurtBordersController = nullptr;
  QEL::UI::TweenUtil::DOAudioListenerVolume(0.0f, DEATH_FADE_SECONDS, [this] { ReloadChapter(); });
}

void GameManager::DisposeHurtBorders() {
  if (HurtBordersController* borders = HurtBorders()) borders->Dispose();
  m_HurtBordersController = nullptr;
}

void GameManager::ToggleFreeCam() {
  if (_isFreeCam)
    EndFreeCam();
  else
    StartFreeCam();
}

// Returns false with nothing changed when there is no camera. The flag is set only after that
// check, so ToggleFreeCam tries to start again next time.
bool GameManager::StartFreeCam() {
  ::GameCamera* rig = GameCamera.get();
  if (!rig) {
    ink::log::warning("GameManager: there is no game camera to fly; free camera stays off");
    return false;
  }
  _isFreeCam = true;
  if (PlayerController* player = Player.get()) player->Lock();
  ink::Transform& camera = rig->node();
  // The parent has to be recorded before the detach, because afterwards the camera no longer has
  // one to return to.
  m_FreeCamParent = ink::Ref<ink::Transform>(camera.parent());
  camera.setParent(nullptr, true);
  camera.gameObject().addComponent<FreeCamController>();
  if (ink::Camera* weapon = rig->WeaponCamera()) weapon->gameObject().setActive(false);
  return true;
}

void GameManager::EndFreeCam() {
  if (::GameCamera* rig = GameCamera.get()) {
    ink::Transform& camera = rig->node();
    // If the old parent is gone, the camera stays where it was flown. Otherwise a zero offset and
    // the identity rotation put it exactly on its parent.
    if (ink::Transform* parent = m_FreeCamParent.get()) {
      camera.setParent(parent, false);
      camera.setLocalPosition(glm::vec3(0.0f));
      camera.setLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    }
    // Off at once: a component's destroy waits for the end of the frame, and it would fly one frame more.
    if (auto* flying = camera.gameObject().getComponent<FreeCamController>()) {
      flying->setEnabled(false);
      ink::destroy(*flying);
    }
    if (ink::Camera* weapon = rig->WeaponCamera()) weapon->gameObject().setActive(true);
  }
  // Runs even when the camera has vanished, so the mode still ends and the player is not left
  // locked.
  ForgetFreeCam();
  if (PlayerController* player = Player.get()) player->Unlock();
}

void GameManager::ForgetFreeCam() {
  _isFreeCam = false;
  m_FreeCamParent.reset();
}
