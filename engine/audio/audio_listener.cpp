/*
 * Connects listener components to the audio system, which receives each enable and disable and
 * holds the shared volume and pause state.
 */
#include "engine/audio/audio_listener.hpp"

#include "engine/audio/audio_system.hpp"

namespace ink {

AudioListener::~AudioListener() {
  // Covers destruction while still enabled. The lookups tolerate an engine or audio service that
  // is already gone, unlike current() in the other methods.
  if (!listening_) return;
  if (Engine* engine = Engine::tryCurrent())
    if (AudioSystem* audio = engine->findService<AudioSystem>()) audio->listenerDisabled(*this);
}

float AudioListener::volume() { return AudioSystem::current().volume(); }
void AudioListener::setVolume(float volume) { AudioSystem::current().setVolume(volume); }
bool AudioListener::pause() { return AudioSystem::current().paused(); }
void AudioListener::setPause(bool paused) { AudioSystem::current().setPaused(paused); }

void AudioListener::onEnable() {
  AudioSystem::current().listenerEnabled(*this);
  listening_ = true;
}

void AudioListener::onDisable() {
  AudioSystem::current().listenerDisabled(*this);
  listening_ = false;
}

}  // namespace ink
