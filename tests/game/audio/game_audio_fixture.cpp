/*
 * Builds an engine with the game's audio on top of it and makes the clips that the audio tests
 * play. SetUp works in layers: the audio modules, then the voice prefab in the test's content
 * folder, then a fresh hub, and last the audio manager, which is stored both in the hub and in
 * `audio`. Tone samples come from one sine generator and either go straight into a clip or are
 * written to a WAV file. Helpers that add files rescan the resources themselves.
 */
#include "tests/game/audio/game_audio_fixture.hpp"

#include <sndfile.h>

#include <cmath>
#include <filesystem>
#include <numbers>
#include <stdexcept>

#include "engine/audio/audio_module.hpp"
#include "game/audio/game_audio_module.hpp"
#include "game/flow/game_manager.hpp"

namespace fs = std::filesystem;

namespace {
std::vector<float> sine(int frames, int frequency) {
  std::vector<float> out(static_cast<std::size_t>(frames));
  for (int i = 0; i < frames; ++i)
    out[i] = 0.5f * static_cast<float>(std::sin(2 * std::numbers::pi * 440.0 * i / frequency));
  return out;
}
}  // namespace

void GameAudioTest::SetUp() {
  EngineTest::SetUp();
  ink::installAudioModule(*engine);
  installGameAudio();
  const fs::path prefab = fs::path(INKTIDE_SOURCE_DIR) / "content/GamePlay/Audio/AudioObject.prefab";
  fs::create_directories(content / "GamePlay/Audio");
  fs::copy_file(prefab, content / "GamePlay/Audio/AudioObject.prefab");
  // The prefab was copied in after the engine was set up, so the resources are rescanned before
  // the audio manager is created.
  engine->resources().rescan();
  // The hub is shared by the whole process, so what an earlier test left is dropped before new
  // managers go in.
  GameManager::ResetInstanceForTests();
  GameManager::Instance().AssetManager = std::make_shared<QEL::Core::AssetManager>();
  audio = AudioManager::Create();
  GameManager::Instance().AudioManager = audio;
}

void GameAudioTest::TearDown() {
  // The engine goes while the hub still holds its managers; the other way round, its objects would
  // be torn down against an emptied hub.
  engine.reset();
  GameManager::ResetInstanceForTests();
  EngineTest::TearDown();
}

ink::AssetPtr<ink::AudioClip> GameAudioTest::tone(double seconds, int frequency) {
  // Rounds, because truncating a product that lands just under a whole number would lose a frame.
  const int frames = static_cast<int>(std::lround(seconds * frequency));
  auto clip = ink::AudioClip::create("tone", frames, 1, frequency);
  clip->setData(sine(frames, frequency), 0);
  return clip;
}

void GameAudioTest::writeToneFile(const std::string& resourcePath, double seconds) {
  const fs::path file = content / (resourcePath + ".wav");
  fs::create_directories(file.parent_path());
  const int rate = 8000;
  const int frames = static_cast<int>(std::lround(seconds * rate));
  SF_INFO info{};
  info.channels = 1;
  info.samplerate = rate;
  info.format = SF_FORMAT_WAV | SF_FORMAT_PCM_16;
  SNDFILE* f = sf_open(file.c_str(), SFM_WRITE, &info);
  if (!f) throw std::runtime_error("cannot write fixture");
  const auto pcm = sine(frames, rate);
  sf_writef_float(f, pcm.data(), frames);
  // Closing completes the header and samples on disk, so it has to come before the rescan.
  sf_close(f);
  engine->resources().rescan();
}

void GameAudioTest::useShippedClip(const std::string& resourcePath) {
  const fs::path shipped = fs::path(INKTIDE_SOURCE_DIR) / "content" / (resourcePath + ".ogg");
  const fs::path file = content / (resourcePath + ".ogg");
  fs::create_directories(file.parent_path());
  // copy_file throws if the source is missing or the target exists, so a clip can be brought in
  // once per test.
  fs::copy_file(shipped, file);
  engine->resources().rescan();
}

std::vector<std::pair<AudioObject*, uint32_t>> GameAudioTest::lentVoices() const {
  std::vector<std::pair<AudioObject*, uint32_t>> out;
  for (AudioObject* v : engine->world().findObjectsOfType<AudioObject>(true))
    if (v->IsLent()) out.emplace_back(v, v->Generation());
  return out;
}
