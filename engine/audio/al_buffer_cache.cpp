/*
 * Keeps one OpenAL buffer per clip and swaps it when the clip's version moves on. Replaced or
 * orphaned buffers go to a retired list, which collect() works through until OpenAL lets each one
 * go.
 */
#include "engine/audio/al_buffer_cache.hpp"

#include <AL/al.h>
#include <AL/alext.h>

#include "engine/audio/audio_clip.hpp"

namespace ink::audio {
namespace {
constexpr int kSweepEveryFrames = 300;
}

unsigned AlBufferCache::bufferFor(const AudioClip& clip) {
  Entry& e = entries_[&clip];
  // Keys are raw addresses, so a new clip may land where a freed one was; the expired check stops
  // it inheriting the old sound.
  if (e.buffer && !e.clip.expired() && e.version == clip.version()) return e.buffer;
  if (e.buffer) retire(e.buffer);
  const std::vector<float>& pcm = clip.pcm();
  ALuint buffer = 0;
  alGenBuffers(1, &buffer);
  alBufferData(buffer, clip.channels() == 1 ? AL_FORMAT_MONO_FLOAT32 : AL_FORMAT_STEREO_FLOAT32, pcm.data(),
               static_cast<ALsizei>(pcm.size() * sizeof(float)), clip.frequency());
  e = {buffer, clip.version(), clip.weak_from_this()};
  return buffer;
}

void AlBufferCache::retire(unsigned buffer) { retired_.push_back(buffer); }

void AlBufferCache::collect() {
  if (++sinceSweep_ >= kSweepEveryFrames) {
    sinceSweep_ = 0;
    for (auto it = entries_.begin(); it != entries_.end();) {
      if (it->second.clip.expired()) {
        retire(it->second.buffer);
        it = entries_.erase(it);
      } else {
        ++it;
      }
    }
  }
  // A buffer still queued on a source cannot be deleted yet; try again next time.
  for (std::size_t i = 0; i < retired_.size();) {
    // Drops any earlier error, so the check below judges this deletion alone.
    alGetError();
    ALuint b = retired_[i];
    alDeleteBuffers(1, &b);
    if (alGetError() == AL_NO_ERROR) {
      // The last entry fills the gap, so i stays put to examine it next.
      retired_[i] = retired_.back();
      retired_.pop_back();
    } else {
      ++i;
    }
  }
}

void AlBufferCache::clear() {
  for (auto& [clip, e] : entries_) retire(e.buffer);
  entries_.clear();
  for (ALuint b : retired_) alDeleteBuffers(1, &b);
  retired_.clear();
}

}  // namespace ink::audio
