#pragma once
// The engine's audio service: one playback clock for every source, listener selection, global volume and pause,
// real/virtual voice assignment, and the backend that turns the result into sound.
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/app/engine.hpp"
#include "engine/audio/audio_backend.hpp"
#include "engine/audio/voice.hpp"

namespace ink {

class AudioSource;
class AudioListener;

class AudioSystem final : public Service {
 public:
  static constexpr int kMaxRealVoices = 64;
  static constexpr int kDefaultRealVoices = 32;

  AudioSystem();
  ~AudioSystem() override;

  // The current engine's audio service.
  static AudioSystem& current();

  // Advances the clock by `seconds` of unscaled time and renders the frame; the Phase::Audio hook calls it.
  void step(double seconds);
  // Seconds of audio clock since the system started (the time base of AudioSource::playScheduled).
  double dspTime() const { return dspTime_; }

  // Process-wide listener volume (0..1) and pause.
  float volume() const { return volume_; }
  void setVolume(float volume);
  bool paused() const { return paused_; }
  void setPaused(bool paused) { paused_ = paused; }

  int realVoiceLimit() const { return realVoiceLimit_; }
  void setRealVoiceLimit(int voices);

  AudioBackend& backend() { return *backend_; }
  void setBackend(std::unique_ptr<AudioBackend> backend);

  // The listener that places 3D sound: the most recently enabled of the enabled ones, or null.
  AudioListener* activeListener() const;

  // Used by the components.
  void addSource(AudioSource& source);
  void removeSource(AudioSource& source);
  void addOneShot(AudioSource& source, AssetPtr<AudioClip> clip, float volumeScale);
  void stopOneShots(AudioSource& source);
  void pauseOneShots(AudioSource& source, bool paused);
  bool playsOneShot(const AudioSource& source) const;
  void listenerEnabled(AudioListener& listener);
  void listenerDisabled(AudioListener& listener);
  uint32_t nextVoiceId() { return ++voiceIds_; }

 private:
  struct OneShot {
    AudioSource* source;
    Voice voice;
  };
  struct Candidate {
    Voice* voice;
    const AudioSource* source;
    float audibility;
  };
  struct ListenerEntry {
    AudioListener* listener;
    uint64_t enabledAt;
  };
  struct ListenerPose;

  void advance(double seconds);
  void gather(const ListenerPose& pose);
  void assignVoices();
  void mixFrame(const ListenerPose& pose);
  void addCandidate(Voice& voice, const AudioSource& source, const ListenerPose& pose);
  void fillMix(VoiceMix& mix, const Candidate& c, const ListenerPose& pose) const;
  void checkListeners();
  void checkDevice();

  std::unique_ptr<AudioBackend> backend_;
  std::vector<AudioSource*> sources_;
  std::vector<OneShot> oneShots_;
  std::vector<ListenerEntry> listeners_;
  std::vector<Candidate> candidates_;
  std::vector<VoiceMix> mix_;
  std::array<bool, kMaxRealVoices> slotTaken_{};
  double dspTime_ = 0;
  float volume_ = 1;
  bool paused_ = false;
  int realVoiceLimit_ = kDefaultRealVoices;
  uint32_t voiceIds_ = 0;
  uint64_t enableCounter_ = 0;
  bool warnedNoListener_ = false;
  bool warnedManyListeners_ = false;
  int hook_ = 0;
  double lastRealtime_ = 0;
};

}  // namespace ink
