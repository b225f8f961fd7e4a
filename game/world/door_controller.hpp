#pragma once
// An interactable door: a hinge node that swings open by an angle with a tween and back, with the generic open and
// close sounds. A locked door rattles when used and stays shut. OnOpened and OnClosed are raised as a swing starts.
// The door's collider is off during a swing, so a door closing in front of the player does not push it.
#include <functional>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/audio/audio_clip.hpp"
#include "engine/core/object.hpp"
#include "engine/physics/collider.hpp"
#include "engine/tween/ease.hpp"
#include "game/audio/audio_object_handle.hpp"
#include "game/world/interactable.hpp"

class DoorController : public Interactable {
 public:
  static constexpr float DEFAULT_SPEED = 1.0f;
  static constexpr float DEFAULT_ROTATION = 145.0f;
  static constexpr const char* OPEN_CLIP = "Audio/SFX/Door/SFX_Door_Generic_Open_01";
  static constexpr const char* CLOSE_CLIP = "Audio/SFX/Door/SFX_Door_Generic_Close_01";

  QEL::Core::Event<DoorController> OnOpened;
  QEL::Core::Event<DoorController> OnClosed;

  bool IsSilent() const { return m_IsSilent; }
  bool IsLocked() const { return m_IsLockedNow; }
  bool IsOpen() const { return m_IsOpen; }

  // `speed` is the swing's length in seconds, `rotation` the hinge's angle about its local vertical axis.
  void Open() { Open(DEFAULT_SPEED); }
  void Open(float speed) { Open(speed, DEFAULT_ROTATION); }
  void Open(float speed, float rotation) { Open(speed, ink::Ease::OutQuad, nullptr, rotation); }
  void Open(float speed, ink::Ease ease, std::function<void()> onComplete, float rotation);
  // Closing ignores the lock.
  void Close() { Close(DEFAULT_SPEED); }
  void Close(float speed) { Close(speed, ink::Ease::InQuad, nullptr); }
  void Close(float speed, ink::Ease ease, std::function<void()> onComplete);
  void Lock() { m_IsLockedNow = true; }
  void Unlock() { m_IsLockedNow = false; }
  void SetSilent(bool isSilent) { m_IsSilent = isSilent; }
  // One rattle at the door, picked at random; none without rattle clips.
  AudioObjectHandle PlayLockedAudio();
  // The swing itself: collider off, the hinge's tweens stopped, the short way to `rotation` (local Euler degrees);
  // at the end the collider is back on and `onComplete` runs.
  void AnimateDoor(const glm::vec3& rotation, float speed, ink::Ease ease, std::function<void()> onComplete);

  void Init() override;
  void OnDisposed() override;

  template <class F>
  static void reflect(F& f) {
    Interactable::reflect(f);
    f.field("m_DoorHinge", &DoorController::m_DoorHinge);
    f.field("m_DoorCollider", &DoorController::m_DoorCollider);
    f.field("m_IsLocked", &DoorController::m_IsLocked);
    f.field("m_LockAudioClips", &DoorController::m_LockAudioClips);
  }

 protected:
  // The player opens a closed door; an open one stays open.
  void OnInteract() override;

 private:
  void PlayDoorSound(const char* clip);
  void HandleLockAudioOnComplete(AudioObject& sender, const QEL::Core::EventArgs& args);

  ink::Ref<ink::Transform> m_DoorHinge;
  ink::Ref<ink::Collider> m_DoorCollider;
  bool m_IsLocked = false;
  std::vector<ink::AssetPtr<ink::AudioClip>> m_LockAudioClips;
  AudioObjectHandle m_LockAudioObject;
  bool m_IsSilent = false;
  bool m_IsLockedNow = false;
  bool m_IsOpen = false;
};
