#pragma once
// Sound through OpenAL Soft. Voices are positioned relative to the listener with the system's own gains (AL
// distance model off), HRTF is off, and play offsets follow the engine's clock.
#include <memory>
#include <span>

#include "engine/audio/audio_backend.hpp"

namespace ink {

struct OpenAlOptions {
  // Render into memory on demand (renderLoopback) instead of to a device: deterministic tests.
  bool loopback = false;
  int loopbackFrequency = 48000;
  // Use OpenAL Soft's silent null driver; effective only before the process's first OpenAL call.
  bool forceNullDriver = false;
};

class OpenAlBackend final : public AudioBackend {
 public:
  // Null, with one warning logged, when no device or context can be had.
  static std::unique_ptr<OpenAlBackend> create(const OpenAlOptions& options = {});
  ~OpenAlBackend() override;

  std::string_view name() const override { return "OpenAL Soft"; }
  void render(std::span<const VoiceMix> voices) override;
  bool deviceLost() const override;

  // Loopback only: mixes out.size() / 2 stereo float frames. False on a device that is not a loopback one.
  bool renderLoopback(std::span<float> out);
  // How often a source's play offset was moved back onto the engine's clock.
  int resyncCount() const;

  struct Impl;
  explicit OpenAlBackend(std::unique_ptr<Impl> impl);

 private:
  std::unique_ptr<Impl> impl_;
};

}  // namespace ink
