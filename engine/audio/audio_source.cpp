/*
 * Controls one main voice directly and leaves overlapping one-shots to the audio system. Enabling
 * registers the source, and both start() and playOneShot() refuse to play without that. The
 * methods here only change the state, position and delay in main_, which the system, as a friend
 * class, can reach. The oneShots_ count lets calls skip the system when no one-shot is alive.
 */
#include "engine/audio/audio_source.hpp"

#include <algorithm>
#include <cmath>

#include "engine/audio/audio_system.hpp"
#include "engine/core/game_object.hpp"
#include "engine/log/log.hpp"

namespace ink {

AudioSource::AudioSource() = default;

AudioSource::~AudioSource() {
  if (registered_ && system_) system_->removeSource(*this);
}

// Looked up on first use and cached, so the destructor can deregister without asking for the
// current system.
AudioSystem* AudioSource::system() {
  if (!system_) system_ = &AudioSystem::current();
  return system_;
}

void AudioSource::onEnable() {
  system()->addSource(*this);
  registered_ = true;
  // Reflection binds the field itself, so a loaded pitch can be negative; the setter brings it to
  // 0 and warns.
  if (pitch_ < 0) setPitch(pitch_);
  if (playOnAwake_ && clip_) play();
}

void AudioSource::onDisable() {
  // Has to come before removal, as it may still ask the system to stop this source's one-shots.
  stop();
  system()->removeSource(*this);
  registered_ = false;
}

void AudioSource::onDestroy() {
  if (registered_) onDisable();
}

void AudioSource::setClip(AssetPtr<AudioClip> clip) {
  if (clip == clip_) return;
  if (!clip) {
    stop();
  } else {
    // A fresh voice forgets the old clip's position; one-shots are left playing.
    main_ = Voice{};
  }
  clip_ = std::move(clip);
}

void AudioSource::start(double delaySeconds) {
  if (!clip_) return;
  if (!registered_) {
    log::warning("AudioSource on '" + gameObject().name() + "' cannot play while it is disabled");
    return;
  }
  // Only a restart or a changed clip rewinds. A voice paused at frame 5000 resumes there, and a
  // stopped one keeps the position setTimeSamples() gave it.
  if (main_.state == VoiceState::Playing || main_.clip != clip_) main_.position = 0;
  main_.clip = clip_;
  main_.state = VoiceState::Playing;
  main_.delay = std::max(0.0, delaySeconds);
  // A new id tells the backend this is a new voice rather than the earlier one playing on.
  main_.id = system()->nextVoiceId();
  main_.slot = -1;
  if (oneShotsPaused_) {
    system()->pauseOneShots(*this, false);
    oneShotsPaused_ = false;
  }
}

void AudioSource::play() { start(0); }
void AudioSource::playDelayed(float seconds) { start(seconds); }
// A time already past gives a negative delay, which start() raises to 0: 10 on a clock at 12 plays
// at once.
void AudioSource::playScheduled(double dspTime) { start(dspTime - system()->dspTime()); }

void AudioSource::pause() {
  if (main_.state == VoiceState::Playing) main_.state = VoiceState::Paused;
  if (oneShots_ > 0) system()->pauseOneShots(*this, true);
  oneShotsPaused_ = true;
}

void AudioSource::unPause() {
  // Only a paused voice resumes; a stopped one stays stopped.
  if (main_.state == VoiceState::Paused) main_.state = VoiceState::Playing;
  if (oneShots_ > 0) system()->pauseOneShots(*this, false);
  oneShotsPaused_ = false;
}

void AudioSource::stop() {
  main_.state = VoiceState::Stopped;
  main_.position = 0;
  main_.delay = 0;
  main_.slot = -1;
  if (oneShots_ > 0) system()->stopOneShots(*this);
  oneShotsPaused_ = false;
}

void AudioSource::playOneShot(AssetPtr<AudioClip> clip, float volumeScale) {
  if (!clip) {
    log::warning("AudioSource.PlayOneShot on '" + gameObject().name() + "' was called without a clip");
    return;
  }
  if (!registered_) {
    log::warning("AudioSource on '" + gameObject().name() + "' cannot play while it is disabled");
    return;
  }
  system()->addOneShot(*this, std::move(clip), std::max(0.0f, volumeScale));
}

bool AudioSource::isPlaying() const {
  // A live one-shot implies system_ was set when it was added, so the pointer can be used directly
  // here.
  return main_.state == VoiceState::Playing || (oneShots_ > 0 && system_->playsOneShot(*this));
}

float AudioSource::time() const {
  // Prefers the voice's clip, whose frequency matches the stored position, and falls back to the
  // assigned one before any play.
  const AudioClip* clip = main_.clip ? main_.clip.get() : clip_.get();
  return clip ? static_cast<float>(main_.position / clip->frequency()) : 0.0f;
}

void AudioSource::setTime(float seconds) {
  if (!clip_) return;
  setTimeSamples(static_cast<int>(std::floor(static_cast<double>(seconds) * clip_->frequency())));
}

int AudioSource::timeSamples() const { return static_cast<int>(main_.position); }

void AudioSource::setTimeSamples(int samples) {
  if (!clip_) return;
  // Ties the voice to the assigned clip now; otherwise start() would see a different clip and
  // reset the chosen position to 0.
  if (main_.clip != clip_) main_ = Voice{.clip = clip_};
  // Keeps the position on a real frame: 1000 in a 1000-frame clip becomes 999.
  main_.position = std::clamp(samples, 0, clip_->samples() - 1);
}

void AudioSource::setVolume(float volume) { volume_ = std::clamp(volume, 0.0f, 1.0f); }

void AudioSource::setPitch(float pitch) {
  if (pitch < 0) {
    // Warns once per source, so a script setting a negative pitch every frame does not flood the
    // log.
    if (!warnedPitch_)
      log::warning("AudioSource on '" + gameObject().name() + "': pitch " + std::to_string(pitch) +
                   " is below 0; using 0");
    warnedPitch_ = true;
    pitch = 0;
  }
  pitch_ = pitch;
}

void AudioSource::setPriority(int priority) { priority_ = std::clamp(priority, 0, 256); }
void AudioSource::setSpatialBlend(float blend) { spatialBlend_ = std::clamp(blend, 0.0f, 1.0f); }
void AudioSource::setMinDistance(float distance) { minDistance_ = std::max(0.0f, distance); }
void AudioSource::setMaxDistance(float distance) { maxDistance_ = std::max(0.0f, distance); }

}  // namespace ink
