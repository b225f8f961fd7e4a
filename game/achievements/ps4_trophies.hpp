#pragma once
// The console trophy back-end of this build: not connected; its lookup and dump are placeholders.
#include <memory>
#include <string_view>
#include <vector>

#include "engine/ui/texture.hpp"
#include "game/achievements/inert_achievements.hpp"

class PS4Trophies : public InertAchievements {
 public:
  std::vector<AchievementIDMapping> IDMapping;
  std::shared_ptr<ink::ui::Texture> trophyIcon;
  std::shared_ptr<ink::ui::Texture> trophyGroupIcon;

  int GetTrophyID(AchievementName) const { return 0; }
  void DumpGameInfo() {}
  static void TrophiesDebugLog(std::string_view message);
};

// The other console's back-end: nothing yet beyond its existence.
class XboxOneAchievements {
 public:
  XboxOneAchievements() = default;
};
