#pragma once
// Plays clips at its object's position: one main clip (play, pause, seek, loop) plus overlapping one-shots.
// Positions follow the engine's audio clock, so they read the same on every backend.
#include <utility>

#include "engine/audio/attenuation.hpp"
#include "engine/audio/audio_clip.hpp"
#include "engine/audio/voice.hpp"
#include "engine/core/component.hpp"
#include "engine/scene/fields.hpp"

namespace ink {

class AudioSystem;

template <>
struct EnumNames<AudioRolloffMode> {
  static constexpr std::pair<const char*, AudioRolloffMode> values[] = {
      {"Logarithmic", AudioRolloffMode::Logarithmic}, {"Linear", AudioRolloffMode::Linear}};
};

class AudioSource : public Behaviour {
 public:
  static constexpr int kDefaultPriority = 128;

  AudioSource();
  ~AudioSource() override;

  template <class F>
  static void reflect(F& f) {
    f.field("clip", &AudioSource::clip_);
    f.field("playOnAwake", &AudioSource::playOnAwake_);
    f.field("loop", &AudioSource::loop_);
    f.field("mute", &AudioSource::mute_);
    f.field("volume", &AudioSource::volume_);
    f.field("pitch", &AudioSource::pitch_);
    f.field("priority", &AudioSource::priority_);
    f.field("spatialBlend", &AudioSource::spatialBlend_);
    f.field("minDistance", &AudioSource::minDistance_);
    f.field("maxDistance", &AudioSource::maxDistance_);
    f.field("rolloffMode", &AudioSource::rolloffMode_);
    f.field("dopplerLevel", &AudioSource::dopplerLevel_);
    f.field("ignoreListenerPause", &AudioSource::ignoreListenerPause_);
  }

  const AssetPtr<AudioClip>& clip() const { return clip_; }
  // Setting none stops the source and its one-shots.
  void setClip(AssetPtr<AudioClip> clip);

  // Plays from the current time (0, or what setTime chose); restarts if already playing, resumes if paused.
  void play();
  void playDelayed(float seconds);
  // Starts at an absolute time of the audio clock (AudioSystem::dspTime).
  void playScheduled(double dspTime);
  void pause();
  void unPause();
  // Stops the clip and the one-shots and rewinds to the start.
  void stop();
  // Plays `clip` over whatever this source already plays, at volume × volumeScale.
  void playOneShot(AssetPtr<AudioClip> clip, float volumeScale = 1.0f);
  // Playing (or waiting for a delayed start), or a one-shot still sounds. False while paused.
  bool isPlaying() const;

  float time() const;
  void setTime(float seconds);
  int timeSamples() const;
  void setTimeSamples(int samples);

  bool loop() const { return loop_; }
  void setLoop(bool loop) { loop_ = loop; }
  float volume() const { return volume_; }
  void setVolume(float volume);
  // Clamped to >= 0: this engine does not play backwards.
  float pitch() const { return pitch_ < 0 ? 0.0f : pitch_; }
  void setPitch(float pitch);
  bool mute() const { return mute_; }
  void setMute(bool mute) { mute_ = mute; }
  // 0 (most important) to 256 (least); decides who loses a real voice first.
  int priority() const { return priority_; }
  void setPriority(int priority);
  bool playOnAwake() const { return playOnAwake_; }
  void setPlayOnAwake(bool play) { playOnAwake_ = play; }
  float spatialBlend() const { return spatialBlend_; }
  void setSpatialBlend(float blend);
  float minDistance() const { return minDistance_; }
  void setMinDistance(float distance);
  float maxDistance() const { return maxDistance_; }
  void setMaxDistance(float distance);
  AudioRolloffMode rolloffMode() const { return rolloffMode_; }
  void setRolloffMode(AudioRolloffMode mode) { rolloffMode_ = mode; }
  // Kept for files and code that set it; pitch shift from motion is not simulated.
  float dopplerLevel() const { return dopplerLevel_; }
  void setDopplerLevel(float level) { dopplerLevel_ = level < 0 ? 0 : level; }
  // Keeps playing while the listener is paused (menu sounds).
  bool ignoreListenerPause() const { return ignoreListenerPause_; }
  void setIgnoreListenerPause(bool ignore) { ignoreListenerPause_ = ignore; }

  void onEnable() override;
  void onDisable() override;
  void onDestroy() override;

 private:
  friend class AudioSystem;
  AudioSystem* system();
  void start(double delaySeconds);

  AssetPtr<AudioClip> clip_;
  bool playOnAwake_ = true;
  bool loop_ = false;
  bool mute_ = false;
  float volume_ = 1.0f;
  float pitch_ = 1.0f;
  int priority_ = kDefaultPriority;
  float spatialBlend_ = 0.0f;
  float minDistance_ = 1.0f;
  float maxDistance_ = 500.0f;
  AudioRolloffMode rolloffMode_ = AudioRolloffMode::Logarithmic;
  float dopplerLevel_ = 0.0f;
  bool ignoreListenerPause_ = false;

  Voice main_;
  int oneShots_ = 0;  // live one-shots, kept by the system
  AudioSystem* system_ = nullptr;
  bool registered_ = false;
  bool warnedPitch_ = false;
  bool oneShotsPaused_ = false;
};

}  // namespace ink
