/*
 * Turns the registered sources, their one-shots and the enabled listeners into a list of voice
 * mixes once per step. step() replaces a lost backend, advances playback positions, collects the
 * sounding voices in candidates_, ranks them for the limited real slots and hands mix_ to the
 * backend. candidates_ points straight into oneShots_ and the sources' main voices, so gather()
 * rebuilds it in each step and nothing may change oneShots_ between gather() and render(). Slot
 * numbers stay in the voices from one step to the next, so a voice can keep its place in the
 * backend.
 */
#include "engine/audio/audio_system.hpp"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/audio/attenuation.hpp"
#include "engine/audio/audio_listener.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/audio/null_backend.hpp"
#include "engine/core/game_object.hpp"
#include "engine/log/log.hpp"

namespace ink {

struct AudioSystem::ListenerPose {
  bool present = false;
  glm::vec3 position{0};
  glm::quat inverseRotation{1, 0, 0, 0};
};

AudioSystem::AudioSystem() : backend_(std::make_unique<NullAudioBackend>()) {
  sources_.reserve(256);
  oneShots_.reserve(256);
  listeners_.reserve(8);
  candidates_.reserve(512);
  mix_.reserve(512);
  // Without a current engine no hook is added, and the clock moves only when something calls
  // step() directly. Taking the time here makes the first hooked step cover only the time since
  // construction.
  if (Engine* engine = Engine::tryCurrent()) {
    lastRealtime_ = engine->time().realtimeSinceStartup();
    hook_ = engine->addHook(Phase::Audio, [this, engine] {
      const double now = engine->time().realtimeSinceStartup();
      step(now - lastRealtime_);
      lastRealtime_ = now;
    });
  }
}

AudioSystem::~AudioSystem() = default;

AudioSystem& AudioSystem::current() { return Engine::current().service<AudioSystem>(); }

void AudioSystem::setVolume(float volume) { volume_ = std::clamp(volume, 0.0f, 1.0f); }

// The upper bound keeps slot numbers inside slotTaken_; a limit of 0 makes all voices virtual
// while their positions still advance.
void AudioSystem::setRealVoiceLimit(int voices) { realVoiceLimit_ = std::clamp(voices, 0, kMaxRealVoices); }

void AudioSystem::setBackend(std::unique_ptr<AudioBackend> backend) {
  backend_ = backend ? std::move(backend) : std::make_unique<NullAudioBackend>();
  // Slot numbers refer to the old backend's channels, so they are dropped and the next
  // assignVoices() hands out new ones. Positions are untouched, so sounds carry on where they
  // were.
  for (AudioSource* s : sources_) s->main_.slot = -1;
  for (OneShot& o : oneShots_) o.voice.slot = -1;
}

void AudioSystem::step(double seconds) {
  seconds = std::max(0.0, seconds);
  checkDevice();
  // Advancing comes before gather() so that a voice ending in this step is no longer mixed.
  // dspTime_ moves on even while the system is paused.
  advance(seconds);
  dspTime_ += seconds;
  ListenerPose pose;
  if (AudioListener* listener = activeListener()) {
    const Transform& t = listener->transform();
    pose = {true, t.position(), glm::inverse(t.rotation())};
  }
  gather(pose);
  checkListeners();
  assignVoices();
  mixFrame(pose);
  backend_->render(mix_);
}

void AudioSystem::advance(double seconds) {
  for (AudioSource* s : sources_)
    if (!paused_ || s->ignoreListenerPause_) audio::advanceVoice(s->main_, seconds, s->pitch(), s->loop_);
  for (std::size_t i = 0; i < oneShots_.size();) {
    // Removal moves the last one-shot into the hole and leaves i alone, because the moved one has
    // not been advanced yet. With [A, B, C] and A finished, C lands at index 0 and is handled
    // next. The order of oneShots_ therefore carries no meaning.
    OneShot& o = oneShots_[i];
    if (!paused_ || o.source->ignoreListenerPause_) audio::advanceVoice(o.voice, seconds, o.source->pitch(), false);
    if (o.voice.state == VoiceState::Stopped) {
      --o.source->oneShots_;
      if (&o != &oneShots_.back()) o = std::move(oneShots_.back());
      oneShots_.pop_back();
    } else {
      ++i;
    }
  }
}

void AudioSystem::gather(const ListenerPose& pose) {
  candidates_.clear();
  // A playing voice still waiting out its delay takes no slot; a paused one stays a candidate and
  // can hold on to its slot.
  auto sounding = [](const Voice& v) {
    return (v.state == VoiceState::Playing && v.delay <= 0) || v.state == VoiceState::Paused;
  };
  for (AudioSource* s : sources_)
    if (sounding(s->main_)) addCandidate(s->main_, *s, pose);
  for (OneShot& o : oneShots_)
    if (sounding(o.voice)) addCandidate(o.voice, *o.source, pose);
}

void AudioSystem::addCandidate(Voice& voice, const AudioSource& source, const ListenerPose& pose) {
  // A muted source, or a frame without a listener, yields gain 0 but still a candidate: the voice
  // is ranked like the others, and checkListeners() relies on seeing it.
  float gain = 0;
  if (pose.present && !source.mute_) {
    float rolloff = 1;
    if (source.spatialBlend_ > 0) {
      const float distance = glm::length(source.transform().position() - pose.position);
      rolloff = audio::rolloffGain(source.rolloffMode_, distance, source.minDistance_, source.maxDistance_);
    }
    const float blend = std::clamp(source.spatialBlend_, 0.0f, 1.0f);
    gain = source.volume_ * voice.volumeScale * volume_ * audio::spatialGain(rolloff, blend);
  }
  candidates_.push_back({&voice, &source, gain});
}

// Sorts by priority (lower numbers first), then by loudness, then by id so that ties come out the
// same way each frame. The first `real` candidates get slots. Example with limit 2 and sorted
// voices A (slot 1), B (none), C (slot 0): A keeps 1, C becomes virtual, and B takes the freed 0.
void AudioSystem::assignVoices() {
  std::sort(candidates_.begin(), candidates_.end(), [](const Candidate& a, const Candidate& b) {
    const int pa = std::clamp(a.source->priority_, 0, 256), pb = std::clamp(b.source->priority_, 0, 256);
    if (pa != pb) return pa < pb;
    if (a.audibility != b.audibility) return a.audibility > b.audibility;
    return a.voice->id < b.voice->id;
  });
  slotTaken_.fill(false);
  const std::size_t real = std::min<std::size_t>(candidates_.size(), realVoiceLimit_);
  for (std::size_t i = 0; i < candidates_.size(); ++i) {
    int& slot = candidates_[i].voice->slot;
    // A slot at or above the limit is left over from before the limit was lowered; its voice is
    // given a new one below if it still ranks high enough.
    if (i >= real || slot >= realVoiceLimit_) slot = -1;
    if (slot >= 0) slotTaken_[slot] = true;
  }
  // When a voice needs a slot, fewer than `real` are taken, so the search for a free one ends
  // below the limit.
  int next = 0;
  for (std::size_t i = 0; i < real; ++i) {
    int& slot = candidates_[i].voice->slot;
    if (slot >= 0) continue;
    while (slotTaken_[next]) ++next;
    slot = next;
    slotTaken_[next] = true;
  }
}

void AudioSystem::mixFrame(const ListenerPose& pose) {
  mix_.resize(candidates_.size());
  for (std::size_t i = 0; i < candidates_.size(); ++i) fillMix(mix_[i], candidates_[i], pose);
}

void AudioSystem::fillMix(VoiceMix& mix, const Candidate& c, const ListenerPose& pose) const {
  const Voice& v = *c.voice;
  const AudioSource& s = *c.source;
  glm::vec3 direction{0, 0, 1};
  // The offset is turned into the listener's axes. For an unrotated listener at the origin and a
  // source at (3, 0, 4), the length is 5 and the direction (0.6, 0, 0.8). A source on top of the
  // listener keeps the forward default instead of dividing by almost zero.
  if (pose.present && s.spatialBlend_ > 0) {
    const glm::vec3 local = pose.inverseRotation * (s.transform().position() - pose.position);
    const float length = glm::length(local);
    if (length > 1e-5f) direction = local / length;
  }
  mix = VoiceMix{};
  mix.id = v.id;
  mix.source = &s;
  mix.clip = v.clip.get();
  mix.position = v.position;
  mix.gain = c.audibility;
  mix.pitch = s.pitch();
  mix.spatialBlend = std::clamp(s.spatialBlend_, 0.0f, 1.0f);
  mix.direction = direction;
  mix.priority = s.priority_;
  mix.slot = v.slot;
  // The main voice is recognised by its address; one-shots never loop, even on a looping source,
  // which matches the `false` passed in advance().
  mix.loop = s.loop_ && &v == &s.main_;
  mix.oneShot = &v != &s.main_;
  mix.paused = v.state == VoiceState::Paused || (paused_ && !s.ignoreListenerPause_);
}

void AudioSystem::checkListeners() {
  // Runs after gather() because it warns only when something would sound. Enabling a listener
  // re-arms the warning.
  if (candidates_.empty() || !listeners_.empty() || warnedNoListener_) return;
  log::warning("No AudioListener is enabled: nothing is heard");
  warnedNoListener_ = true;
}

void AudioSystem::checkDevice() {
  if (!backend_->deviceLost()) return;
  log::warning("Audio output device '" + std::string(backend_->name()) + "' was lost; continuing without sound");
  setBackend(nullptr);
}

AudioListener* AudioSystem::activeListener() const {
  const ListenerEntry* best = nullptr;
  for (const ListenerEntry& e : listeners_)
    if (!best || e.enabledAt > best->enabledAt) best = &e;
  return best ? best->listener : nullptr;
}

void AudioSystem::addSource(AudioSource& source) {
  if (std::find(sources_.begin(), sources_.end(), &source) == sources_.end()) sources_.push_back(&source);
}

void AudioSystem::removeSource(AudioSource& source) {
  // One-shots hold a raw pointer to their source, so they must go before the source does.
  stopOneShots(source);
  std::erase(sources_, &source);
}

void AudioSystem::addOneShot(AudioSource& source, AssetPtr<AudioClip> clip, float volumeScale) {
  Voice voice;
  voice.clip = std::move(clip);
  voice.volumeScale = volumeScale;
  voice.state = VoiceState::Playing;
  voice.id = nextVoiceId();
  oneShots_.push_back({&source, std::move(voice)});
  // This count mirrors the source's entries in oneShots_; advance() and stopOneShots() keep it in
  // step.
  ++source.oneShots_;
}

void AudioSystem::stopOneShots(AudioSource& source) {
  std::erase_if(oneShots_, [&](const OneShot& o) { return o.source == &source; });
  source.oneShots_ = 0;
}

void AudioSystem::pauseOneShots(AudioSource& source, bool paused) {
  for (OneShot& o : oneShots_)
    if (o.source == &source) o.voice.state = paused ? VoiceState::Paused : VoiceState::Playing;
}

bool AudioSystem::playsOneShot(const AudioSource& source) const {
  return std::any_of(oneShots_.begin(), oneShots_.end(), [&](const OneShot& o) {
    return o.source == &source && o.voice.state == VoiceState::Playing;
  });
}

void AudioSystem::listenerEnabled(AudioListener& listener) {
  // Dropping an earlier entry first avoids duplicates and makes a re-enabled listener the newest,
  // so activeListener() picks it. When it is disabled, the next most recent one takes over.
  std::erase_if(listeners_, [&](const ListenerEntry& e) { return e.listener == &listener; });
  listeners_.push_back({&listener, ++enableCounter_});
  warnedNoListener_ = false;
  if (listeners_.size() > 1 && !warnedManyListeners_) {
    log::warning("There are " + std::to_string(listeners_.size()) +
                 " enabled AudioListeners; the most recently enabled one ('" + listener.gameObject().name() +
                 "') places the sound");
    warnedManyListeners_ = true;
  }
}

void AudioSystem::listenerDisabled(AudioListener& listener) {
  std::erase_if(listeners_, [&](const ListenerEntry& e) { return e.listener == &listener; });
}

}  // namespace ink
