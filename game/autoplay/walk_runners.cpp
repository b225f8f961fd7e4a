// Beats that walk: to a place (through points on the way) and a flight along a route.
#include <cstdio>

#include "game/autoplay/beat_runner.hpp"
#include "game/autoplay/standing_spots.hpp"

namespace autoplay {

namespace {
constexpr float kPassedWithin = 0.8f;  // metres from a point on the way that count as passing it
constexpr float kOwnTopGiveUp = 0.5f;  // seconds without a way onto a thing before standing beside it instead

// Walks to each target in turn; the last is reached within `within`, the others passed within kPassedWithin. A thing
// is stood on when the way leads onto it (a step, a stage), otherwise beside it.
class WalkRoute : public BeatRunner {
 public:
  WalkRoute(std::vector<Target> route, float within) : route_(std::move(route)), within_(within) {}

  Result step(BotContext& c) override {
    while (next_ < route_.size()) {
      const bool last = next_ + 1 == route_.size();
      const float within = last ? within_ : kPassedWithin;
      const std::optional<glm::vec3> at = goal(c, route_[next_], within);
      if (!at) return Result::Running;  // not there (yet), or nowhere near it to stand: the budget will tell
      c.navigator.setGoal(*at, within);
      const Navigator::Status status = c.navigator.step(c.senses, c.steering, c.input, c.dt);
      noWayFor_ = status == Navigator::Status::NoWay ? noWayFor_ + c.dt : 0.0f;
      if (beside_.started()) beside_.walked(status == Navigator::Status::NoWay, c.dt);
      if (status != Navigator::Status::Arrived) return Result::Running;
      ++next_;
      beside_ = SpotSearch{};
      noWayFor_ = 0;
    }
    return Result::Done;
  }

  std::string problem(BotContext& c) const override {
    const Target& t = route_[std::min(next_, route_.size() - 1)];
    if (!c.senses.locate(t)) return t.describe() + " is nowhere to be seen";
    if (beside_.started() && !beside_.current()) return "no way leads near " + t.describe();
    const std::string& p = c.navigator.problem();
    char left[48];
    std::snprintf(left, sizeof left, "%.1f m short of ", c.navigator.distanceLeft(c.senses.player()));
    return left + t.describe() + (p.empty() ? "" : ": " + p);
  }

 private:
  std::optional<glm::vec3> goal(BotContext& c, const Target& t, float within) {
    if (!t.isObject() || (!beside_.started() && noWayFor_ <= kOwnTopGiveUp)) return c.senses.top(t);
    if (!beside_.started()) {
      const std::optional<glm::vec3> base = c.senses.ground(t);
      if (!base) return std::nullopt;
      const float radii[] = {within * 0.8f, within * 0.5f};
      beside_.reset(standingSpots(*base, radii, c.senses.player().feet));
    }
    const glm::vec3* spot = beside_.current();
    return spot ? std::optional<glm::vec3>(*spot) : std::nullopt;
  }

  std::vector<Target> route_;
  float within_;
  std::size_t next_ = 0;
  float noWayFor_ = 0;
  SpotSearch beside_;
};
}  // namespace

std::unique_ptr<BeatRunner> makeGoToRunner(const GoTo& action) {
  std::vector<Target> route = action.via;
  route.push_back(action.target);
  return std::make_unique<WalkRoute>(std::move(route), action.within);
}

std::unique_ptr<BeatRunner> makeFleeRunner(const Flee& action) {
  return std::make_unique<WalkRoute>(action.route, action.within);
}

}  // namespace autoplay
