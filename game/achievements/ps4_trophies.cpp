/*
 * Puts a fixed tag before trophy messages and logs them.
 */
#include "game/achievements/ps4_trophies.hpp"

#include <string>

#include "engine/log/log.hpp"

void PS4Trophies::TrophiesDebugLog(std::string_view message) {
  ink::log::info("*PS4 TROPHIES* " + std::string(message));
}
