// spaces.json: tweens that take one node's local pose as another's world pose only look right when the parent
// frame is the world's ("mixed-space"); moves to another node's local pose only when both share a parent
// ("shared-parent").
//   { "rootFrame": [ { "component": "...", "fields": ["m_Cutout", ...], "frame": "pose" | "rotation", "why": "..." } ],
//     "sharedParent": [ { "component": "...", "pairs": [["m_GateSwitch", "m_GateSwitchEndPos"]], "why": "..." } ] }
#include <cmath>

#include "tools/levelgen/check/rule.hpp"

namespace levelgen {

namespace {

// One "rootFrame" entry. The constructor fills it by position, so the member order here matters:
// component and why are both strings, and swapping them would still compile.
struct RootFrame {
  std::string component, why;
  std::vector<std::string> fields;
  bool rotationOnly = false;
};

struct SharedParent {
  std::string component, why;
  std::vector<std::pair<std::string, std::string>> pairs;
};

// Takes the parent of the node in question, since a local pose is measured in the parent's frame.
// No parent means the scene root. With rotationOnly the parent may be moved or scaled, as only its
// world rotation is looked at.
bool worldFrame(const TreeNode* parent, bool rotationOnly) {
  if (!parent) return true;
  if (!rotationOnly) return parent->hasIdentityWorldFrame();
  const glm::quat q = parent->worldRotation();
  // w is the cosine of half the angle, and q and -q are the same turn, hence the inner fabs. A 1
  // degree turn gives w 0.99996 and passes; 2 degrees give 0.99985 and fail.
  return std::fabs(std::fabs(q.w) - 1.0f) < 1e-4f;
}

// Holds two separate lists from one table and reports each under its own finding name. Both are
// copied out when the rule is built, so a check reads only these members and the scene tree.
class SpaceRule : public Rule {
 public:
  explicit SpaceRule(const RecipeNode& table) {
    table.onlyKeys({"rootFrame", "sharedParent", "comment"});
    RecipeNode roots = table.at("rootFrame");
    for (size_t i = 0; i < roots.size(); ++i) {
      RecipeNode n = roots.at(i);
      n.onlyKeys({"component", "fields", "frame", "why", "comment"});
      roots_.push_back({n.text("component"), n.text("why", ""), readStrings(n, "fields"),
                        n.choice("frame", {"pose", "rotation"}, "pose") == "rotation"});
    }
    RecipeNode shared = table.at("sharedParent");
    for (size_t i = 0; i < shared.size(); ++i) {
      RecipeNode n = shared.at(i);
      n.onlyKeys({"component", "pairs", "why", "comment"});
      SharedParent s{n.text("component"), n.text("why", ""), {}};
      RecipeNode pairs = n.at("pairs");
      for (size_t k = 0; k < pairs.size(); ++k) {
        // The size is tested before entries 0 and 1 are read. The size_t casts below keep a
        // literal 0 an index, as it could also be taken for a null string pointer.
        if (pairs.at(k).size() != 2) pairs.at(k).fail("expected [moved field, target field]");
        s.pairs.emplace_back(pairs.at(k).at(size_t(0)).text(), pairs.at(k).at(size_t(1)).text());
      }
      shared_.push_back(std::move(s));
    }
  }

  void check(const RuleContext& c) const override {
    // The named node may have any pose of its own; only the frame it hangs in is tested.
    for (const RootFrame& r : roots_)
      for (const auto& [owner, comp] : c.tree.withComponent(r.component))
        for (const std::string& f : r.fields)
          for (TreeNode* t : c.tree.targets(*comp, f))
            if (!worldFrame(t->parent, r.rotationOnly))
              c.add(*t, "mixed-space",
                    t->path() + " (" + r.component + "." + f + ") must hang in an unmoved, unrotated frame" +
                        (r.rotationOnly ? std::string(" (unrotated)") : std::string(" (the scene root or a node at the origin)")) +
                        (r.why.empty() ? std::string() : ": " + r.why));
    for (const SharedParent& s : shared_)
      for (const auto& [owner, comp] : c.tree.withComponent(s.component))
        for (const auto& [moved, target] : s.pairs) {
          // Compared only when each side names exactly one node. An unset or unresolved field
          // gives an empty list, and with several nodes there is no telling which belongs to
          // which.
          const auto a = c.tree.targets(*comp, moved), b = c.tree.targets(*comp, target);
          // Parents are compared by identity: two scene roots both have none and pass, while two
          // different parents with equal poses are still reported.
          if (a.size() == 1 && b.size() == 1 && a[0]->parent != b[0]->parent)
            c.add(*a[0], "shared-parent",
                  s.component + "." + moved + " (" + a[0]->path() + ") and ." + target + " (" + b[0]->path() +
                      ") must share a parent" + (s.why.empty() ? std::string() : ": " + s.why));
        }
  }

  void fields(std::vector<std::pair<std::string, std::string>>& out) const override {
    for (const RootFrame& r : roots_)
      for (const std::string& f : r.fields) out.emplace_back(r.component, headField(f));
    for (const SharedParent& s : shared_)
      for (const auto& [a, b] : s.pairs) {
        out.emplace_back(s.component, headField(a));
        out.emplace_back(s.component, headField(b));
      }
  }

 private:
  std::vector<RootFrame> roots_;
  std::vector<SharedParent> shared_;
};

}  // namespace

std::unique_ptr<Rule> makeSpaceRule(const RecipeNode& table) { return std::make_unique<SpaceRule>(table); }

}  // namespace levelgen
