/*
 * Turns what happens in a run into single log lines, ordinary ones at info level and a stuck run
 * as an error. Beat indexes come in counted from zero and are printed counted from one. The only
 * state kept is the death count, which died raises and summary prints, so one Report has to serve
 * the whole run for the total to cover it.
 */
#include "game/autoplay/report.hpp"

#include <cstdio>

#include "engine/log/log.hpp"
#include "engine/scene/field_codecs.hpp"

namespace autoplay {

namespace {
void say(const std::string& line) { ink::log::info("Autoplay: " + line); }

std::string beatName(int index, const std::string& beat) {
  return "beat " + std::to_string(index + 1) + " (" + beat + ")";
}
}  // namespace

// Rounds to two decimals, so 12.346 gives "12.35"; the size passed to snprintf cuts an overlong
// number short instead of overrunning the buffer.
std::string Report::seconds(double s) {
  char text[32];
  std::snprintf(text, sizeof text, "%.2f", s);
  return text;
}

void Report::beatDone(const std::string& scene, int index, const std::string& beat, double s) {
  say(scene + ": beat " + std::to_string(index + 1) + " " + beat + " done in " + seconds(s) + " s");
}

void Report::allDone(const std::string& scene) { say(scene + ": all beats done"); }

void Report::stuck(const std::string& scene, int index, const std::string& beat, const std::string& reason,
                   const glm::vec3* player, const std::string& objective) {
  // A null player is allowed and leaves this wording in place.
  std::string where = "player not in the scene";
  if (player) {
    char text[96];
    std::snprintf(text, sizeof text, "player at (%.2f, %.2f, %.2f)", player->x, player->y, player->z);
    where = text;
  }
  const std::string shown = objective.empty() ? "no objective shown" : "objective \"" + objective + "\"";
  ink::log::error("Autoplay: " + scene + ": stuck at " + beatName(index, beat) + ": " + reason + "; " + where + "; " +
                  shown);
}

// Counts the death before printing, so the first reads as death 1. resumeAt is counted from zero
// too: 4 prints as beat 5.
void Report::died(const std::string& scene, int index, const std::string& beat, int resumeAt) {
  ++deaths_;
  say(scene + ": death " + std::to_string(deaths_) + " at " + beatName(index, beat) + ", playing on from beat " +
      std::to_string(resumeAt + 1));
}

void Report::stoppedAfter(const std::string& scene, int index, const std::string& beat) {
  say(scene + ": stopped after " + beatName(index, beat));
}

void Report::gameComplete() { say("game complete"); }

void Report::summary(const std::vector<AchievementName>& awarded, uint64_t frames, double gameSeconds) {
  std::string names;
  // Names follow the order of the awards; a value absent from the enum's name table adds nothing.
  for (AchievementName a : awarded)
    for (const auto& [n, value] : ink::EnumNames<AchievementName>::values)
      if (value == a) names += (names.empty() ? "" : ", ") + std::string(n);
  say("played " + std::to_string(frames) + " frames, " + seconds(gameSeconds) + " s of game time");
  say("deaths: " + std::to_string(deaths_));
  say("achievements: " + (names.empty() ? std::string("none") : names));
}

}  // namespace autoplay
