/*
 * Sets up audio for an engine: component types, clip loaders, then the audio service.
 */
#include "engine/audio/audio_module.hpp"

#include "engine/audio/audio_listener.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/audio/audio_system.hpp"
#include "engine/audio/clip_loader.hpp"
#include "engine/audio/openal_backend.hpp"
#include "engine/resources/resources.hpp"
#include "engine/scene/component_registry.hpp"

namespace ink {

void installAudioModule(Engine& engine) {
  registerComponent<AudioSource>("AudioSource");
  registerComponent<AudioListener>("AudioListener");
  audio::registerClipLoaders(engine.resources());
  AudioSystem& audio = engine.service<AudioSystem>();
  // The service is obtained even when headless, so components can still use it; only the OpenAL
  // output is skipped.
  if (!engine.isHeadless()) audio.setBackend(OpenAlBackend::create());
}

}  // namespace ink
