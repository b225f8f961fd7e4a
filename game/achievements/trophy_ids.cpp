/*
 * Builds the tables that pair service trophy numbers with achievement names. One is written out by
 * hand; the other is generated with -1 as the number throughout, the value
 * GameJoltAchievements::GetTrophyID also uses for no trophy.
 */
#include "game/achievements/achievement_manager.hpp"

// Numbers the service gave our trophies when they were created; they follow creation order, not the enumeration.
std::vector<AchievementIDMapping> AchievementManager::GetGameJoltTrophyIDs() {
  return {
      {218403, AchievementName::PICKING_UP_THE_PIECES},
      {218407, AchievementName::HELLO_DAPPLO},
      {218405, AchievementName::CROONER_TUNER},
      {218410, AchievementName::THE_CREATOR},
      {218411, AchievementName::MY_FAVORITE_SONG},
      {218414, AchievementName::STRIKE_UP_THE_BAND},
      {218409, AchievementName::COAST_TO_COAST},
      {218412, AchievementName::CANADIAN_BACON},
      {218404, AchievementName::THE_BELIEVER},
      {218413, AchievementName::MAN_BEHIND_THE_CURTAIN},
      {218408, AchievementName::ORVIDS_BROKEN_HEART},
  };
}

std::vector<AchievementIDMapping> AchievementManager::GetPS4TrophyIDs() {
  std::vector<AchievementIDMapping> ids;
  // The cast relies on the enumeration running from 0 to kAchievementCount - 1 without gaps.
  for (int i = 0; i < kAchievementCount; ++i) ids.emplace_back(-1, static_cast<AchievementName>(i));
  return ids;
}
