#pragma once
// A sound: interleaved float frames at a fixed rate. Short clips hold their samples from load; long ones (music)
// keep only their format and are streamed from their file by the output device, so loading a scene never pays for a
// track and playing one never holds it whole in memory.
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/audio/audio_decoder.hpp"
#include "engine/resources/asset.hpp"

namespace ink {

enum class AudioLoadType { DecompressOnLoad, Streaming };

class AudioClip final : public Asset, public std::enable_shared_from_this<AudioClip> {
 public:
  // Opens a fresh reader over a streamed clip's file; throws std::exception on failure.
  using StreamOpener = std::function<std::unique_ptr<audio::AudioDecoder>()>;

  // A silent clip of `lengthSamples` frames, to fill with setData. Null (with an error) on a bad format.
  static AssetPtr<AudioClip> create(std::string name, int lengthSamples, int channels, int frequency);
  // A clip over decoded samples, or one streamed from its file.
  static AssetPtr<AudioClip> fromSamples(std::vector<float> samples, int channels, int frequency);
  static AssetPtr<AudioClip> streamed(StreamOpener opener, int64_t frames, int channels, int frequency);

  int channels() const { return channels_; }
  int frequency() const { return frequency_; }
  // Length in sample frames (one value per channel each).
  int samples() const { return static_cast<int>(frames_); }
  float length() const { return frequency_ > 0 ? static_cast<float>(static_cast<double>(frames_) / frequency_) : 0.0f; }
  AudioLoadType loadType() const { return loadType_; }
  bool isDataLoaded() const { return loaded_; }

  // Copies interleaved values from frame `offsetSamples` into `out` (whose size is a multiple of channels),
  // wrapping past the end. False, leaving `out` untouched, on a bad offset or size. A streamed clip reads the
  // window from its file, so level meters over music never decode it whole.
  bool getData(std::span<float> out, int offsetSamples) const;
  // Writes interleaved values at frame `offsetSamples`, wrapping past the end.
  bool setData(std::span<const float> data, int offsetSamples);

  // The whole interleaved data; a streamed clip decodes it all now (silence, logged once, if that fails).
  const std::vector<float>& pcm() const;
  // A reader positioned at the start, for streamed clips; null for clips held in memory or when the file fails.
  std::unique_ptr<audio::AudioDecoder> openStream() const;
  // Changes whenever setData writes; lets backends know when their copy is stale.
  uint32_t version() const { return version_; }

  AudioClip(int64_t frames, int channels, int frequency);  // use the factories

 private:
  bool checkSpan(std::size_t size, int offsetSamples, const char* what) const;
  void readStreamed(std::span<float> out, int offsetSamples) const;

  int64_t frames_;
  int channels_;
  int frequency_;
  AudioLoadType loadType_ = AudioLoadType::DecompressOnLoad;
  mutable std::vector<float> data_;
  StreamOpener opener_;
  mutable std::unique_ptr<audio::AudioDecoder> reader_;  // getData's window reader over a streamed clip
  mutable bool readerFailed_ = false;
  mutable bool loaded_ = true;
  uint32_t version_ = 0;
};

}  // namespace ink
