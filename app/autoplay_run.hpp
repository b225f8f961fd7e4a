#pragma once
// Sets up the bot of --autoplay for a run: which beats it plays, from which scene, and its scripted device as the
// game's input.
#include <memory>
#include <string>

#include "app/options.hpp"
#include "game/autoplay/autoplay_session.hpp"

namespace ink {
class Engine;
}

namespace inktide {

class AutoplayRun {
 public:
  // Reads and checks the beats the options name and starts the bot; null (with the reason on stderr) when they
  // cannot be played, which exits with status 2.
  static std::unique_ptr<AutoplayRun> start(ink::Engine& engine, const Options& options);

  // The scene the run starts in.
  const std::string& firstScene() const { return firstScene_; }
  bool finished() const { return session_->finished(); }
  // The run's exit status; a run cut short by --frames did not finish its beats.
  int exitCode() const;
  const autoplay::AutoplaySession& session() const { return *session_; }

 private:
  std::string firstScene_;
  std::unique_ptr<autoplay::AutoplaySession> session_;
};

}  // namespace inktide
