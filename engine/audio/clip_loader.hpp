#pragma once
// Resource-store loaders that turn sound files into AudioClips.
#include <filesystem>
#include <string>

#include "engine/audio/audio_decoder.hpp"
#include "engine/resources/resources.hpp"

namespace ink::audio {

// Clips longer than this keep only their format at load and are streamed (music, long ambience).
inline constexpr double kStreamSeconds = 10.0;

// Reads a clip with `open`; throws std::runtime_error with the reason on an empty, damaged or truncated file.
LoadedAsset loadClipFile(const std::filesystem::path& file, DecoderOpener open);

// Registers .ogg (Vorbis) and .wav/.flac (libsndfile) with the store.
void registerClipLoaders(Resources& resources);

}  // namespace ink::audio
