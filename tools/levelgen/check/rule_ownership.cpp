// controllers.json: controllers are disposed by the chapter code, and disposing destroys their object with
// everything under it, so no controller may hold level geometry (renderers, solid colliders) below it.
//   { "controllers": ["ChapterOneTheatreScareController", ...], "mayOwnGeometry": ["..."] }
#include <algorithm>

#include "tools/levelgen/check/rule.hpp"

namespace levelgen {

namespace {

// A renderer counts at once, a collider only when it is solid. One trigger collider does not
// settle the answer, so the loop goes on to the other components.
bool isGeometry(const TreeNode& n) {
  for (const TreeComponent& c : n.components) {
    if (c.type == "MeshRenderer" || c.type == "SkinnedMeshRenderer") return true;
    if (c.type.ends_with("Collider") && c.type != "CharacterController") {
      auto t = c.fields.find("m_IsTrigger");
      // A collider is passed over only if m_IsTrigger is the boolean true; an absent field or a
      // value of another kind counts as solid.
      if (t == c.fields.end() || !t->is_boolean() || !t->get<bool>()) return true;
    }
  }
  return false;
}

// Starts with the children, so the components of n itself are not looked at. It goes on below a
// hit too, and parents are listed before what hangs under them.
void findGeometry(const TreeNode& n, std::vector<std::string>& out) {
  for (const auto& c : n.children) {
    if (isGeometry(*c)) out.push_back(c->path());
    findGeometry(*c, out);
  }
}

class OwnershipRule : public Rule {
 public:
  explicit OwnershipRule(const RecipeNode& table) {
    table.onlyKeys({"controllers", "mayOwnGeometry", "comment"});
    controllers_ = readStrings(table, "controllers");
    exceptions_ = readStrings(table, "mayOwnGeometry");
  }

  void check(const RuleContext& c) const override {
    for (const std::string& type : controllers_) {
      // An exception frees the controller type as a whole, not a single node of it.
      if (std::find(exceptions_.begin(), exceptions_.end(), type) != exceptions_.end()) continue;
      for (const auto& [node, comp] : c.tree.withComponent(type)) {
        std::vector<std::string> owned;
        findGeometry(*node, owned);
        if (owned.empty()) continue;
        // One finding per controller node keeps the report short: with three paths found it names
        // the first and adds "and 2 more".
        std::string list = owned.front();
        if (owned.size() > 1) list += " and " + std::to_string(owned.size() - 1) + " more";
        c.add(*node, "controller-owns-geometry",
              type + " holds level geometry (" + list + "), which goes when the controller is disposed");
      }
    }
  }

 private:
  std::vector<std::string> controllers_, exceptions_;
};

}  // namespace

std::unique_ptr<Rule> makeOwnershipRule(const RecipeNode& table) { return std::make_unique<OwnershipRule>(table); }

}  // namespace levelgen
