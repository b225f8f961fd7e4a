// local_targets.json: the code moves some nodes to fixed local coordinates (a button pressed in), which only look
// right when the node rests where those coordinates assume.
//   { "targets": [ { "component": "...", "field": "m_Button", "near": [x, y, z], "within": 0.05, "why": "..." },
//                  { "component": "...", "field": "m_GateButtons[].Button", "axis": "z", "value": 0, "within": 0.001 } ] }
#include <cmath>

#include <glm/geometric.hpp>

#include "tools/levelgen/check/rule.hpp"

namespace levelgen {

namespace {

// Describes one resting place in one of two forms: with point set, near and within give a sphere
// in local space; otherwise axis (0 is x, 1 is y, 2 is z), value and within give a band on that
// axis alone.
struct Target {
  std::string component, field, why;
  bool point = false;
  glm::vec3 near{0};
  int axis = 2;
  float value = 0, within = 0.001f;
};

class LocalTargetRule : public Rule {
 public:
  // The presence of near picks the form of an entry. When it is there, axis and value are accepted
  // as keys but not read.
  explicit LocalTargetRule(const RecipeNode& table) {
    table.onlyKeys({"targets", "comment"});
    RecipeNode list = table.at("targets");
    for (size_t i = 0; i < list.size(); ++i) {
      RecipeNode n = list.at(i);
      n.onlyKeys({"component", "field", "near", "axis", "value", "within", "why", "comment"});
      Target t{n.text("component"), n.text("field"), n.text("why", "")};
      // The default is a millimetre, so an entry that wants more slack has to say so.
      t.within = float(n.numberIn("within", 0, 10, 0.001));
      if (n.has("near")) {
        t.point = true;
        RecipeNode p = n.at("near");
        // The length is checked before the three coordinates are read by index.
        if (p.size() != 3) p.fail("expected [x, y, z]");
        t.near = {float(p.at(size_t(0)).number()), float(p.at(size_t(1)).number()), float(p.at(size_t(2)).number())};
      } else {
        const std::string a = n.choice("axis", {"x", "y", "z"}, "z");
        t.axis = a == "x" ? 0 : a == "y" ? 1 : 2;
        t.value = float(n.number("value", 0));
      }
      targets_.push_back(t);
    }
  }

  void check(const RuleContext& c) const override {
    for (const Target& t : targets_)
      for (const auto& [owner, comp] : c.tree.withComponent(t.component))
        for (TreeNode* n : c.tree.targets(*comp, t.field)) {
          // This is the position in the parent's frame, the same frame as the coordinates in the
          // table, so moving the parent changes nothing here.
          const glm::vec3 p = n->position;
          // With near (0, 0, 0) and within 0.05, a node at (0.06, 0, 0.08) is 0.1 m off and is
          // reported. A distance equal to within still passes.
          if (t.point && glm::distance(p, t.near) > t.within)
            c.add(*n, "local-target", t.component + "." + t.field + " rests at local (" + number(p.x) + ", " + number(p.y) +
                                          ", " + number(p.z) + "); the code moves it to (" + number(t.near.x) + ", " +
                                          number(t.near.y) + ", " + number(t.near.z) + "), so it must rest within " +
                                          number(t.within) + " m of that" + (t.why.empty() ? "" : ": " + t.why));
          // Only the chosen axis counts: with axis z, value 0 and within 0.001, a node at z 0.02
          // is reported whatever its x and y are.
          if (!t.point && std::fabs(p[t.axis] - t.value) > t.within)
            c.add(*n, "local-target", t.component + "." + t.field + " must rest at local " + "xyz"[t.axis] + " " +
                                          number(t.value) + " (found " + number(p[t.axis]) + ")" + (t.why.empty() ? "" : ": " + t.why));
        }
  }

  void fields(std::vector<std::pair<std::string, std::string>>& out) const override {
    for (const Target& t : targets_) out.emplace_back(t.component, headField(t.field));
  }

 private:
  std::vector<Target> targets_;
};

}  // namespace

std::unique_ptr<Rule> makeLocalTargetRule(const RecipeNode& table) { return std::make_unique<LocalTargetRule>(table); }

}  // namespace levelgen
