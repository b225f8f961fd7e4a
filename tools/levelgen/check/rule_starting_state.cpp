// starting_state.json: components a controller's fields name must start in a given state, because the code
// activates them later ("armed-later"), needs them to fire again ("fires-again") and so on.
//   { "checks": [ { "rule": "armed-later", "why": "...", "component": "ChapterOneController",
//                   "fields": ["m_DpaploEventTrigger", "m_Triggers[]"], "target": "EventTrigger",
//                   "expect": { "m_IsActive": false } } ] }
#include "tools/levelgen/check/rule.hpp"

namespace levelgen {

namespace {

// One entry of the table. The component and fields lead from a controller to other nodes; target
// and expect say which component on those nodes must hold which values. The rule text doubles as
// the finding's name. Filled by position, so keep the member order in step with the constructor.
struct Check {
  std::string rule, why, component, target;
  std::vector<std::string> fields;
  nlohmann::json expect;
};

// Reads the entries once and applies them to each level. The defaults are kept by reference and
// must outlive the rule.
class StartingStateRule : public Rule {
 public:
  StartingStateRule(const RecipeNode& table, const FieldDefaults& defaults) : defaults_(defaults) {
    table.onlyKeys({"checks", "comment"});
    RecipeNode list = table.at("checks");
    for (size_t i = 0; i < list.size(); ++i) {
      RecipeNode n = list.at(i);
      n.onlyKeys({"rule", "why", "component", "fields", "target", "expect", "comment"});
      Check c{n.text("rule"), n.text("why", ""), n.text("component"), n.text("target"), readStrings(n, "fields"),
              n.at("expect").json()};
      // An entry with no fields, or with nothing expected, could never report anything, so both
      // are refused while the table is read.
      if (c.fields.empty()) n.fail("fields", "name at least one field");
      if (!c.expect.is_object() || c.expect.empty()) n.fail("expect", "expected {\"m_Field\": value, ...}");
      checks_.push_back(std::move(c));
    }
  }

  void check(const RuleContext& c) const override {
    // Goes through each holder of the component, each field and each node that field names, so a
    // node reached by two fields is checked for both.
    for (const Check& k : checks_)
      for (const auto& [owner, comp] : c.tree.withComponent(k.component))
        for (const std::string& field : k.fields)
          for (TreeNode* target : c.tree.targets(*comp, field)) checkTarget(c, k, *owner, field, *target);
  }

  void fields(std::vector<std::pair<std::string, std::string>>& out) const override {
    for (const Check& k : checks_) {
      for (const std::string& f : k.fields) out.emplace_back(k.component, headField(f));
      // The expected names are fields of the target type, not of the controller, so they are
      // listed under the target.
      for (const auto& [f, v] : k.expect.items()) out.emplace_back(k.target, f);
    }
  }

 private:
  void checkTarget(const RuleContext& c, const Check& k, const TreeNode& owner, const std::string& field,
                   const TreeNode& target) const {
    const TreeComponent* comp = target.component(k.target);
    if (!comp) return;  // the loader reports references to the wrong component
    for (const auto& [name, want] : k.expect.items()) {
      const nlohmann::json have = defaults_.value(*comp, name);
      // JSON equality is strict about kind: 1 equals 1.0, but 1 does not equal true. A null shows
      // as "unset" and matches only an expected null. The loop goes on after a mismatch, so each
      // wrong field gets its own finding.
      if (have == want) continue;
      c.add(target, k.rule,
            k.target + "." + name + " is " + (have.is_null() ? std::string("unset") : have.dump()) + ", must be " +
                want.dump() + " (" + owner.element + " " + k.component + "." + field +
                (k.why.empty() ? std::string() : ": " + k.why) + ")");
    }
  }

  const FieldDefaults& defaults_;
  std::vector<Check> checks_;
};

}  // namespace

std::unique_ptr<Rule> makeStartingStateRule(const RecipeNode& table, const FieldDefaults& defaults) {
  return std::make_unique<StartingStateRule>(table, defaults);
}

}  // namespace levelgen
