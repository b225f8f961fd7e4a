#pragma once
// What a play request returns: the lent voice for as long as the lending lasts. Once the voice completes, is
// cleared or is destroyed, the handle reads dead and every call on it does nothing, so a holder that keeps it
// never touches the voice's next user. Copying is free.
#include <cstdint>
#include <functional>

#include "engine/core/object.hpp"
#include "game/audio/audio_object.hpp"

class AudioObjectHandle {
 public:
  AudioObjectHandle() = default;
  explicit AudioObjectHandle(AudioObject& voice) : m_Voice(&voice), m_Generation(voice.Generation()) {}

  // The voice while this lending lasts, else none.
  AudioObject* Get() const {
    AudioObject* voice = m_Voice.get();
    return voice && voice->Generation() == m_Generation ? voice : nullptr;
  }
  bool IsValid() const { return Get() != nullptr; }
  explicit operator bool() const { return IsValid(); }
  // Whether `sender` (of an OnComplete) is this handle's voice, even after the lending ended.
  bool Is(const AudioObject& sender) const { return m_Voice.get() == &sender; }
  void Reset() { m_Voice.reset(); }

  // The voice's source while the lending lasts, else none.
  ink::AudioSource* Source() const {
    AudioObject* voice = Get();
    return voice ? voice->Source : nullptr;
  }
  // The voice's clip while the lending lasts, else none.
  const ink::AssetPtr<ink::AudioClip>& Clip() const {
    static const ink::AssetPtr<ink::AudioClip> none;
    AudioObject* voice = Get();
    return voice ? voice->Clip : none;
  }

  template <class T>
  void AddOnComplete(T* subscriber, void (T::*method)(AudioObject&, const QEL::Core::EventArgs&)) const {
    if (AudioObject* voice = Get()) voice->OnComplete.Add(subscriber, method);
  }
  template <class T>
  void RemoveOnComplete(T* subscriber, void (T::*method)(AudioObject&, const QEL::Core::EventArgs&)) const {
    if (AudioObject* voice = Get()) voice->OnComplete.Remove(subscriber, method);
  }

  void Stop() const { if (AudioObject* v = Get()) v->Stop(); }
  void Clear() const { if (AudioObject* v = Get()) v->Clear(); }
  void Pause() const { if (AudioObject* v = Get()) v->Pause(); }
  void Resume() const { if (AudioObject* v = Get()) v->Resume(); }

  void SetVolume(float volume) const { if (ink::AudioSource* s = Source()) s->setVolume(volume); }
  void SetPitch(float pitch) const { if (ink::AudioSource* s = Source()) s->setPitch(pitch); }
  void SetPriority(int priority) const { if (ink::AudioSource* s = Source()) s->setPriority(priority); }
  void SetWorldPosition(const glm::vec3& position) const { if (AudioObject* v = Get()) v->SetWorldPosition(position); }
  void SetParent(ink::Transform* parent) const { if (AudioObject* v = Get()) v->SetParent(parent); }

  // Fades the volume; the callback runs only if the lending still lasts when the fade ends.
  void FadeVolume(float volume, float duration, std::function<void()> onComplete = {}) const;
  // Fades to silence and then stops the voice, which completes it.
  void FadeOut(float duration) const;

  friend bool operator==(const AudioObjectHandle& a, const AudioObjectHandle& b) {
    return a.m_Voice == b.m_Voice && a.m_Generation == b.m_Generation;
  }

 private:
  ink::Ref<AudioObject> m_Voice;
  uint32_t m_Generation = 0;
};
