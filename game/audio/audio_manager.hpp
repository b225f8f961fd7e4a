#pragma once
// Every sound of the game plays through here: pooled voices lent to callers until their completion, flat and
// positional playback, and queues so that dialogue lines never overlap and queued effects follow one another.
#include <cstdint>
#include <string_view>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/audio/audio_clip.hpp"
#include "engine/audio/audio_listener.hpp"
#include "framework/core/qel_behaviour.hpp"
#include "game/audio/audio_object.hpp"
#include "game/audio/audio_object_handle.hpp"
#include "game/audio/audio_object_type.hpp"

class AudioManager : public QEL::Core::QELBehaviour {
 public:
  template <class F>
  static void reflect(F&) {}

  ink::Transform* AudioManagerParent = nullptr;
  ink::Transform* PooledAudioObjectsParent = nullptr;
  ink::Transform* Ambience = nullptr;
  ink::Transform* SoundEffects = nullptr;
  ink::Transform* Music = nullptr;
  ink::Transform* Dialogue = nullptr;
  ink::AudioListener* Listener = nullptr;

  // The persistent "[Audio Manager]" root with its listener and category children.
  static AudioManager* Create();

  // By resource path; a key that names no clip yields a voice that plays nothing and completes on the next frame.
  AudioObjectHandle Play(std::string_view clipKey, AudioObjectType audioType = AudioObjectType::SOUND_EFFECT,
                         int loops = 0, bool isQueued = false);
  AudioObjectHandle Play(const ink::AssetPtr<ink::AudioClip>& clip,
                         AudioObjectType audioType = AudioObjectType::SOUND_EFFECT, int loops = 0,
                         bool isQueued = false);
  AudioObjectHandle PlayAtPosition(std::string_view clipKey, const glm::vec3& position,
                                   AudioObjectType audioType = AudioObjectType::SOUND_EFFECT, int loops = 0,
                                   bool isQueued = false, ink::Transform* parent = nullptr);
  AudioObjectHandle PlayAtPosition(const ink::AssetPtr<ink::AudioClip>& clip, const glm::vec3& position,
                                   AudioObjectType audioType = AudioObjectType::SOUND_EFFECT, int loops = 0,
                                   bool isQueued = false, ink::Transform* parent = nullptr);

  void ListenerSetActive(bool active);
  // Mono clips end to end as one new clip named "Combine"; none for an empty list or one of missing clips.
  static ink::AssetPtr<ink::AudioClip> Combine(const std::vector<ink::AssetPtr<ink::AudioClip>>& clips);
  // Returns completed and queued voices to the pool; playing voices are left to their holders.
  void ClearAll();
  void DisposeAll();

  // Files a voice under its category node; voices stay at the top level in a game build.
  void SetEditorParent(AudioObject&, AudioObjectType) {}

  // Introspection for tests and tools.
  std::size_t PoolSize() const { return m_AudioObjectPool.size(); }
  std::size_t DialogueQueueLength() const { return m_DialogueQueue.size(); }
  std::size_t SoundEffectQueueLength() const { return m_SoundEffectsQueue.size(); }
  AudioObject* ActiveDialogue() const { return m_ActiveDialogue.get(); }
  // Counts frames from their very start, so a voice can tell whether a frame has begun since it was started.
  uint64_t FrameSerial() const { return m_FrameSerial; }

  void Init() override;
  void OnDisposed() override;
  void update() override;

 private:
  friend class AudioObject;
  using VoiceList = std::vector<ink::Ref<AudioObject>>;

  AudioObject* GetFromPool();
  void SendToPool(AudioObject* voice);
  static AudioObject* CreateAudioObject();
  AudioObjectHandle Start(AudioObject& voice, AudioObjectType audioType, bool isQueued);
  ink::AssetPtr<ink::AudioClip> ClipFor(std::string_view clipKey);

  void HandleAudioObjectOnComplete(AudioObject& voice);
  void HandleAudioObjectOnCleared(AudioObject& voice);
  void Unqueue(AudioObject& voice);
  void ReturnUsed();
  void UpdateDialogueQueue();
  void UpdateSoundEffectQueue();
  static void DisposeList(VoiceList& list);

  VoiceList m_AudioObjectPool;
  VoiceList m_UsedAudioObjects;
  VoiceList m_SoundEffectsQueue;
  VoiceList m_DialogueQueue;
  ink::Ref<AudioObject> m_ActiveDialogue;
  float m_SoundEffectTimer = 0;
  float m_SoundEffectLength = 0;
  uint64_t m_FrameSerial = 0;
  int m_FrameHook = 0;
};
