#pragma once
// A backend without output: it keeps what would be heard in the last frame, for tests and headless runs.
#include <vector>

#include "engine/audio/audio_backend.hpp"

namespace ink {

class NullAudioBackend final : public AudioBackend {
 public:
  NullAudioBackend() { heard_.reserve(256); }
  std::string_view name() const override { return "null"; }
  void render(std::span<const VoiceMix> voices) override { heard_.assign(voices.begin(), voices.end()); }

  const std::vector<VoiceMix>& heard() const { return heard_; }
  // The loudest real voice of `source` (0 when it is silent or virtual), and its voice count.
  float gainOf(const AudioSource& source) const;
  int voicesOf(const AudioSource& source) const;

 private:
  std::vector<VoiceMix> heard_;
};

}  // namespace ink
