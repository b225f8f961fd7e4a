/*
 * Holds the achievement titles as compile-time strings, which the achievement manager pairs with
 * the enumeration values when it builds its catalogue. They are text for display only: trophy
 * numbers are matched by AchievementName, so rewording a title does not change which trophy is
 * awarded.
 */
#pragma once
// The display titles of the achievements.

class AchievementConstants {
 public:
  static constexpr const char* NAME_PICKING_UP_THE_PIECES = "Picking Up The Pieces";
  static constexpr const char* NAME_HELLO_DAPPLO = "Hello Dapplo";
  static constexpr const char* NAME_CROONER_TUNER = "Crooner Tuner";
  static constexpr const char* NAME_THE_CREATOR = "The Creator";
  static constexpr const char* NAME_MY_FAVORITE_SONG = "My Favorite Song";
  static constexpr const char* NAME_STRIKE_UP_THE_BAND = "Strike Up The Band";
  static constexpr const char* NAME_COAST_TO_COAST = "Coast To Coast";
  static constexpr const char* NAME_CANADIAN_BACON = "Canadian Bacon";
  static constexpr const char* NAME_THE_BELIEVER = "The Believer";
  static constexpr const char* NAME_MAN_BEHIND_THE_CURTAIN = "Man Behind The Curtain";
  static constexpr const char* NAME_ORVIDS_BROKEN_HEART = "Orvid's Broken Heart";
};
