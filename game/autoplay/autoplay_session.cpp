/*
 * Plays the plan's legs in order from a hook in the input phase: each frame refreshes the senses,
 * lets the current stage act and flushes the scripted input. A leg waits for its scene and then
 * runs its beats, each with a fresh navigator, steering and runner. A reload of the scene counts
 * as a death and can send play back to an earlier beat. After the last leg of a whole-game plan
 * the credits are watched until the title returns. Success and failure both end in finish, which
 * writes the summary and quits the engine.
 */
#include "game/autoplay/autoplay_session.hpp"

#include <algorithm>
#include <chrono>

#include "engine/app/engine.hpp"
#include "engine/input/scripted_input.hpp"
#include "engine/scene/scene.hpp"
#include "engine/scene/scene_manager.hpp"
#include "game/achievements/achievement_manager.hpp"
#include "game/autoplay/beat_runner.hpp"
#include "game/autoplay/level_planner.hpp"
#include "game/autoplay/recorded_achievements.hpp"
#include "game/autoplay/route_planner.hpp"
#include "game/autoplay/route_points.hpp"
#include "game/flow/game_manager.hpp"

namespace autoplay {

namespace {
constexpr double kSceneStartSeconds = 180.0;  // how long a chapter's scene may take to come after the last
constexpr double kCreditsSeconds = 400.0;     // the credits roll for a little over two minutes
constexpr const char* kCreditsScene = "Credits";
constexpr const char* kTitleScene = "MainMenu";

// True for a wait on the event named death, where dying is the goal; onReload lets such a beat
// carry on instead of starting over.
bool wantsDeath(const Beat& beat) {
  const auto* wait = std::get_if<Wait>(&beat.action);
  return wait && wait->condition.kind == Condition::Kind::Event && wait->condition.text == "death";
}

std::string fileNamePart(const std::string& text) {
  std::string out;
  // Text such as "Act 1: Ink" becomes "Act_1__Ink". The cast matters because isalnum is undefined
  // for negative char values, which bytes above 127 can be.
  for (char c : text) out += std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '_' ? c : '_';
  return out;
}

// Numbers in file names padded, so the pictures list in the order they were taken.
std::string padded(uint64_t n, std::size_t width) {
  std::string digits = std::to_string(n);
  // 42 at width 6 becomes 000042. A number already wider is kept whole, and comparing first keeps
  // the unsigned subtraction from wrapping round.
  return std::string(digits.size() < width ? width - digits.size() : 0, '0') + digits;
}
}  // namespace

AutoplaySession::AutoplaySession(ink::Engine& engine, AutoplayPlan plan, std::shared_ptr<ink::ScriptedInput> device)
    : engine_(engine),
      plan_(std::move(plan)),
      input_(std::move(device)),
      awarded_(std::make_shared<std::vector<AchievementName>>()),
      conditions_(awarded_) {
  // onReload reads the same flag, so a death in a run begun from the save can resume at a save
  // point too.
  if (plan_.fromSave) GameManager::Instance().hasChapterTwo_SavePoint = true;
  // Before the input is sampled, so what the bot decides is what the game reads this frame.
  hook_ = engine_.addHook(ink::Phase::Input, [this] { frame(); }, -2000);
  // A plan with nothing to play counts as a success, and finishing here keeps frame from asking
  // for a leg that does not exist.
  if (plan_.legs.empty()) finish(0);
}

// The hook captures this session, so it must not outlive it.
AutoplaySession::~AutoplaySession() { engine_.removeHook(hook_); }

BotContext AutoplaySession::context(float dt) {
  return BotContext{senses_, screen_, steering_, *navigator_, input_, conditions_, dt, beatTime_, deathsInBeat_};
}

void AutoplaySession::adoptServices() {
  GameManager& hub = GameManager::Instance();
  // Checked every frame, so a manager that appears late or has been given another back end gets
  // the recorder too. The recorder writes to the list that the conditions and the final summary
  // share.
  if (AchievementManager* manager = hub.AchievementManager.get(); manager && manager->BackEnd() != backEnd_) {
    manager->Init(std::make_unique<RecordedAchievements>(awarded_));
    backEnd_ = manager->BackEnd();
  }
  // The bot reads what is said, so it plays with subtitles on, as a player who wants to read along would.
  if (hub.PlayerSettings) hub.PlayerSettings->Subtitles = true;
}

void AutoplaySession::frame() {
  if (finished_) return;
  const auto started = std::chrono::steady_clock::now();
  float dt = engine_.time().unscaledDeltaTime();
  // A frame that reports no elapsed time counts as a sixtieth of a second, so the stage and beat
  // clocks still advance and time limits can run out.
  if (dt <= 0) dt = 1.0f / 60.0f;
  adoptServices();
  senses_.refresh(dt);
  stageTime_ += dt;
  ++frames_;
  gameSeconds_ += dt;
  const ink::Scene& scene = engine_.scenes().activeScene();
  const uint64_t frame = engine_.time().frameCount();
  // The interval is tested first because a modulo by zero would be undefined.
  if (plan_.screenshotEvery > 0 && frame > 0 && frame % static_cast<uint64_t>(plan_.screenshotEvery) == 0)
    takePicture(fileNamePart(scene.name()) + "-frame-" + padded(frame, 6) + ".png");
  switch (stage_) {
    case Stage::WaitingForLeg:
      if (scene.name() == leg().scene)
        startLeg(scene.handle());
      else if (stageTime_ > kSceneStartSeconds)
        fail("the scene " + leg().scene + " did not start within " + Report::seconds(kSceneStartSeconds) + " s");
      break;
    case Stage::Playing:
      // The same name under a new handle means the scene was loaded again. A scene with another
      // name does not count as a reload, and the beat simply goes on.
      if (scene.handle() != sceneHandle_ && scene.name() == leg().scene)
        onReload(scene.handle());
      else
        playBeat(dt);
      break;
    case Stage::Credits:
    case Stage::AfterCredits: watchCredits(dt); break;
  }
  if (!finished_) input_.flush();
  workSeconds_ += std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
}

void AutoplaySession::startLeg(int sceneHandle) {
  stage_ = Stage::Playing;
  sceneHandle_ = sceneHandle;
  std::vector<glm::vec3> points = routePoints();
  // These points serve the built-in planner only; a plan that brings its own planner is handed
  // just the leg.
  for (const auto& [name, p] : leg().waypoints) points.push_back(p);
  planner_ = plan_.planner ? plan_.planner(leg())
                           : std::make_unique<LevelPlanner>(
                                 std::make_unique<RoutePlanner>(std::move(points), physicsWalkCheck()));
  int first = 0;
  // A leg without a save point gives a negative index, which becomes beat 0. Later legs start from
  // their first beat whatever the plan says.
  if (plan_.fromSave && legIndex_ == 0) first = std::max(0, leg().savePoint());
  startBeat(first);
}

void AutoplaySession::startBeat(int index) {
  beatIndex_ = index;
  beatTime_ = 0;
  deathsInBeat_ = 0;
  // A new navigator carries over no goal or path, which matters most when a death repeats a beat
  // from another place. The planner is kept for the whole leg.
  navigator_ = std::make_unique<Navigator>(*planner_, physicsWalkCheck());
  steering_ = Steering{};
  runner_ = makeRunner(leg().beats[index]);
  conditions_.rememberDoors(leg(), senses_);
  input_.releaseAll();
}

void AutoplaySession::playBeat(float dt) {
  beatTime_ += dt;
  // An empty reading keeps the last objective seen, which is quoted if the run gets stuck.
  if (engine_.time().frameCount() % 15 == 0)
    if (std::string shown = screen_.layerText("OBJECTIVE"); !shown.empty()) lastObjective_ = std::move(shown);
  BotContext c = context(dt);
  const BeatRunner::Result result = runner_->step(c);
  // beatDone can replace the runner and the navigator that the context refers to, so neither the
  // context nor the old runner may be used after it.
  if (result == BeatRunner::Result::Done) return beatDone();
  const Beat& beat = leg().beats[beatIndex_];
  if (result == BeatRunner::Result::Failed) return fail(runner_->problem(c));
  // Checked after the step, so a beat that completes in the very frame its budget runs out still
  // counts as done.
  if (beatTime_ > beat.budget)
    fail("over its budget of " + Report::seconds(beat.budget) + " s: " + runner_->problem(c));
}

void AutoplaySession::onReload(int sceneHandle) {
  sceneHandle_ = sceneHandle;
  const Beat& beat = leg().beats[beatIndex_];
  if (wantsDeath(beat)) {
    report_.died(leg().scene, beatIndex_, beat.name, beatIndex_ + 1);
    // The runner stays as it is, and the next context hands it the raised count. The death was the
    // goal, so the report names the following beat as the one to resume.
    ++deathsInBeat_;
    return;  // the wait sees the death on the next frame
  }
  if (beat.failOnDeath) {
    report_.died(leg().scene, beatIndex_, beat.name, beatIndex_);
    return fail("the player died, which this beat does not allow");
  }
  // The reload starts the chapter over, or at its save point when the game says it has kept one.
  const int savePoint = leg().savePoint();
  // With a save point at beat 5, a death in beat 7 resumes at 5 if the game has set its flag, and
  // otherwise at 0.
  const int resume = savePoint >= 0 && GameManager::Instance().hasChapterTwo_SavePoint ? savePoint : 0;
  report_.died(leg().scene, beatIndex_, beat.name, resume);
  startBeat(resume);
}

void AutoplaySession::beatDone() {
  const Beat& beat = leg().beats[beatIndex_];
  report_.beatDone(leg().scene, beatIndex_, beat.name, beatTime_);
  takePicture(fileNamePart(leg().scene) + "-" + padded(static_cast<uint64_t>(beatIndex_ + 1), 2) + "-" + fileNamePart(beat.name) + ".png");
  // The named beat ends the run as a success, even with beats or legs still to come.
  if (!plan_.until.empty() && beat.name == plan_.until) {
    report_.stoppedAfter(leg().scene, beatIndex_, beat.name);
    return finish(0);
  }
  if (beatIndex_ + 1 < static_cast<int>(leg().beats.size())) return startBeat(beatIndex_ + 1);
  report_.allDone(leg().scene);
  nextLeg();
}

void AutoplaySession::nextLeg() {
  input_.releaseAll();
  runner_.reset();
  stageTime_ = 0;
  if (++legIndex_ < plan_.legs.size()) {
    stage_ = Stage::WaitingForLeg;
    beatIndex_ = 0;
    return;
  }
  // The index is one past the last leg here, which finish can bear because it reads no leg.
  if (!plan_.wholeGame) return finish(0);
  legIndex_ = plan_.legs.size() - 1;  // for reports from here on
  stage_ = Stage::Credits;
}

void AutoplaySession::watchCredits(float) {
  const std::string& scene = engine_.scenes().activeScene().name();
  if (stage_ == Stage::Credits && scene == kCreditsScene) {
    report_.gameComplete();
    stage_ = Stage::AfterCredits;
    // The clock restarts so that the credits get their full 400 seconds, however long they took to
    // appear.
    stageTime_ = 0;
  } else if (stage_ == Stage::AfterCredits && scene == kTitleScene) {
    return finish(0);  // the credits ended and the game is back at its title
  }
  if (stageTime_ > (stage_ == Stage::Credits ? kSceneStartSeconds : kCreditsSeconds))
    fail(stage_ == Stage::Credits ? "the credits did not start" : "the credits did not end");
}

void AutoplaySession::fail(const std::string& reason) {
  const PlayerView& view = senses_.player();
  const Beat* beat = stage_ == Stage::Playing ? &leg().beats[beatIndex_] : nullptr;
  // Outside a beat the index is capped at the leg's last beat, so the report has a valid one to
  // name.
  const int index = beat ? beatIndex_ : std::min<int>(beatIndex_, static_cast<int>(leg().beats.size()) - 1);
  report_.stuck(leg().scene, index, leg().beats[index].name, reason, view.present ? &view.body : nullptr,
                lastObjective_);
  finish(1);
}

void AutoplaySession::finish(int code) {
  // The first result stands: later calls change neither the exit code nor the summary, and frame
  // does nothing more while the engine shuts down.
  if (finished_) return;
  finished_ = true;
  exitCode_ = code;
  input_.releaseAll();
  report_.summary(*awarded_, frames_, gameSeconds_);
  engine_.quit();
}

void AutoplaySession::takePicture(const std::string& name) {
  // A positive interval is also required for the pictures at the end of beats, so setting it to 0
  // turns off both kinds.
  if (plan_.screenshot && plan_.screenshotEvery > 0) plan_.screenshot(name);
}

}  // namespace autoplay
