/*
 * Looks the audio manager up afresh on each call and plays through it as a sound effect. A missing
 * manager, an empty list or, in the flat clip overload, a null clip gives back an empty handle.
 * PlayRandom goes through Play and inherits its checks, while PlayRandomAt calls the manager
 * itself.
 */
#include "game/world/world_audio.hpp"

#include "framework/core/qel_extensions.hpp"
#include "game/audio/audio_manager.hpp"
#include "game/flow/game_manager.hpp"

namespace WorldAudio {

namespace {
AudioManager* audio() { return GameManager::Instance().AudioManager.get(); }
}  // namespace

AudioObjectHandle Play(std::string_view clipKey) {
  AudioManager* manager = audio();
  return manager ? manager->Play(clipKey, AudioObjectType::SOUND_EFFECT, 0, false) : AudioObjectHandle{};
}

AudioObjectHandle Play(const ink::AssetPtr<ink::AudioClip>& clip) {
  AudioManager* manager = audio();
  return manager && clip ? manager->Play(clip, AudioObjectType::SOUND_EFFECT, 0, false) : AudioObjectHandle{};
}

AudioObjectHandle PlayAt(std::string_view clipKey, const glm::vec3& position) {
  AudioManager* manager = audio();
  return manager ? manager->PlayAtPosition(clipKey, position, AudioObjectType::SOUND_EFFECT, 0, false)
                 : AudioObjectHandle{};
}

AudioObjectHandle PlayRandom(const Clips& clips) {
  // The emptiness check comes first so that RandomItem is never handed an empty list.
  return clips.empty() ? AudioObjectHandle{} : Play(QEL::Core::QELExtensions::RandomItem(clips));
}

AudioObjectHandle PlayRandomAt(const Clips& clips, const glm::vec3& position) {
  AudioManager* manager = audio();
  if (!manager || clips.empty()) return {};
  return manager->PlayAtPosition(QEL::Core::QELExtensions::RandomItem(clips), position,
                                 AudioObjectType::SOUND_EFFECT, 0, false);
}

}  // namespace WorldAudio
