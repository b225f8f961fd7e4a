#pragma once
// The live back-end: achievements are trophies of the game's entry on the trophy service, reached through the
// persistent GameJoltManager. An award fetches the trophy and unlocks it, with a chime, only when the service says
// the player does not have it yet. Answers come in later frames; those arriving after this back-end is gone are
// dropped.
#include <memory>
#include <set>
#include <string>
#include <utility>

#include "engine/net/trophy.hpp"
#include "game/achievements/inert_achievements.hpp"

// Only awards and their reads reach the service; stats and the rest stay inert.
class GameJoltAchievements : public InertAchievements {
 public:
  static constexpr const char* UNLOCK_SOUND = "Audio/SFX/SFX_Achievment_Gamejolt_01";

  void Initialize(const std::vector<AchievementIDMapping>& mapping) override { m_IDMapping = mapping; }
  bool GetAchievement(AchievementName name) override;
  void SetAchievement(AchievementName name) override;
  bool IsConnected() override;

  // The trophy number of `name` by the first matching mapping; -1 when there is none.
  int GetTrophyID(AchievementName name) const;

 private:
  using UserTrophy = std::pair<std::string, int>;
  void HandleTrophyOnFetched(const ink::net::Trophy& trophy);
  void Remember(const ink::net::Trophy& trophy);
  static std::string CurrentUserName();

  std::vector<AchievementIDMapping> m_IDMapping;
  // Trophies this run has seen achieved, per player: an answer that crossed our own unlock on the way in does not
  // chime or unlock a second time, and GetAchievement can answer from what it has seen.
  std::set<UserTrophy> m_Achieved;
  // Expires with this back-end, so pending answers find nobody to call.
  std::shared_ptr<int> m_Alive = std::make_shared<int>(0);
};
