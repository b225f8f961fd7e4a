/*
 * Builds sine-wave clips and sound files, and starts an engine with audio and a listener for the
 * audio tests. Tests obtain samples from tone, either wrapped in a clip or written to disk, then
 * hang them on sources from makeSource. The base set-up has to run first, because the audio module
 * is installed into the engine it provides.
 */
#include "tests/engine/audio/audio_fixture.hpp"

#include <sndfile.h>

#include <numbers>
#include <stdexcept>

namespace ink::test {

std::vector<float> tone(int frames, int channels, int frequency) {
  std::vector<float> out(static_cast<std::size_t>(frames) * channels);
  for (int i = 0; i < frames; ++i)
    for (int c = 0; c < channels; ++c)
      out[i * channels + c] =
          0.5f * static_cast<float>(std::sin(2 * std::numbers::pi * 440.0 * i / frequency + c * 1.3));
  return out;
}

AssetPtr<AudioClip> toneClip(double seconds, int frequency, int channels) {
  // Rounds rather than truncates, so a product just under a whole number does not lose a frame;
  // 0.25 s at 48000 Hz gives 12000.
  const int frames = static_cast<int>(std::lround(seconds * frequency));
  AssetPtr<AudioClip> clip = AudioClip::create("tone", frames, channels, frequency);
  clip->setData(tone(frames, channels, frequency), 0);
  return clip;
}

void writeSoundFile(const std::filesystem::path& file, const std::vector<float>& samples, int channels, int frequency,
                    int format) {
  std::filesystem::create_directories(file.parent_path());
  SF_INFO info{};
  info.channels = channels;
  info.samplerate = frequency;
  info.format = format;
  SNDFILE* f = sf_open(file.c_str(), SFM_WRITE, &info);
  if (!f) throw std::runtime_error(std::string("cannot write fixture: ") + sf_strerror(nullptr));
  // libsndfile counts frames here, not samples, hence the division by the channel count.
  sf_writef_float(f, samples.data(), static_cast<sf_count_t>(samples.size() / channels));
  sf_close(f);
}

void AudioTest::SetUp() {
  EngineTest::SetUp();
  installAudioModule(*engine);
  listener = &GameObject::create("Ears").addComponent<AudioListener>();
}

AudioSource& AudioTest::makeSource(const std::string& name, AssetPtr<AudioClip> clip, glm::vec3 position) {
  GameObject& go = GameObject::create(name);
  go.transform().setPosition(position);
  AudioSource& source = go.addComponent<AudioSource>();
  source.setPlayOnAwake(false);
  source.setClip(std::move(clip));
  return source;
}

}  // namespace ink::test
