// The route: every point stands on a floor of the level, and each leg can be walked (no wall, rail or ceiling of
// the shell between two points; doors are props and open).
#include "tools/levelgen/check/level_queries.hpp"

namespace levelgen {

namespace {

constexpr float kChest = 1.0f;  // legs are tested this high above the points

bool onStairs(const Level& level, const glm::vec3& p) {
  for (const Stairs& s : level.stairs) {
    const glm::vec3 lo = glm::min(s.from, s.to) - glm::vec3(s.width, 0.1f, s.width);
    const glm::vec3 hi = glm::max(s.from, s.to) + glm::vec3(s.width, 0.1f, s.width);
    if (p.x >= lo.x && p.x <= hi.x && p.y >= lo.y && p.y <= hi.y && p.z >= lo.z && p.z <= hi.z) return true;
  }
  return false;
}

class RouteRule : public Rule {
 public:
  void check(const RuleContext& c) const override {
    const auto& route = c.generated.route;
    for (size_t i = 0; i < route.size(); ++i) {
      const std::string id = "route/" + std::to_string(i);
      if (!onFloor(c.level, route[i], 0.3f) && !onStairs(c.level, route[i]))
        c.findings.add(id, "route-point", "is not on a floor, balcony or flight of the level");
      if (i + 1 < route.size() &&
          !clearLine(c.generated.geometry, route[i] + glm::vec3(0, kChest, 0), route[i + 1] + glm::vec3(0, kChest, 0)))
        c.findings.add(id, "route-blocked", "the leg to point " + std::to_string(i + 1) + " runs into a wall, rail or ceiling");
    }
  }
};

}  // namespace

std::unique_ptr<Rule> makeRouteRule() { return std::make_unique<RouteRule>(); }

}  // namespace levelgen
