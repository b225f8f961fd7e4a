#pragma once
// The world's one-shot sound effects through the audio manager: a clip by path, or one picked at random from a
// list, played once, flat or at a world position. Without an audio manager or a clip nothing plays.
#include <string_view>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/audio/audio_clip.hpp"
#include "game/audio/audio_object_handle.hpp"

namespace WorldAudio {

using Clips = std::vector<ink::AssetPtr<ink::AudioClip>>;

AudioObjectHandle Play(std::string_view clipKey);
AudioObjectHandle Play(const ink::AssetPtr<ink::AudioClip>& clip);
AudioObjectHandle PlayAt(std::string_view clipKey, const glm::vec3& position);
AudioObjectHandle PlayRandom(const Clips& clips);
AudioObjectHandle PlayRandomAt(const Clips& clips, const glm::vec3& position);

}  // namespace WorldAudio
