/*
 * Builds the engine, hub and achievement services for tests that talk to an in-memory trophy
 * service. SetUp installs audio and achievements but creates no managers; a test calls start() for
 * that, and achievements() dereferences what start() put in the hub. The hub is a singleton that
 * outlives a test, so it is reset on both sides of one.
 */
#include "tests/game/achievements/achievements_fixture.hpp"

#include "engine/audio/audio_module.hpp"
#include "engine/core/world.hpp"
#include "engine/net/net_module.hpp"
#include "game/achievements/game_achievements_module.hpp"
#include "game/achievements/game_jolt_achievements.hpp"
#include "game/audio/audio_manager.hpp"
#include "game/audio/game_audio_module.hpp"

ink::EngineConfig AchievementsTest::config() {
  ink::EngineConfig c = EngineTest::config();
  c.contentRoot = std::filesystem::path(INKTIDE_SOURCE_DIR) / "content";
  return c;
}

void AchievementsTest::SetUp() {
  EngineTest::SetUp();
  GameManager::ResetInstanceForTests();
  ink::installAudioModule(*engine);
  installGameAudio();
  installGameAchievements();
}

void AchievementsTest::TearDown() {
  engine.reset();
  GameManager::ResetInstanceForTests();
  EngineTest::TearDown();
}

void AchievementsTest::start(bool withCredentials) {
  ink::net::TrophyClientSettings s;
  s.config.baseUrl = kBaseUrl;
  if (withCredentials) s.config.credentials = ink::net::TrophyCredentials{kGameId, kPrivateKey, kPlayer, kToken};
  // A constant clock keeps the time the client sees the same in each run.
  s.clock = [] { return int64_t{1'700'000'000}; };
  // The transport shares the service with the fixture, so a test can still change replies and read
  // the requests after the client has taken the transport.
  s.transport = std::make_unique<FakeTransport>(service);
  ink::installNetModule(*engine, std::move(s));
  GameManager& h = hub();
  // The asset manager has to exist first, because the trophy object is created through it.
  h.AssetManager = std::make_shared<QEL::Core::AssetManager>();
  ASSERT_NE(h.AssetManager->CreateAsset<GameJoltManager>("Managers/GameJoltManager"), nullptr);
  h.AchievementManager = std::make_shared<AchievementManager>();
  h.AchievementManager->Init();
  h.AudioManager = AudioManager::Create();
  frames(2);  // the sign-in answer arrives
}

int AchievementsTest::chimes() const {
  int n = 0;
  for (AudioObject* voice : engine->world().findObjectsOfType<AudioObject>(true))
    n += voice->IsLent() && voice->Clip && voice->Clip->name() == "SFX_Achievment_Gamejolt_01";
  return n;
}

void RecordingAchievements::Initialize(const std::vector<AchievementIDMapping>& mapping) {
  // Keeps just the number of mappings, so eleven of them are recorded as "Initialize 11".
  calls.push_back("Initialize " + std::to_string(mapping.size()));
}
