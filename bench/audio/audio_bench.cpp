// Decode speed, per-frame cost of 3D sources, and heap allocations of a steady audio frame.
#include <benchmark/benchmark.h>

#include "bench/support/allocation_counter.hpp"
#include <sndfile.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <new>
#include <numbers>
#include <vector>

#include "engine/audio/audio_decoder.hpp"
#include "engine/audio/audio_listener.hpp"
#include "engine/audio/audio_module.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/audio/audio_system.hpp"
#include "engine/audio/openal_backend.hpp"
#include "engine/core/game_object.hpp"
#include "engine/log/log.hpp"


namespace {

constexpr int kRate = 44100;
constexpr double kSeconds = 10.0;

// Ten seconds of stereo music-like material: two tones and a little noise.
std::filesystem::path writeOggFixture() {
  const auto file = std::filesystem::temp_directory_path() / "inktide-audio-bench.ogg";
  const int frames = static_cast<int>(kRate * kSeconds);
  std::vector<float> pcm(static_cast<std::size_t>(frames) * 2);
  uint32_t noise = 12345;
  for (int i = 0; i < frames; ++i)
    for (int c = 0; c < 2; ++c) {
      noise = noise * 1664525u + 1013904223u;
      const double t = static_cast<double>(i) / kRate;
      pcm[i * 2 + c] = static_cast<float>(0.3 * std::sin(2 * std::numbers::pi * (220 + 110 * c) * t) +
                                          0.2 * std::sin(2 * std::numbers::pi * 1375 * t) +
                                          0.05 * ((noise >> 8) / 8388608.0 - 1.0));
    }
  SF_INFO info{};
  info.channels = 2;
  info.samplerate = kRate;
  info.format = SF_FORMAT_OGG | SF_FORMAT_VORBIS;
  SNDFILE* f = sf_open(file.c_str(), SFM_WRITE, &info);
  sf_writef_float(f, pcm.data(), frames);
  sf_close(f);
  return file;
}

void BM_DecodeOggStereo44k(benchmark::State& state) {
  static const std::filesystem::path file = writeOggFixture();
  for (auto _ : state) {
    auto decoder = ink::audio::openVorbisDecoder(file);
    std::vector<float> pcm = ink::audio::decodeAll(*decoder);
    benchmark::DoNotOptimize(pcm.data());
  }
  // Seconds of audio decoded per second of wall time: the real-time factor.
  state.counters["x_realtime"] = benchmark::Counter(kSeconds * state.iterations(), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_DecodeOggStereo44k)->Unit(benchmark::kMillisecond);

struct Scene3d {
  ink::Engine engine{ink::EngineConfig{.contentRoot = std::filesystem::temp_directory_path(), .seeded = true}};
  std::vector<ink::AudioSource*> sources;
  ink::GameObject* listener = nullptr;

  explicit Scene3d(int count) {
    ink::log::setConsoleEnabled(false);
    ink::installAudioModule(engine);
    listener = &ink::GameObject::create("Ears");
    listener->addComponent<ink::AudioListener>();
    auto clip = ink::AudioClip::create("loop", kRate, 1, kRate);
    for (int i = 0; i < count; ++i) {
      ink::GameObject& go = ink::GameObject::create("Emitter");
      go.transform().setPosition({std::cos(i * 0.7f) * (2 + i % 9), 0.5f * (i % 3), std::sin(i * 0.7f) * (2 + i % 9)});
      ink::AudioSource& s = go.addComponent<ink::AudioSource>();
      s.setClip(clip);
      s.setLoop(true);
      s.setSpatialBlend(1.0f);
      s.setPriority(100 + i % 60);
      s.setRolloffMode(i % 2 ? ink::AudioRolloffMode::Linear : ink::AudioRolloffMode::Logarithmic);
      s.setMaxDistance(20.0f);
      s.play();
      sources.push_back(&s);
    }
  }
  void moveListener(int frame) { listener->transform().setPosition({std::sin(frame * 0.01f) * 3, 1.7f, 0}); }
};

// Warms the mix up, then times one audio frame per iteration with the listener moving, counting allocations.
void runAudioFrames(benchmark::State& state, Scene3d& scene, ink::AudioSystem& audio) {
  int frame = 0;
  for (int i = 0; i < 120; ++i) audio.step(1.0 / 60.0);
  const auto before = ink::bench::allocationCount();
  for (auto _ : state) {
    scene.moveListener(++frame);
    audio.step(1.0 / 60.0);
  }
  state.counters["allocs_per_frame"] =
      benchmark::Counter(static_cast<double>(ink::bench::allocationCount() - before) / state.iterations());
}

// One audio frame for 64 moving-listener 3D sources (32 real, 32 virtual): clock, roll-off, ranking, mix.
void BM_AudioFrame64Sources3d(benchmark::State& state) {
  Scene3d scene(64);
  ink::AudioSystem& audio = scene.engine.service<ink::AudioSystem>();
  runAudioFrames(state, scene, audio);
}
BENCHMARK(BM_AudioFrame64Sources3d)->Unit(benchmark::kMicrosecond);

// The same frame with OpenAL Soft (loopback device, mixing not included): what 32 real voices cost to update.
void BM_AudioFrame64Sources3dOpenAl(benchmark::State& state) {
  Scene3d scene(64);
  ink::AudioSystem& audio = scene.engine.service<ink::AudioSystem>();
  auto backend = ink::OpenAlBackend::create({.loopback = true});
  if (!backend) {
    state.SkipWithError("no OpenAL loopback device");
    return;
  }
  audio.setBackend(std::move(backend));
  runAudioFrames(state, scene, audio);
}
BENCHMARK(BM_AudioFrame64Sources3dOpenAl)->Unit(benchmark::kMicrosecond);

// A whole engine frame with the same scene: what the audio module adds to it is the audio frame above.
void BM_EngineFrame64Sources3d(benchmark::State& state) {
  Scene3d scene(64);
  scene.engine.runFrames(120);
  const long before = ink::bench::allocationCount();
  for (auto _ : state) scene.engine.tick(1.0 / 60.0);
  state.counters["allocs_per_frame"] =
      benchmark::Counter(static_cast<double>(ink::bench::allocationCount() - before) / state.iterations());
}
BENCHMARK(BM_EngineFrame64Sources3d)->Unit(benchmark::kMicrosecond);

}  // namespace
