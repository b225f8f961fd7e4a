#pragma once
// A pooled voice: one scene object with one audio source, lent by the audio manager to a caller from the play request
// until its completion. Callers hold it through an AudioObjectHandle, which goes dead when the lending ends, so a
// late call never reaches the voice's next user.
#include <cstdint>
#include <string_view>

#include <glm/vec3.hpp>

#include "engine/audio/audio_clip.hpp"
#include "engine/audio/audio_source.hpp"
#include "framework/core/qel_behaviour.hpp"
#include "framework/core/qel_event.hpp"

class AudioManager;

class AudioObject : public QEL::Core::QELBehaviour {
 public:
  static constexpr std::string_view DEFAULT_NAME = "[POOLED AUDIO OBJECT]";
  static constexpr std::string_view TEMPLATE_PATH = "GamePlay/Audio/AudioObject";

  template <class F>
  static void reflect(F&) {}

  // Raised when the voice stops (played out, stopped or faded out); never by Clear.
  QEL::Core::Event<AudioObject> OnComplete;
  ink::AudioSource* Source = nullptr;
  ink::AssetPtr<ink::AudioClip> Clip;
  // -1 forever, 0 or 1 once, n >= 2 n times back to back.
  int32_t Loops = 0;
  // A queued voice waits for its turn and is never judged finished.
  bool IsQueued = false;

  // A new voice from the template (built by code, with a warning once, when the template is missing).
  static AudioObject* Create();

  void Play();
  void Stop();
  // Silences the voice and drops its listeners without raising OnComplete; a lent voice goes back to its manager.
  void Clear();
  void Pause();
  void Resume();
  bool IsPaused() const { return m_IsPaused; }

  glm::vec3 WorldPosition() const;
  void SetWorldPosition(const glm::vec3& position);
  glm::vec3 LocalPosition() const;
  void SetLocalPosition(const glm::vec3& position);
  ink::Transform* Parent() const;
  // Keeps the world position; none detaches the voice to the top level, where it persists across scene loads.
  void SetParent(ink::Transform* parent);
  AudioManager* m_AudioManager() const;

  // Bumped whenever a lending ends: handles taken before then read dead.
  uint32_t Generation() const { return m_Generation; }
  bool IsLent() const { return m_Owner != nullptr; }

  void Init() override;
  void OnDisposed() override;
  void update() override;

 private:
  friend class AudioManager;
  // Lending, driven by the manager: the manager's completion handler is this owner slot, so subscribing it costs
  // nothing per request.
  void Lend(AudioManager& owner);
  // Silences and detaches the voice for the pool, ending any lending quietly.
  void ResetForPool();
  void EndLending();
  void TakeSource();

  AudioManager* m_Owner = nullptr;
  int32_t m_TimesPlayed = 0;
  float m_PauseTime = 0;
  bool m_IsPaused = false;
  uint64_t m_PlayFrame = 0;  // the owner's frame serial at the last start
  uint32_t m_Generation = 1;
};
