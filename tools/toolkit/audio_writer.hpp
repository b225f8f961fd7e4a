#pragma once
// Encodes audio for the game's content folder. Output bytes depend only on the samples and settings (the Ogg stream
// serial number is fixed), so regenerating unchanged recipes leaves committed files untouched.
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "tools/toolkit/audio_buffer.hpp"

namespace ink::tools {

enum class AudioFormat { Ogg, Wav };

struct EncodeSettings {
  AudioFormat format = AudioFormat::Ogg;
  float oggQuality = 0.3f;  // Vorbis VBR quality in [-0.1, 1]; 0.3 is oggenc's "-q 3"
  // Vorbis comments (name, value) an Ogg file carries after ENCODER; WAV files carry none.
  std::vector<std::pair<std::string, std::string>> comments;
};

// The encoded file contents; throws std::runtime_error when the encoder refuses the settings.
std::string encodeAudio(const AudioBuffer& audio, const EncodeSettings& settings);
// Encodes and writes atomically, creating parent folders; false when the file already held exactly these bytes (it
// is then left untouched). Throws std::runtime_error on failure.
bool writeAudioFile(const std::filesystem::path& path, const AudioBuffer& audio, const EncodeSettings& settings);
// Reads any file libsndfile understands (WAV, OGG, ...) into float samples; throws std::runtime_error on failure.
AudioBuffer readAudioFile(const std::filesystem::path& path);
// The Vorbis comments of an Ogg file, in file order; throws std::runtime_error when it is no Ogg Vorbis file.
std::vector<std::pair<std::string, std::string>> readOggComments(const std::filesystem::path& path);
// Ogg for ".ogg", WAV for ".wav"; throws for anything else.
AudioFormat formatForPath(const std::filesystem::path& path);

}  // namespace ink::tools
