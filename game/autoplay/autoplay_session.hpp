#pragma once
// A bot's run: plays the beats of each chapter in turn through the player's own input, from the frame the chapter's
// scene starts, resuming where a death's reload returns it; reports as it goes and ends the run (exit code 0 when
// every beat was done, 1 when one was not). The whole game also waits through the credits to their end.
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/object.hpp"
#include "game/autoplay/beat.hpp"
#include "game/autoplay/bot_input.hpp"
#include "game/autoplay/conditions.hpp"
#include "game/autoplay/navigator.hpp"
#include "game/autoplay/report.hpp"
#include "game/autoplay/screen_text.hpp"
#include "game/autoplay/senses.hpp"
#include "game/autoplay/steering.hpp"

namespace ink {
class Engine;
class ScriptedInput;
}  // namespace ink

class IAchievements;

namespace autoplay {

class BeatRunner;

struct AutoplayPlan {
  std::vector<BeatScript> legs;  // played in order, each once its scene is the active one
  bool wholeGame = false;        // after the last leg, sit through the credits until the title is back
  std::string until;             // stop after the beat of this name
  bool fromSave = false;         // the first leg starts at its save point (the game is told it has one)
  int screenshotEvery = 0;       // frames between pictures (0: none); one is also taken at each beat's end
  // Writes the picture of this frame under the given file name; the program provides it when it can draw.
  std::function<void(const std::string& fileName)> screenshot;
  // The bot's own planner for a scene (the level's route graph by default).
  std::function<std::unique_ptr<PathPlanner>(const BeatScript& leg)> planner;
};

class AutoplaySession {
 public:
  AutoplaySession(ink::Engine& engine, AutoplayPlan plan, std::shared_ptr<ink::ScriptedInput> device);
  ~AutoplaySession();
  AutoplaySession(const AutoplaySession&) = delete;
  AutoplaySession& operator=(const AutoplaySession&) = delete;

  bool finished() const { return finished_; }
  int exitCode() const { return exitCode_; }
  const Report& report() const { return report_; }
  const std::vector<AchievementName>& awarded() const { return *awarded_; }
  const PathPlanner* planner() const { return planner_.get(); }
  // The frames the bot itself took, in seconds of work (for the benchmark).
  double workSeconds() const { return workSeconds_; }

 private:
  enum class Stage { WaitingForLeg, Playing, Credits, AfterCredits };

  void frame();
  void adoptServices();
  void startLeg(int sceneHandle);
  void startBeat(int index);
  void playBeat(float dt);
  void onReload(int sceneHandle);
  void beatDone();
  void nextLeg();
  void watchCredits(float dt);
  void fail(const std::string& reason);
  void finish(int code);
  void takePicture(const std::string& name);
  const BeatScript& leg() const { return plan_.legs[legIndex_]; }
  BotContext context(float dt);

  ink::Engine& engine_;
  AutoplayPlan plan_;
  int hook_ = 0;
  BotInput input_;
  Senses senses_;
  ScreenText screen_;
  Steering steering_;
  std::unique_ptr<PathPlanner> planner_;
  std::unique_ptr<Navigator> navigator_;
  std::shared_ptr<std::vector<AchievementName>> awarded_;
  Conditions conditions_;
  IAchievements* backEnd_ = nullptr;
  Report report_;

  Stage stage_ = Stage::WaitingForLeg;
  std::size_t legIndex_ = 0;
  int sceneHandle_ = -1;
  int beatIndex_ = 0;
  std::unique_ptr<BeatRunner> runner_;
  double beatTime_ = 0;
  double stageTime_ = 0;
  int deathsInBeat_ = 0;
  std::string lastObjective_;
  bool finished_ = false;
  int exitCode_ = 0;
  double workSeconds_ = 0;
  uint64_t frames_ = 0;
  double gameSeconds_ = 0;
};

}  // namespace autoplay
