/*
 * Turns the command line's bot flags into a running autoplay session. AutoplayRun::start loads the
 * beat files into a plan, checks the flags against it, adds the picture callback and hands plan
 * and scripted device to an AutoplaySession. The steps that refuse a start come before the
 * engine's input source is replaced, so a null result leaves the input as it was. The caller then
 * loads firstScene(), ticks the engine and asks exitCode() when its loop ends.
 */
#include "app/autoplay_run.hpp"

#include <algorithm>
#include <cstdio>
#include <filesystem>

#include "engine/app/engine.hpp"
#include "engine/input/exclusive_input.hpp"
#include "engine/input/input.hpp"
#include "engine/input/scripted_input.hpp"
#include "engine/log/log.hpp"
#include "engine/platform/platform.hpp"
#include "game/autoplay/beat_loader.hpp"

namespace inktide {

namespace {
constexpr const char* kBootScene = "InitializeGame";
const char* const kWholeGame[] = {"MainMenu", "ChapterOne", "ChapterTwo"};

// The beats to play and whether they make the whole game; throws BeatFileError.
autoplay::AutoplayPlan readPlan(const Options& options, const std::filesystem::path& content, std::string& first) {
  autoplay::AutoplayPlan plan;
  if (!options.bot.beats.empty()) {
    plan.legs.push_back(autoplay::loadBeatFile(options.bot.beats, content));
    // With both flags given, --beats chooses the script and --scene only where the run begins.
    first = options.scene.empty() ? plan.legs.front().scene : options.scene;
  } else if (!options.scene.empty() && options.scene != kBootScene) {
    plan.legs.push_back(autoplay::loadBeatFile(autoplay::chapterBeatFile(content, options.scene), content));
    first = options.scene;
  } else {
    // Naming the boot scene counts as naming none, so --scene InitializeGame also ends up here and
    // plays all three legs.
    for (const char* scene : kWholeGame)
      plan.legs.push_back(autoplay::loadBeatFile(autoplay::chapterBeatFile(content, scene), content));
    plan.wholeGame = true;
    first = kBootScene;
  }
  plan.until = options.bot.until;
  plan.fromSave = options.bot.fromSave;
  plan.screenshotEvery = options.bot.screenshotEvery;
  return plan;
}

// Problems with the flags that only the beats can show; empty when there are none.
std::string checkFlags(const autoplay::AutoplayPlan& plan) {
  if (!plan.until.empty() &&
      std::none_of(plan.legs.begin(), plan.legs.end(), [&](const autoplay::BeatScript& s) { return s.find(plan.until) >= 0; }))
    return "--autoplay-until: no beat is named \"" + plan.until + "\"";
  // front() is valid because each branch of readPlan adds at least one leg. Only that first leg is
  // asked, so a save point in a later one does not satisfy the flag.
  if (plan.fromSave && plan.legs.front().savePoint() < 0)
    return "--autoplay-from-save: " + plan.legs.front().file + " marks no beat as its save point";
  return "";
}

// An empty function means that no pictures are taken. The returned one keeps a plain pointer to
// the platform, so it must not be called after the engine is gone.
std::function<void(const std::string&)> pictures(ink::Engine& engine, const std::string& dir) {
  auto* platform = engine.findService<ink::Platform>();
  if (!platform || !platform->hasWindow() || dir.empty()) return {};
  std::error_code ignored;
  std::filesystem::create_directories(dir, ignored);
  return [platform, dir](const std::string& name) { platform->requestScreenshot(std::filesystem::path(dir) / name); };
}

// The bot's device becomes the game's input; a window's own events are still read, for its close button.
std::shared_ptr<ink::ScriptedInput> takeInput(ink::Engine& engine) {
  auto device = std::make_shared<ink::ScriptedInput>();
  ink::Input& input = engine.service<ink::Input>();
  ink::InputSource* window = input.source();
  if (window)
    input.setSource(std::make_shared<ink::ExclusiveInput>(device, window));
  else
    input.setSource(device);
  return device;
}
}  // namespace

std::unique_ptr<AutoplayRun> AutoplayRun::start(ink::Engine& engine, const Options& options) {
  auto run = std::make_unique<AutoplayRun>();
  autoplay::AutoplayPlan plan;
  try {
    plan = readPlan(options, engine.config().contentRoot, run->firstScene_);
  } catch (const autoplay::BeatFileError& e) {
    std::fprintf(stderr, "inktide: %s\n", e.what());
    return nullptr;
  }
  if (const std::string problem = checkFlags(plan); !problem.empty()) {
    std::fprintf(stderr, "inktide: %s\n", problem.c_str());
    return nullptr;
  }
  plan.screenshot = pictures(engine, options.bot.screenshotDir);
  run->session_ = std::make_unique<autoplay::AutoplaySession>(engine, std::move(plan), takeInput(engine));
  return run;
}

int AutoplayRun::exitCode() const {
  // A finished session supplies its own status; an unfinished one gives 1, distinct from the 2 the
  // runner returns when start() gave null.
  if (session_->finished()) return session_->exitCode();
  ink::log::error("Autoplay: stopped by --frames before the beats were played through");
  return 1;
}

}  // namespace inktide
