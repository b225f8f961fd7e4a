/*
 * Checks a sound file, reads its format through the given decoder opener, and builds either a
 * streamed clip or one with all its samples in memory. The registered loaders differ only in the
 * opener they pass.
 */
#include "engine/audio/clip_loader.hpp"

#include <stdexcept>
#include <system_error>

#include "engine/audio/audio_clip.hpp"

namespace ink::audio {

LoadedAsset loadClipFile(const std::filesystem::path& file, DecoderOpener open) {
  std::error_code ec;
  const auto bytes = std::filesystem::file_size(file, ec);
  if (ec) throw std::runtime_error("cannot read the file (" + ec.message() + ")");
  if (bytes == 0) throw std::runtime_error("the file is empty");

  std::unique_ptr<AudioDecoder> decoder = open(file);
  const PcmFormat format = decoder->format();
  if (format.channels < 1 || format.channels > 2)
    throw std::runtime_error("unsupported channel count " + std::to_string(format.channels) + " (mono or stereo only)");
  if (format.frequency <= 0 || format.frames <= 0) throw std::runtime_error("no sample frames");

  AssetPtr<AudioClip> clip;
  // The cast keeps the fraction: 500000 frames at 48000 Hz are about 10.4 s and stream, where
  // integer division would give 10 and decode them whole. Exactly 10 s is still decoded whole.
  if (static_cast<double>(format.frames) / format.frequency > kStreamSeconds) {
    // The lambda holds its own copies of the path and opener, since it is called after this
    // function's decoder is gone.
    clip = AudioClip::streamed([file, open] { return open(file); }, format.frames, format.channels, format.frequency);
  } else {
    clip = AudioClip::fromSamples(decodeAll(*decoder), format.channels, format.frequency);
  }
  return {clip, {}};
}

void registerClipLoaders(Resources& resources) {
  resources.registerLoader(".ogg", [](const std::filesystem::path& file, const std::string&) {
    return loadClipFile(file, &openVorbisDecoder);
  });
  for (const char* ext : {".wav", ".flac"})
    resources.registerLoader(ext, [](const std::filesystem::path& file, const std::string&) {
      return loadClipFile(file, &openSndfileDecoder);
    });
}

}  // namespace ink::audio
