/*
 * Defines the achievement and stat enumerations and the tables that tie each value to its
 * identifier as text. ToString searches those tables, so a value without a row has no text.
 */
#pragma once
// The game's achievements and the stats that progress achievements watch, with their identifiers as text.
#include <string_view>
#include <utility>

#include "engine/scene/field_codecs.hpp"

// Values run from 0 without gaps because the manager builds its catalogue by counting through
// them.
enum class AchievementName : int {
  PICKING_UP_THE_PIECES = 0,
  HELLO_DAPPLO = 1,
  CROONER_TUNER = 2,
  THE_CREATOR = 3,
  MY_FAVORITE_SONG = 4,
  STRIKE_UP_THE_BAND = 5,
  COAST_TO_COAST = 6,
  CANADIAN_BACON = 7,
  THE_BELIEVER = 8,
  MAN_BEHIND_THE_CURTAIN = 9,
  ORVIDS_BROKEN_HEART = 10,
};

// Must equal the number of names above; if it is too small, the last ones never reach the
// catalogue.
inline constexpr int kAchievementCount = 11;

// Numbered apart from AchievementName: STRIKE_UP_THE_BAND is 0 here but 5 there, so never cast
// between the two.
enum class StatName : int {
  STRIKE_UP_THE_BAND = 0,
  CANADIAN_BACON = 1,
};

// Needs one row per enumerator, spelled exactly like it.
template <>
struct ink::EnumNames<AchievementName> {
  static constexpr std::pair<const char*, AchievementName> values[] = {
      {"PICKING_UP_THE_PIECES", AchievementName::PICKING_UP_THE_PIECES},
      {"HELLO_DAPPLO", AchievementName::HELLO_DAPPLO},
      {"CROONER_TUNER", AchievementName::CROONER_TUNER},
      {"THE_CREATOR", AchievementName::THE_CREATOR},
      {"MY_FAVORITE_SONG", AchievementName::MY_FAVORITE_SONG},
      {"STRIKE_UP_THE_BAND", AchievementName::STRIKE_UP_THE_BAND},
      {"COAST_TO_COAST", AchievementName::COAST_TO_COAST},
      {"CANADIAN_BACON", AchievementName::CANADIAN_BACON},
      {"THE_BELIEVER", AchievementName::THE_BELIEVER},
      {"MAN_BEHIND_THE_CURTAIN", AchievementName::MAN_BEHIND_THE_CURTAIN},
      {"ORVIDS_BROKEN_HEART", AchievementName::ORVIDS_BROKEN_HEART},
  };
};

template <>
struct ink::EnumNames<StatName> {
  static constexpr std::pair<const char*, StatName> values[] = {
      {"STRIKE_UP_THE_BAND", StatName::STRIKE_UP_THE_BAND},
      {"CANADIAN_BACON", StatName::CANADIAN_BACON},
  };
};

// The identifier as written in code and content ("STRIKE_UP_THE_BAND"); empty for a value outside the enumeration.
template <class E>
  requires std::is_same_v<E, AchievementName> || std::is_same_v<E, StatName>
constexpr std::string_view ToString(E value) {
  for (const auto& [name, member] : ink::EnumNames<E>::values)
    if (member == value) return name;
  // Reached for a value such as static_cast<AchievementName>(11).
  return {};
}
