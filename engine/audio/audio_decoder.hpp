#pragma once
// Sequential PCM readers over sound files, shared by the clip loaders and the benchmarks.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <vector>

namespace ink::audio {

struct PcmFormat {
  int channels = 0;
  int frequency = 0;
  int64_t frames = 0;
};

class AudioDecoder {
 public:
  virtual ~AudioDecoder() = default;
  const PcmFormat& format() const { return format_; }
  // Reads up to `frames` interleaved float frames; returns how many (0 at the end). Throws on a damaged stream.
  virtual int64_t read(float* out, int64_t frames) = 0;
  virtual void seek(int64_t frame) = 0;

 protected:
  PcmFormat format_;
};

using DecoderOpener = std::unique_ptr<AudioDecoder> (*)(const std::filesystem::path&);

// Open a file or throw std::runtime_error saying what is wrong with it.
std::unique_ptr<AudioDecoder> openVorbisDecoder(const std::filesystem::path& file);
std::unique_ptr<AudioDecoder> openSndfileDecoder(const std::filesystem::path& file);

// Every frame the stream declares; throws when it ends early (a truncated file).
std::vector<float> decodeAll(AudioDecoder& decoder);

}  // namespace ink::audio
