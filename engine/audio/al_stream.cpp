/*
 * Streams a clip by cycling a fixed set of buffers through one source. start() opens a decoder and
 * fills the queue, pump() takes back played buffers and refills them through queue(), and
 * playFrame() maps the source's offset to a clip frame using the records in queued_. Those records
 * must mirror the source's own queue order.
 */
#include "engine/audio/al_stream.hpp"

#include <AL/al.h>
#include <AL/alext.h>

#include <algorithm>
#include <cmath>

#include "engine/audio/audio_clip.hpp"
#include "engine/log/log.hpp"

namespace ink::audio {

AlStream::AlStream() {
  alGenBuffers(kBuffers, buffers_.data());
  scratch_.resize(static_cast<std::size_t>(kFramesPerBuffer) * 2);
}

AlStream::~AlStream() { alDeleteBuffers(kBuffers, buffers_.data()); }

bool AlStream::start(unsigned source, const AudioClip& clip, double position, bool loop) {
  stop(source);
  decoder_ = clip.openStream();
  if (!decoder_) return false;
  channels_ = clip.channels();
  frequency_ = clip.frequency();
  length_ = clip.samples();
  // A position at or past the end lands on the last frame: 1000 in a 1000-frame clip becomes 999.
  next_ = std::clamp<int64_t>(static_cast<int64_t>(position), 0, length_ - 1);
  ended_ = false;
  try {
    decoder_->seek(next_);
  } catch (const std::exception& e) {
    log::error("Cannot stream audio clip '" + clip.path() + "': " + e.what());
    decoder_.reset();
    return false;
  }
  for (unsigned buffer : buffers_)
    if (!queue(source, buffer, loop)) break;
  return count_ > 0;
}

bool AlStream::queue(unsigned source, unsigned buffer, bool loop) {
  if (ended_ || !decoder_) return false;
  if (next_ >= length_) {
    if (!loop) {
      ended_ = true;
      return false;
    }
    next_ = 0;
    decoder_->seek(0);
  }
  // A buffer never spans the loop point: 20000 frames go out as 8192, 8192 and 3616, then reading
  // restarts at 0. Each record thus covers one contiguous run.
  const int64_t want = std::min<int64_t>(kFramesPerBuffer, length_ - next_);
  int64_t got = 0;
  try {
    got = decoder_->read(scratch_.data(), want);
  } catch (const std::exception& e) {
    log::error(std::string("Audio stream failed: ") + e.what());
  }
  // A read that threw leaves got at 0 and ends the stream like running out of data.
  if (got <= 0) {
    ended_ = true;
    return false;
  }
  alBufferData(buffer, channels_ == 1 ? AL_FORMAT_MONO_FLOAT32 : AL_FORMAT_STEREO_FLOAT32, scratch_.data(),
               static_cast<ALsizei>(got * channels_ * sizeof(float)), frequency_);
  ALuint b = buffer;
  alSourceQueueBuffers(source, 1, &b);
  queued_[count_++] = {buffer, next_, got};
  next_ += got;
  return true;
}

void AlStream::pump(unsigned source, bool loop) {
  ALint processed = 0;
  alGetSourcei(source, AL_BUFFERS_PROCESSED, &processed);
  for (; processed > 0 && count_ > 0; --processed) {
    ALuint b = queued_[0].buffer;
    alSourceUnqueueBuffers(source, 1, &b);
    // Shifts the records down to keep the oldest first, matching what the source just gave up.
    std::move(queued_.begin() + 1, queued_.begin() + count_, queued_.begin());
    --count_;
    queue(source, b, loop);
  }
}

double AlStream::playFrame(unsigned source) const {
  ALint offset = 0;
  alGetSourcei(source, AL_SAMPLE_OFFSET, &offset);
  // The offset counts from the head of the queue. With records of 3616 frames from 16384 and 8192
  // from 0, offset 4000 passes the first and gives frame 384.
  int64_t o = offset;
  for (int i = 0; i < count_; ++i) {
    if (o < queued_[i].frames) return static_cast<double>(queued_[i].start + o);
    o -= queued_[i].frames;
  }
  return static_cast<double>(next_);
}

void AlStream::stop(unsigned source) {
  alSourceStop(source);
  // Detaching the whole queue is only legal on a stopped source, hence the stop first.
  alSourcei(source, AL_BUFFER, 0);
  count_ = 0;
}

}  // namespace ink::audio
