// Beats that walk: to a place (through points on the way) and a flight along a route.
#include <cstdio>

#include "game/autoplay/beat_runner.hpp"

namespace autoplay {

namespace {
constexpr float kPassedWithin = 0.8f;  // metres from a point on the way that count as passing it

// Walks to each target in turn; the last is reached within `within`, the others passed within kPassedWithin.
class WalkRoute : public BeatRunner {
 public:
  WalkRoute(std::vector<Target> route, float within) : route_(std::move(route)), within_(within) {}

  Result step(BotContext& c) override {
    while (next_ < route_.size()) {
      const bool last = next_ + 1 == route_.size();
      const std::optional<glm::vec3> at = c.senses.ground(route_[next_]);
      if (!at) {
        missing_ = route_[next_].id;
        return Result::Running;  // not there yet (not spawned, or hidden): keep looking
      }
      missing_.clear();
      c.navigator.setGoal(*at, last ? within_ : kPassedWithin);
      if (c.navigator.step(c.senses, c.steering, c.input, c.dt) != Navigator::Status::Arrived) return Result::Running;
      ++next_;
    }
    return Result::Done;
  }

  std::string problem(BotContext& c) const override {
    if (!missing_.empty()) return "\"" + missing_ + "\" is nowhere to be seen";
    const std::string& p = c.navigator.problem();
    char left[48];
    std::snprintf(left, sizeof left, "%.1f m short of ", c.navigator.distanceLeft(c.senses.player()));
    const Target& t = route_[std::min(next_, route_.size() - 1)];
    return left + t.describe() + (p.empty() ? "" : ": " + p);
  }

 private:
  std::vector<Target> route_;
  float within_;
  std::size_t next_ = 0;
  std::string missing_;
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
