// The audio manager under load: 200 play requests a frame, voices completing and going back to the pool all along,
// with the frame's voice, manager and mixer updates; and the heap allocations of such a frame once warmed up.
#include <benchmark/benchmark.h>

#include "bench/support/allocation_counter.hpp"

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <new>

#include "engine/app/engine.hpp"
#include "engine/audio/audio_module.hpp"
#include "engine/core/world.hpp"
#include "engine/log/log.hpp"
#include "engine/tween/tween_module.hpp"
#include "game/audio/audio_manager.hpp"
#include "game/audio/game_audio_module.hpp"
#include "game/flow/game_manager.hpp"


namespace {

constexpr int kRequestsPerFrame = 200;
constexpr double kFrame = 1.0 / 60.0;

struct Game {
  std::unique_ptr<ink::Engine> engine;
  AudioManager* audio = nullptr;
  ink::AssetPtr<ink::AudioClip> shortClip, mediumClip;
  ink::Transform* cart = nullptr;

  Game() {
    ink::log::setConsoleEnabled(false);
    engine = std::make_unique<ink::Engine>(ink::EngineConfig{
        .contentRoot = std::filesystem::path(INKTIDE_SOURCE_DIR) / "content", .seeded = true});
    ink::installAudioModule(*engine);
    ink::installTweenModule(*engine);
    installGameAudio();
    GameManager::ResetInstanceForTests();
    GameManager::Instance().AssetManager = std::make_shared<QEL::Core::AssetManager>();
    audio = AudioManager::Create();
    GameManager::Instance().AudioManager = audio;
    // 50 ms and 200 ms effects: voices live 4 to 13 frames, so about 1700 are in flight and 200 return each frame.
    shortClip = ink::AudioClip::create("tick", 2400, 1, 48000);
    mediumClip = ink::AudioClip::create("knock", 9600, 1, 48000);
    cart = &ink::GameObject::create("Cart").transform();
  }
  ~Game() {
    engine.reset();
    GameManager::ResetInstanceForTests();
  }

  void frame() {
    for (int i = 0; i < kRequestsPerFrame; ++i) {
      const auto& clip = (i & 1) ? shortClip : mediumClip;
      if (i % 4 == 0)
        audio->PlayAtPosition(clip, {static_cast<float>(i % 17), 0, 2}, AudioObjectType::SOUND_EFFECT, 0, false,
                              i % 8 == 0 ? cart : nullptr);
      else
        audio->Play(clip);
    }
    engine->tick(kFrame);
  }
};

// Times the engine's mixer step (every playing source, sorted for real voices) apart from the game's work.
struct MixerTimer {
  using Clock = std::chrono::steady_clock;
  Clock::time_point start;
  double seconds = 0;
  explicit MixerTimer(ink::Engine& engine) {
    engine.addHook(ink::Phase::Audio, [this] { start = Clock::now(); }, -1000);
    engine.addHook(ink::Phase::Audio, [this] {
      seconds += std::chrono::duration<double>(Clock::now() - start).count();
    }, 1000);
  }
};

// Warms up (the pool and the engine's lists reach their size), then runs measured frames.
template <class Frame>
void runFrames(benchmark::State& state, Game& game, Frame frame) {
  MixerTimer mixer(*game.engine);
  for (int i = 0; i < 120; ++i) frame();
  mixer.seconds = 0;
  const long before = ink::bench::allocationCount();
  int frames = 0;
  for (auto _ : state) {
    frame();
    ++frames;
  }
  state.counters["allocs_per_frame"] =
      static_cast<double>(ink::bench::allocationCount() - before) / static_cast<double>(frames);
  state.counters["mixer_ms"] = mixer.seconds * 1000 / frames;
  state.counters["voices"] = static_cast<double>(game.engine->world().objectCount());
}

void BM_TwoHundredRequestsPerFrame(benchmark::State& state) {
  Game game;
  runFrames(state, game, [&] { game.frame(); });
  state.counters["pool"] = static_cast<double>(game.audio->PoolSize());
}
BENCHMARK(BM_TwoHundredRequestsPerFrame)->Unit(benchmark::kMillisecond);

// The same load with the frame's engine work taken out: only the requests and the manager's pool handling.
void BM_TwoHundredRequestsManagerOnly(benchmark::State& state) {
  Game game;
  for (int i = 0; i < 120; ++i) game.frame();
  for (auto _ : state) {
    state.PauseTiming();
    game.engine->tick(kFrame);  // voices notice their ends and complete
    state.ResumeTiming();
    for (int i = 0; i < kRequestsPerFrame; ++i) game.audio->Play((i & 1) ? game.shortClip : game.mediumClip);
  }
}
BENCHMARK(BM_TwoHundredRequestsManagerOnly)->Unit(benchmark::kMillisecond);

// Requests by resource path, as most game code makes them: the key goes through the asset manager's cache.
void BM_TwoHundredRequestsByKey(benchmark::State& state) {
  Game game;
  const char* key = "Audio/SFX/SFX_HUD_whoosh_01";
  runFrames(state, game, [&] {
    for (int i = 0; i < kRequestsPerFrame; ++i) game.audio->Play(key);
    game.engine->tick(kFrame);
  });
}
BENCHMARK(BM_TwoHundredRequestsByKey)->Unit(benchmark::kMillisecond);

}  // namespace
