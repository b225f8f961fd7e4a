#pragma once
// An engine with the audio module on the null backend, an enabled listener at the origin, and tone fixtures.
#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/audio/audio_clip.hpp"
#include "engine/audio/audio_listener.hpp"
#include "engine/audio/audio_module.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/audio/audio_system.hpp"
#include "engine/audio/null_backend.hpp"
#include "engine/core/game_object.hpp"
#include "tests/support/engine_fixture.hpp"

namespace ink::test {

// Interleaved sine at 440 Hz (each channel its own phase so channels can be told apart).
std::vector<float> tone(int frames, int channels, int frequency);

// A clip of `seconds` built from sample data, the way game code builds one at run time.
AssetPtr<AudioClip> toneClip(double seconds, int frequency = 8000, int channels = 1);

// Writes a sound file through libsndfile: `format` is an SF_FORMAT_* major|minor combination.
void writeSoundFile(const std::filesystem::path& file, const std::vector<float>& samples, int channels, int frequency,
                    int format);

class AudioTest : public EngineTest {
 protected:
  void SetUp() override;

  AudioSystem& audio() { return engine->service<AudioSystem>(); }
  NullAudioBackend& heard() { return dynamic_cast<NullAudioBackend&>(audio().backend()); }
  // A source on a new object at `position`, not playing on awake.
  AudioSource& makeSource(const std::string& name, AssetPtr<AudioClip> clip, glm::vec3 position = {0, 0, 0});

  AudioListener* listener = nullptr;
};

}  // namespace ink::test
