#pragma once
// Plays one beat, frame by frame, through the bot's context: walks, aims, presses, waits. A runner that cannot go
// on says why, for the report; the session ends a beat that runs over its budget.
#include <memory>
#include <string>

#include "game/autoplay/beat.hpp"
#include "game/autoplay/bot_context.hpp"

namespace autoplay {

class BeatRunner {
 public:
  enum class Result { Running, Done, Failed };
  virtual ~BeatRunner() = default;
  virtual Result step(BotContext& context) = 0;
  // What holds the beat up (or made it fail), in words for the report.
  virtual std::string problem(BotContext& context) const = 0;
};

std::unique_ptr<BeatRunner> makeRunner(const Beat& beat);

// The runner kinds, one file each.
std::unique_ptr<BeatRunner> makeGoToRunner(const GoTo& action);
std::unique_ptr<BeatRunner> makeFleeRunner(const Flee& action);
std::unique_ptr<BeatRunner> makeLookRunner(const Look& action);
std::unique_ptr<BeatRunner> makeFaceRunner(const Face& action);
std::unique_ptr<BeatRunner> makeUseRunner(const Use& action);
std::unique_ptr<BeatRunner> makePickUpRunner(const PickUp& action);
std::unique_ptr<BeatRunner> makeSwingRunner(const Swing& action);
std::unique_ptr<BeatRunner> makeNotesRunner(const Notes& action);
std::unique_ptr<BeatRunner> makeWaitRunner(const Wait& action);
std::unique_ptr<BeatRunner> makeIdleRunner(const Idle& action);
std::unique_ptr<BeatRunner> makePressRunner(const Press& action);
std::unique_ptr<BeatRunner> makeClickRunner(const Click& action);
std::unique_ptr<BeatRunner> makeSurviveRunner(const Survive& action);

}  // namespace autoplay
