/*
 * Holds a clip's samples in memory, or an opener from which they can be read on demand. The
 * loaded_ flag picks the path: getData() on an unloaded clip reads just a window through its own
 * reader, while pcm() and setData() decode everything and switch the clip to memory for good.
 * Output devices take their own readers from openStream(), so their position is independent of
 * getData(). Each successful setData() raises the version that buffer caches compare.
 */
#include "engine/audio/audio_clip.hpp"

#include <algorithm>
#include <stdexcept>

#include "engine/log/log.hpp"

namespace ink {
namespace {
constexpr int kMaxChannels = 8;

// The frame limit lets samples() return the length as an int without loss.
bool validFormat(int64_t frames, int channels, int frequency) {
  return frames > 0 && channels >= 1 && channels <= kMaxChannels && frequency > 0 && frames <= INT32_MAX;
}
}  // namespace

AudioClip::AudioClip(int64_t frames, int channels, int frequency)
    : frames_(frames), channels_(channels), frequency_(frequency) {}

// Reports a bad format by logging and returning null, whereas the other two factories throw.
AssetPtr<AudioClip> AudioClip::create(std::string name, int lengthSamples, int channels, int frequency) {
  if (!validFormat(lengthSamples, channels, frequency)) {
    log::error("AudioClip.Create: invalid format for '" + name + "' (" + std::to_string(lengthSamples) + " samples, " +
               std::to_string(channels) + " channels, " + std::to_string(frequency) + " Hz)");
    return nullptr;
  }
  auto clip = std::make_shared<AudioClip>(lengthSamples, channels, frequency);
  clip->data_.assign(static_cast<std::size_t>(lengthSamples) * channels, 0.0f);
  clip->setName(std::move(name));
  return clip;
}

AssetPtr<AudioClip> AudioClip::fromSamples(std::vector<float> samples, int channels, int frequency) {
  // Zero channels yield zero frames, which fails validFormat() before the modulo below could
  // divide by zero.
  const int64_t frames = channels > 0 ? static_cast<int64_t>(samples.size() / channels) : 0;
  if (!validFormat(frames, channels, frequency) || samples.size() % channels != 0)
    throw std::runtime_error("invalid audio format (" + std::to_string(samples.size()) + " values, " +
                             std::to_string(channels) + " channels, " + std::to_string(frequency) + " Hz)");
  auto clip = std::make_shared<AudioClip>(frames, channels, frequency);
  clip->data_ = std::move(samples);
  return clip;
}

AssetPtr<AudioClip> AudioClip::streamed(StreamOpener opener, int64_t frames, int channels, int frequency) {
  if (!validFormat(frames, channels, frequency))
    throw std::runtime_error("invalid audio format (" + std::to_string(frames) + " frames, " +
                             std::to_string(channels) + " channels, " + std::to_string(frequency) + " Hz)");
  auto clip = std::make_shared<AudioClip>(frames, channels, frequency);
  clip->opener_ = std::move(opener);
  // Marks the samples as still to be decoded; the first pcm() call does so.
  clip->loaded_ = false;
  clip->loadType_ = AudioLoadType::Streaming;
  return clip;
}

const std::vector<float>& AudioClip::pcm() const {
  if (loaded_) return data_;
  // Set before decoding, so a clip that fails is not decoded and logged again on every call.
  loaded_ = true;
  try {
    data_ = audio::decodeAll(*opener_());
  } catch (const std::exception& e) {
    log::error("Cannot decode audio clip '" + (path().empty() ? name() : path()) + "': " + e.what());
    data_.clear();
  }
  // A stream that came up short plays silence for the rest rather than reading past its data.
  data_.resize(static_cast<std::size_t>(frames_) * channels_, 0.0f);
  return data_;
}

std::unique_ptr<audio::AudioDecoder> AudioClip::openStream() const {
  if (!opener_) return nullptr;
  try {
    return opener_();
  } catch (const std::exception& e) {
    log::error("Cannot stream audio clip '" + (path().empty() ? name() : path()) + "': " + e.what());
    return nullptr;
  }
}

// Limits a request to one clip length from a valid start frame, so callers wrap at most once. For
// a stereo clip of 1000 frames, size may reach 2000 values and offset 999.
bool AudioClip::checkSpan(std::size_t size, int offsetSamples, const char* what) const {
  if (offsetSamples < 0 || offsetSamples >= frames_ || size % channels_ != 0 ||
      size > static_cast<std::size_t>(frames_) * channels_) {
    log::error(std::string("AudioClip.") + what + ": bad range for '" + name() + "' (offset " +
               std::to_string(offsetSamples) + ", " + std::to_string(size) + " values)");
    return false;
  }
  return true;
}

void AudioClip::readStreamed(std::span<float> out, int offsetSamples) const {
  // Silence goes in first, so whatever a short or failed read leaves unwritten is still defined.
  std::fill(out.begin(), out.end(), 0.0f);
  // The reader is kept between calls, and one failure is remembered so that later calls return
  // silence without reopening the file.
  if (!reader_ && !readerFailed_) {
    reader_ = openStream();
    readerFailed_ = !reader_;
  }
  if (!reader_) return;
  try {
    int64_t frame = offsetSamples;
    std::size_t done = 0;
    while (done < out.size()) {
      reader_->seek(frame);
      // Stops each read at the clip's end. Asking for 300 frames at 900 of a 1000-frame clip reads
      // 100, wraps frame to 0, then seeks there for the other 200.
      const int64_t want = std::min<int64_t>((out.size() - done) / channels_, frames_ - frame);
      const int64_t got = reader_->read(out.data() + done, want);
      if (got <= 0) break;
      done += static_cast<std::size_t>(got) * channels_;
      frame = (frame + got) % frames_;
    }
  } catch (const std::exception& e) {
    log::error("Cannot read audio clip '" + (path().empty() ? name() : path()) + "': " + e.what());
    reader_.reset();
    readerFailed_ = true;
  }
}

bool AudioClip::getData(std::span<float> out, int offsetSamples) const {
  if (!checkSpan(out.size(), offsetSamples, "GetData")) return false;
  if (!loaded_) {
    readStreamed(out, offsetSamples);
    return true;
  }
  const std::vector<float>& data = pcm();
  const std::size_t start = static_cast<std::size_t>(offsetSamples) * channels_;
  // Splits the copy at the clip's end; the second part is empty when nothing wraps. In a mono clip
  // of 1000 frames, 300 values from 900 split into 100 and 200.
  const std::size_t first = std::min(out.size(), data.size() - start);
  std::copy_n(data.begin() + start, first, out.begin());
  std::copy_n(data.begin(), out.size() - first, out.begin() + first);
  return true;
}

bool AudioClip::setData(std::span<const float> in, int offsetSamples) {
  if (!checkSpan(in.size(), offsetSamples, "SetData")) return false;
  // Brings a streamed clip into memory first, since the lines below rely on data_ having its full
  // size.
  pcm();
  const std::size_t start = static_cast<std::size_t>(offsetSamples) * channels_;
  const std::size_t first = std::min(in.size(), data_.size() - start);
  std::copy_n(in.begin(), first, data_.begin() + start);
  std::copy_n(in.begin() + first, in.size() - first, data_.begin());
  // Makes AlBufferCache upload the clip again the next time its buffer is requested.
  ++version_;
  return true;
}

}  // namespace ink
