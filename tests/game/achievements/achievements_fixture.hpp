#pragma once
// An engine over the shipped content with the trophy client on a fake service, the hub's asset and audio managers,
// and the achievement services built as the boot builds them.
#include <memory>

#include "engine/net/trophy_client.hpp"
#include "game/achievements/achievement_manager.hpp"
#include "game/achievements/game_jolt_manager.hpp"
#include "game/flow/game_manager.hpp"
#include "tests/game/achievements/fake_trophy_service.hpp"
#include "tests/support/engine_fixture.hpp"

class AchievementsTest : public ink::test::EngineTest {
 protected:
  ink::EngineConfig config() override;
  void SetUp() override;
  void TearDown() override;

  // Installs the trophy client (signed in after a frame when `withCredentials`) and builds the achievement services.
  void start(bool withCredentials = true);
  GameManager& hub() { return GameManager::Instance(); }
  AchievementManager& achievements() { return *hub().AchievementManager; }
  // Unlock chimes playing now.
  int chimes() const;

  std::shared_ptr<FakeTrophyService> service = std::make_shared<FakeTrophyService>();
};

// A back-end that records what reaches it; connected while `connected` is set.
class RecordingAchievements : public IAchievements {
 public:
  bool connected = true;
  std::vector<std::string> calls;

  void Initialize(const std::vector<AchievementIDMapping>& mapping) override;
  void SetAchievementUser(int id) override { calls.push_back("SetAchievementUser " + std::to_string(id)); }
  bool GetAchievement(AchievementName n) override {
    record("GetAchievement", n);
    return true;
  }
  void SetAchievement(AchievementName n) override { record("SetAchievement", n); }
  void ClearAchievement(AchievementName n) override { record("ClearAchievement", n); }
  void SetStat(StatName n, int v) override {
    calls.push_back(std::string("SetStat ") + name(n) + " " + std::to_string(v));
  }
  void SetStat(StatName n, float) override { calls.push_back(std::string("SetStat ") + name(n) + " float"); }
  void GetStat(StatName, std::optional<int>& v) override { v = 7; }
  void GetStat(StatName, std::optional<float>& v) override { v = 7.5f; }
  void IndicateProgress(AchievementName n, uint32_t, uint32_t) override { record("IndicateProgress", n); }
  void StoreStats() override { calls.push_back("StoreStats"); }
  void ResetStats() override { calls.push_back("ResetStats"); }
  void ResetStatsAndAchievements() override { calls.push_back("ResetStatsAndAchievements"); }
  bool IsConnected() override { return connected; }

 private:
  template <class E>
  static const char* name(E e) {
    return ToString(e).data();
  }
  void record(const char* what, AchievementName n) { calls.push_back(std::string(what) + " " + name(n)); }
};
