// gates.json: the code raises (or lowers) a gate's slab to a fixed local height. That height means something only
// in the frame of a sill below it, so the slab hangs under one inside a gate of the level, sits at local Y 0 when
// it starts closed, and the wall above its opening has room for the whole travel (no room's space in the way).
//   { "gates": [ { "component": "...", "field": "m_GateDoor", "travel": 9.75, "starts": "closed" | "open" } ] }
#include <cmath>

#include "tools/levelgen/check/rule.hpp"

namespace levelgen {

namespace {

struct GateCheck {
  std::string component, field;
  float travel = 9.75f;
  bool startsOpen = false;
};

class GateRule : public Rule {
 public:
  explicit GateRule(const RecipeNode& table) {
    table.onlyKeys({"gates", "comment"});
    RecipeNode list = table.at("gates");
    for (size_t i = 0; i < list.size(); ++i) {
      RecipeNode n = list.at(i);
      n.onlyKeys({"component", "field", "travel", "starts", "comment"});
      gates_.push_back({n.text("component"), n.text("field"), float(n.numberIn("travel", 0.1, 50)),
                        n.choice("starts", {"closed", "open"}, "closed") == "open"});
    }
  }

  void check(const RuleContext& c) const override {
    for (const GateCheck& g : gates_)
      for (const auto& [owner, comp] : c.tree.withComponent(g.component))
        for (TreeNode* slab : c.tree.targets(*comp, g.field)) checkSlab(c, g, *slab);
  }

  void fields(std::vector<std::pair<std::string, std::string>>& out) const override {
    for (const GateCheck& g : gates_) out.emplace_back(g.component, headField(g.field));
  }

 private:
  void checkSlab(const RuleContext& c, const GateCheck& g, const TreeNode& slab) const {
    const Door* gate = nullptr;
    for (const Door& d : c.level.doors)
      if (d.gate && d.origin.id == slab.element) gate = &d;
    const std::string what = g.component + "." + g.field;
    if (!gate) {
      c.add(slab, "gate-housing", what + " is not in a gate of the level (gates stand in openings, so the wall above holds the raised slab)");
      return;
    }
    const TreeNode* element = c.tree.element(gate->origin.id);
    if (!slab.parent || &slab == element) {
      c.add(slab, "gate-sill", what + " moves in its parent's frame: the slab must hang under a sill node of the gate");
      return;
    }
    const float y = slab.position.y;
    if (!g.startsOpen && std::fabs(y) > 1e-3f)
      c.add(slab, "gate-closed", what + " starts closed, so it sits at local Y 0 (found " + number(y) + ")");
    if (g.startsOpen && y < g.travel - 1e-3f)
      c.add(slab, "gate-closed", what + " starts raised and is lowered to 0: it must sit at local Y " + number(g.travel) + " (found " + number(y) + ")");
    const glm::vec3 up = slab.parent->worldRotation() * glm::vec3(0, 1, 0);
    if (up.y < 0.999f)
      c.add(slab, "gate-sill", what + "'s sill is tilted: local heights must point straight up");
    checkHousing(c, g, *gate, slab);
  }

  void checkHousing(const RuleContext& c, const GateCheck& g, const Door& gate, const TreeNode& slab) const {
    const OpeningLayout* o = c.generated.layout.findOpening(gate.opening);
    if (!o) return;
    const WallSide& side = c.generated.layout.rooms[size_t(o->roomA)].sides[size_t(o->sideA)];
    const glm::vec3 a = side.point(o->along.min, o->y.max, 0);
    const glm::vec3 b = side.point(o->along.max, o->y.min + g.travel + o->y.size(), o->depth);
    const Box shaft{glm::min(a, b), glm::max(a, b)};
    for (const RoomLayout& rl : c.generated.layout.rooms) {
      const Room& r = *rl.room;
      const Box inside{{r.box.x.min, r.y, r.box.z.min}, {r.box.x.max, r.top(), r.box.z.max}};
      bool overlap = true;
      for (int i = 0; i < 3; ++i) overlap = overlap && shaft.min[i] < inside.max[i] - 1e-3f && inside.min[i] < shaft.max[i] - 1e-3f;
      if (overlap)
        c.add(slab, "gate-housing", "raised by " + number(g.travel) + " m the slab would show in room " + r.origin.id +
                                        "; the wall above opening " + gate.opening + " needs that much clear height");
    }
  }

  std::vector<GateCheck> gates_;
};

}  // namespace

std::unique_ptr<Rule> makeGateRule(const RecipeNode& table) { return std::make_unique<GateRule>(table); }

}  // namespace levelgen
