#pragma once
// Feeds one OpenAL source from a streamed clip through a few queued buffers, wrapping for loops, and tells which
// frame of the clip the source is playing. Needs the backend's context current.
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/audio/audio_decoder.hpp"

namespace ink {
class AudioClip;
}

namespace ink::audio {

class AlStream {
 public:
  AlStream();
  ~AlStream();
  AlStream(const AlStream&) = delete;
  AlStream& operator=(const AlStream&) = delete;

  // Queues the clip from frame `position` on `source` (whose static buffer must be detached). False when the clip
  // cannot be read.
  bool start(unsigned source, const AudioClip& clip, double position, bool loop);
  // Refills the buffers the source has finished with.
  void pump(unsigned source, bool loop);
  // The clip frame the source is at.
  double playFrame(unsigned source) const;
  // Unqueues everything from `source`.
  void stop(unsigned source);

 private:
  static constexpr int kBuffers = 4;
  static constexpr int kFramesPerBuffer = 8192;
  struct Queued {
    unsigned buffer;
    int64_t start;
    int64_t frames;
  };
  bool queue(unsigned source, unsigned buffer, bool loop);

  std::array<unsigned, kBuffers> buffers_{};
  std::array<Queued, kBuffers> queued_{};  // oldest first
  int count_ = 0;
  std::unique_ptr<AudioDecoder> decoder_;
  std::vector<float> scratch_;
  int64_t next_ = 0;
  int64_t length_ = 0;
  int channels_ = 1;
  int frequency_ = 0;
  bool ended_ = false;
};

}  // namespace ink::audio
