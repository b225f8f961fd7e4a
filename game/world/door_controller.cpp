/*
 * Turns open and close requests into tweens on one hinge. Open checks the runtime lock first, and
 * a locked door only rattles. Otherwise both directions set the open flag, start the swing through
 * AnimateDoor and then raise their event, so listeners run while the door is still moving.
 */
#include "game/world/door_controller.hpp"

#include "engine/core/game_object.hpp"
#include "engine/tween/transform_tweens.hpp"
#include "engine/tween/tweens.hpp"
#include "framework/core/qel_extensions.hpp"
#include "game/world/world_audio.hpp"

void DoorController::Init() {
  Interactable::Init();
  // The scene's value is only the starting state; Lock and Unlock change this copy.
  m_IsLockedNow = m_IsLocked;
}

void DoorController::OnInteract() {
  if (!m_IsOpen) Open();
}

void DoorController::Open(float speed, ink::Ease ease, std::function<void()> onComplete, float rotation) {
  // A locked door drops onComplete and raises no OnOpened, so a caller must not wait on either.
  if (m_IsLockedNow) {
    if (m_LockAudioObject) return;  // one rattle at a time
    m_LockAudioObject = PlayLockedAudio();
    m_LockAudioObject.AddOnComplete(this, &DoorController::HandleLockAudioOnComplete);
    return;
  }
  if (!m_IsSilent) PlayDoorSound(OPEN_CLIP);
  m_IsOpen = true;
  // With the default rotation the hinge heads for (0, 145, 0), an absolute local angle, and Close
  // returns it to zero.
  AnimateDoor({0.0f, rotation, 0.0f}, speed, ease, std::move(onComplete));
  QEL::Core::QELExtensions::Send(OnOpened, *this);
}

void DoorController::Close(float speed, ink::Ease ease, std::function<void()> onComplete) {
  if (!m_IsSilent) PlayDoorSound(CLOSE_CLIP);
  m_IsOpen = false;
  AnimateDoor(glm::vec3(0.0f), speed, ease, std::move(onComplete));
  QEL::Core::QELExtensions::Send(OnClosed, *this);
}

void DoorController::AnimateDoor(const glm::vec3& rotation, float speed, ink::Ease ease,
                                 std::function<void()> onComplete) {
  ink::Transform* hinge = m_DoorHinge.get();
  if (!hinge) return;
  if (ink::Collider* collider = m_DoorCollider.get()) collider->setEnabled(false);
  ink::tween::killTarget(*hinge);
  ink::tween::rotateLocal(*hinge, rotation, speed, ink::RotateMode::Shortest)
      .setEase(ease)
      .onComplete([door = ink::Ref<DoorController>(this), onComplete = std::move(onComplete)] {
        // The door is looked up through its Ref when the swing ends; if it is gone, the callback
        // still runs.
        if (DoorController* d = door.get())
          if (ink::Collider* collider = d->m_DoorCollider.get()) collider->setEnabled(true);
        if (onComplete) onComplete();
      });
}

AudioObjectHandle DoorController::PlayLockedAudio() { return WorldAudio::PlayRandomAt(m_LockAudioClips, node().position()); }

// Empties the handle, so the next use of the locked door can rattle again.
void DoorController::HandleLockAudioOnComplete(AudioObject& sender, const QEL::Core::EventArgs&) {
  sender.OnComplete.Remove(this, &DoorController::HandleLockAudioOnComplete);
  m_LockAudioObject.Clear();
  m_LockAudioObject.Reset();
}

void DoorController::PlayDoorSound(const char* clip) { WorldAudio::PlayAt(clip, node().position()); }

void DoorController::OnDisposed() {
  if (ink::Transform* hinge = m_DoorHinge.get()) ink::tween::killTarget(*hinge);
  m_LockAudioObject.RemoveOnComplete(this, &DoorController::HandleLockAudioOnComplete);
  m_LockAudioObject.Reset();
  OnOpened.Clear();
  OnClosed.Clear();
  Interactable::OnDisposed();
}
