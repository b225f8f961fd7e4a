// chases.json: a chasing figure runs its waypoints at a fixed speed and kills the player within 7.5 m, darkening
// the scene within 15.5 m; the player is safe behind the barricade. So the figure starts well away from where the
// player sets it off, retreats well away from the barricade, runs on the floor, a run that kills at its end lasts
// longer than the player needs to reach the barricade, and nothing slows the player on the way.
#include <cmath>

#include <glm/geometric.hpp>

#include "tools/levelgen/check/level_queries.hpp"

namespace levelgen {

namespace {

// One run of a figure. The three strings are field paths on the chase component; delay is the
// seconds before the figure moves, and reach is the metres taken off its distance to the start.
struct Run {
  std::string figure, waypoints, start;
  float delay = 3.2f, reach = 0;
  bool killsAtEnd = false, retreats = false;
};

// An empty speedField means the speed is not a field of the component, and speedOf then answers 12
// m/s.
struct Chase {
  std::string component, speedField, barricade;
  std::vector<Run> runs;
};

// Distances are in metres, margin in seconds and speeds in metres per second. The constructor
// repeats these numbers as its per-key defaults, so a changed default has to be changed in both
// places.
struct Limits {
  float startDistance = 16, retreatDistance = 20, margin = 3, walkSpeed = 8, runSpeed = 12;
};

// Applies each chase of the table to every component of its type in the scene tree. The distance
// and floor checks stand alone, while checkRunTime also needs the generated route, to compare the
// figure's time with the player's.
class ChaseRule : public Rule {
 public:
  ChaseRule(const RecipeNode& table, const FieldDefaults& defaults) : defaults_(defaults) {
    table.onlyKeys({"limits", "inkWater", "chases", "comment"});
    if (table.has("limits")) {
      RecipeNode l = table.at("limits");
      l.onlyKeys({"startDistance", "retreatDistance", "margin", "walkSpeed", "runSpeed", "comment"});
      limits_ = {float(l.number("startDistance", 16)), float(l.number("retreatDistance", 20)),
                 float(l.number("margin", 3)), float(l.number("walkSpeed", 8)), float(l.number("runSpeed", 12))};
    }
    RecipeNode water = table.at("inkWater");
    for (size_t i = 0; i < water.size(); ++i) {
      water.at(i).onlyKeys({"component", "fields", "comment"});
      inkWater_.emplace_back(water.at(i).text("component"), readStrings(water.at(i), "fields"));
    }
    RecipeNode list = table.at("chases");
    for (size_t i = 0; i < list.size(); ++i) chases_.push_back(readChase(list.at(i)));
  }

  void check(const RuleContext& c) const override {
    for (const Chase& ch : chases_)
      for (const auto& [owner, comp] : c.tree.withComponent(ch.component)) checkChase(c, ch, *owner, *comp);
  }

  // Paths are cut to their top-level field, as only that one exists on the component type itself.
  // An empty speedField names nothing and is left out.
  void fields(std::vector<std::pair<std::string, std::string>>& out) const override {
    for (const Chase& ch : chases_) {
      out.emplace_back(ch.component, ch.barricade);
      if (!ch.speedField.empty()) out.emplace_back(ch.component, ch.speedField);
      for (const Run& r : ch.runs)
        for (const std::string& f : {r.figure, r.waypoints, r.start}) out.emplace_back(ch.component, headField(f));
    }
    for (const auto& [type, fs] : inkWater_)
      for (const std::string& f : fs) out.emplace_back(type, headField(f));
  }

 private:
  static Chase readChase(const RecipeNode& n) {
    n.onlyKeys({"component", "speedField", "barricade", "runs", "comment"});
    Chase ch{n.text("component"), n.text("speedField", ""), n.text("barricade"), {}};
    RecipeNode runs = n.at("runs");
    for (size_t k = 0; k < runs.size(); ++k) {
      RecipeNode r = runs.at(k);
      r.onlyKeys({"figure", "waypoints", "start", "delay", "reach", "killsAtEnd", "retreats", "comment"});
      ch.runs.push_back({r.text("figure"), r.text("waypoints"), r.text("start"), float(r.number("delay", 3.2)),
                         float(r.number("reach", 0)), r.flag("killsAtEnd", false), r.flag("retreats", false)});
    }
    return ch;
  }

  // Gathers ink water from two sources: nodes that the table's component fields point at, as far
  // as they have a volume, and the level's own triggers with the ink water preset. A trigger
  // stores centre and size, so centre 1 and size 2 on an axis become the span 0 to 2.
  std::vector<Box> inkWaterVolumes(const RuleContext& c) const {
    std::vector<Box> out;
    for (const auto& [type, fs] : inkWater_)
      for (const auto& [owner, comp] : c.tree.withComponent(type))
        for (const std::string& f : fs)
          for (TreeNode* t : c.tree.targets(*comp, f))
            if (auto v = volumeOf(*t)) out.push_back(*v);
    for (const Trigger& t : c.level.triggers)
      if (t.preset == TriggerPreset::InkWater) out.push_back({t.centre - t.size * 0.5f, t.centre + t.size * 0.5f});
    return out;
  }

  // A missing, non-numeric, zero or negative speed falls back to 12, which also keeps the division
  // in checkRunTime away from zero.
  float speedOf(const TreeComponent& comp, const Chase& ch) const {
    if (ch.speedField.empty()) return 12;
    const nlohmann::json v = defaults_.value(comp, ch.speedField);
    return v.is_number() && v.get<float>() > 0 ? v.get<float>() : 12;
  }

  // Seconds the player needs for `d` metres: walking until the chase makes them run.
  float playerTime(float d, float runsFrom) const {
    // With the default speeds and runsFrom 3.2 the player walks 25.6 m first. A distance of 16 m
    // takes 16 / 8 = 2 s, and 61.6 m takes 3.2 + 36 / 12 = 6.2 s.
    const float walked = limits_.walkSpeed * runsFrom;
    return d <= walked ? d / limits_.walkSpeed : runsFrom + (d - walked) / limits_.runSpeed;
  }

  void checkChase(const RuleContext& c, const Chase& ch, const TreeNode& owner, const TreeComponent& comp) const {
    const auto barricades = c.tree.targets(comp, ch.barricade);
    // Without a barricade the retreat and run time checks are skipped, but the start distance and
    // the floor are still checked.
    const TreeNode* barricade = barricades.empty() ? nullptr : barricades.front();
    const auto water = inkWaterVolumes(c);
    for (const Run& run : ch.runs) {
      const auto figures = c.tree.targets(comp, run.figure), starts = c.tree.targets(comp, run.start);
      const auto waypoints = c.tree.targets(comp, run.waypoints);
      if (figures.empty() || starts.empty() || waypoints.empty()) continue;  // unset: the chapter's own tests
      const glm::vec3 figure = figures.front()->worldPosition();
      const TreeNode& start = *starts.front();
      const auto volume = volumeOf(start);
      // Measured to the start's volume when it has one, since the player sets it off at its edge
      // and not at its centre. A figure 20 m away with a reach of 5 counts as 15 m, which is below
      // the default 16 and gets reported.
      const float away = (volume ? horizontalDistance(figure, *volume) : horizontalDistance(figure, start.worldPosition())) - run.reach;
      if (away < limits_.startDistance)
        c.add(*figures.front(), "chase-start", run.figure + " starts " + number(away, 1) + " m from where " + run.start +
                                                   " sets it off; it must start at least " + number(limits_.startDistance, 1) + " m away");
      for (size_t i = 0; i < waypoints.size(); ++i)
        if (!onFloor(c.level, waypoints[i]->worldPosition()))
          c.add(*waypoints[i], "chase-floor", run.waypoints + " point " + std::to_string(i) + " is not at the height of a floor");
      // The second waypoint is taken as the place the figure retreats to, so a list of one point
      // has nothing to measure.
      if (run.retreats && barricade && waypoints.size() >= 2) {
        const float d = horizontalDistance(waypoints[1]->worldPosition(), barricade->worldPosition());
        if (d < limits_.retreatDistance)
          c.add(*waypoints[1], "chase-retreat", "the figure retreats to " + number(d, 1) + " m from the barricade; at least " +
                                                    number(limits_.retreatDistance, 1) + " m");
      }
      if (run.killsAtEnd && barricade) checkRunTime(c, ch, comp, run, figure, start, *barricade, waypoints, water);
    }
    (void)owner;
  }

  // Times the figure from its start position through all waypoints against the player on the route
  // from the start node to the barricade.
  void checkRunTime(const RuleContext& c, const Chase& ch, const TreeComponent& comp, const Run& run,
                    const glm::vec3& figure, const TreeNode& start, const TreeNode& barricade,
                    const std::vector<TreeNode*>& waypoints, const std::vector<Box>& water) const {
    const auto [from, fromGap] = nearestRoutePoint(c.generated.route, start.worldPosition());
    const auto [to, toGap] = nearestRoutePoint(c.generated.route, barricade.worldPosition());
    // A negative index for the barricade is caught by the last test, because from is at least 0 by
    // then. That test also refuses a route that meets the barricade before the start, and it
    // guarantees at least one segment for the loop below.
    if (from < 0 || fromGap > 3 || toGap > 3 || to <= from) {
      c.add(start, "chase-route", "the route must pass " + run.start + " and then " + ch.barricade +
                                      " (within 3 m) so the run can be timed against it");
      return;
    }
    // The first leg runs from the figure's own position to the first waypoint, the others from
    // waypoint to waypoint, all in straight lines.
    float path = 0;
    glm::vec3 at = figure;
    for (TreeNode* w : waypoints) {
      path += glm::distance(at, w->worldPosition());
      at = w->worldPosition();
    }
    // For example, 60 m at 12 m/s after a delay of 3.2 s last 8.2 s. If the player needs 6.2 s and
    // the margin is 3, the run must last 9.2 s, so this one is reported.
    const float runTime = run.delay + path / speedOf(comp, ch);
    // The delay doubles as the moment the player starts to run: until the figure moves, the player
    // is assumed to walk.
    const float needed = playerTime(routeLength(c.generated.route, from, to), run.delay);
    if (runTime < needed + limits_.margin)
      c.add(start, "chase-outlast", ch.component + "." + run.waypoints + " ends after " + number(runTime, 1) +
                                        " s and kills if the player is not safe; the route to the barricade takes " +
                                        number(needed, 1) + " s, so the run must last at least " + number(needed + limits_.margin, 1) + " s");
    // Segment k joins points k and k + 1, so stopping before to keeps the last index on the
    // barricade's point.
    for (int k = from; k < to; ++k)
      for (const Box& b : water) {
        const float t = segmentHit(c.generated.route[size_t(k)] + glm::vec3(0, 0.5f, 0), c.generated.route[size_t(k) + 1] + glm::vec3(0, 0.5f, 0), b);
        // Values from 0 to 1 lie between the two points. The first crossing ends the check, so a
        // run gets at most one such finding.
        if (t >= 0 && t <= 1) {
          c.add(start, "chase-inkwater", "route segment " + std::to_string(k) + " of the chase crosses ink water, which slows the player");
          return;
        }
      }
  }

  // Held by reference, so the FieldDefaults given to makeChaseRule must outlive the rule.
  const FieldDefaults& defaults_;
  Limits limits_;
  std::vector<std::pair<std::string, std::vector<std::string>>> inkWater_;
  std::vector<Chase> chases_;
};

}  // namespace

std::unique_ptr<Rule> makeChaseRule(const RecipeNode& table, const FieldDefaults& defaults) {
  return std::make_unique<ChaseRule>(table, defaults);
}

}  // namespace levelgen
