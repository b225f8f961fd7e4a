#pragma once
// Catalogue entries: an achievement with its service trophy number, and the progress kind awarded when a stat
// reaches a minimum.
#include <memory>
#include <string>
#include <utility>

#include "game/achievements/achievement_name.hpp"

class StatAchievement;

class Achievement {
 public:
  Achievement() = default;
  Achievement(int id, ::AchievementName name, std::string displayName)
      : ID(id), AchievementName(name), DisplayName(std::move(displayName)) {}
  virtual ~Achievement() = default;

  int ID = 0;
  ::AchievementName AchievementName = ::AchievementName::PICKING_UP_THE_PIECES;
  std::string DisplayName;
};

struct StatRequirement {
  std::shared_ptr<StatAchievement> Stat;
  int MinimumRequirement = 0;
};

class ProgressAchievement : public Achievement {
 public:
  ProgressAchievement() = default;
  ProgressAchievement(int id, ::AchievementName name, std::string displayName, ::StatRequirement requirement)
      : Achievement(id, name, std::move(displayName)), StatRequirement(std::move(requirement)) {}

  ::StatRequirement StatRequirement;
};

// One row of a service's name -> trophy number table; -1 marks a name the service has no trophy for.
struct AchievementIDMapping {
  AchievementIDMapping() = default;
  AchievementIDMapping(int id, ::AchievementName name) : AchievementName(name), AchievementID(id) {}

  ::AchievementName AchievementName = ::AchievementName::PICKING_UP_THE_PIECES;
  int AchievementID = -1;

  template <class F>
  static void reflect(F& f) {
    f.field("AchievementName", &AchievementIDMapping::AchievementName);
    f.field("AchievementID", &AchievementIDMapping::AchievementID);
  }
};
