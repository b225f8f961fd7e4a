// Holding out against Searchers: keeping out of their reach, or meeting them with the weapon.
#include <cmath>

#include <glm/trigonometric.hpp>
#include <glm/geometric.hpp>

#include "game/autoplay/beat_runner.hpp"
#include "game/autoplay/conditions.hpp"
#include "game/autoplay/route_planner.hpp"

namespace autoplay {

namespace {
constexpr float kRethink = 0.5f;     // seconds between choices of where to run
constexpr float kStrikeReach = 2.2f;
// Seconds between swings.
constexpr float kSwingEvery = 0.6f;
constexpr float kOnIt = 8.0f;        // degrees

// Ends at the time limit or when the condition holds, whichever comes first. Without either it
// never reports Done.
class SurviveRunner : public BeatRunner {
 public:
  explicit SurviveRunner(const Survive& a) : action_(a), walkable_(physicsWalkCheck()) {}

  Result step(BotContext& c) override {
    // Zero or fewer seconds means no time limit.
    if (action_.seconds > 0 && c.beatTime >= action_.seconds) return Result::Done;
    if (action_.until && c.conditions.holds(*action_.until, c)) return Result::Done;
    const std::vector<Threat>& threats = c.senses.threats();
    if (threats.empty()) return Result::Running;  // nothing in sight: hold still and listen
    if (action_.mode == Survive::Mode::Fight)
      fight(c, threats.front());
    else
      evade(c, threats);
    return Result::Running;
  }

  std::string problem(BotContext& c) const override {
    std::string what = action_.until ? "waiting for " + Conditions::describe(*action_.until) : "holding out";
    return what + (c.navigator.problem().empty() ? "" : ": " + c.navigator.problem());
  }

 private:
  // Aims, closes in and swings in the same frame, each on its own test, so the bot can walk while
  // still turning.
  void fight(BotContext& c, const Threat& threat) {
    const PlayerView& view = c.senses.player();
    const glm::vec3 body = threat.position + glm::vec3(0.0f, 0.9f, 0.0f);
    const float off = c.steering.aim(view, body, c.dt, c.input);
    sinceSwing_ += c.dt;
    // Keeps closing to 1.76 m, a margin inside the 2.2 m reach, so a Searcher that shifts a little
    // can still be hit.
    if (threat.distance > kStrikeReach * 0.8f) {
      const glm::vec3 to = threat.position - view.feet;
      Steering::walk(view, glm::vec3(to.x, 0.0f, to.z), c.input);
    }
    // sinceSwing_ grows only in frames spent fighting and restarts at each swing.
    if (threat.distance <= kStrikeReach && off <= kOnIt && sinceSwing_ >= kSwingEvery) {
      c.input.tap("mouse 0");
      sinceSwing_ = 0;
    }
  }

  // Runs to whichever of eight points around the player lies farthest from every Searcher and can be walked to.
  void evade(BotContext& c, const std::vector<Threat>& threats) {
    const PlayerView& view = c.senses.player();
    rethink_ -= c.dt;
    // Without a refuge the search runs again every frame instead of waiting for the timer.
    if (rethink_ <= 0 || !refuge_) {
      rethink_ = kRethink;
      float best = -1e9f;
      for (int i = 0; i < 8; ++i) {
        const float a = glm::radians(45.0f * static_cast<float>(i));
        const glm::vec3 p = view.feet + glm::vec3(std::sin(a), 0.0f, std::cos(a)) * action_.keepAway;
        // When no point passes in a round, the refuge from an earlier round stays in use.
        if (!walkable_(view.feet, p)) continue;
        float nearest = 1e9f;
        for (const Threat& t : threats) nearest = std::min(nearest, glm::distance(glm::vec2(p.x, p.z), glm::vec2(t.position.x, t.position.z)));
        // A point is worth its distance to the closest Searcher: one with Searchers at 3 m and 9 m
        // scores 3 and loses to one with both at 5 m. On a tie the earlier point wins.
        if (nearest > best) {
          best = nearest;
          refuge_ = p;
        }
      }
    }
    // Threats come nearest first, so the front one decides. While it is at least keepAway off, the
    // bot stays put but still keeps a refuge picked out.
    if (!refuge_ || threats.front().distance >= action_.keepAway) return;
    c.navigator.setGoal(*refuge_, 0.5f);
    c.navigator.step(c.senses, c.steering, c.input, c.dt);
  }

  Survive action_;
  WalkCheck walkable_;
  std::optional<glm::vec3> refuge_;
  float rethink_ = 0;
  // Starts at the full interval, so the first swing need not wait.
  float sinceSwing_ = kSwingEvery;
};
}  // namespace

std::unique_ptr<BeatRunner> makeSurviveRunner(const Survive& action) { return std::make_unique<SurviveRunner>(action); }

}  // namespace autoplay
