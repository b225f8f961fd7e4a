/*
 * Registers the audio components under their class names; this has to happen before a scene or
 * template that names one of them is loaded.
 */
#include "game/audio/game_audio_module.hpp"

#include "engine/scene/component_registry.hpp"
#include "game/audio/audio_manager.hpp"
#include "game/audio/audio_object.hpp"
#include "game/audio/audio_player.hpp"
#include "game/audio/light_flicker_audio.hpp"
#include "game/audio/loop_audio.hpp"

void installGameAudio() {
  ink::registerComponent<AudioManager>("AudioManager");
  ink::registerComponent<AudioObject>("AudioObject");
  ink::registerComponent<AudioPlayer>("AudioPlayer");
  ink::registerComponent<LoopAudio>("LoopAudio");
  ink::registerComponent<LightFlickerAudio>("LightFlickerAudio");
}
