#pragma once
// A family of validator rules read from one table under tools/levelgen/rules/, and what it may look at.
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "tools/levelgen/check/findings.hpp"
#include "tools/levelgen/check/scene_tree.hpp"
#include "tools/levelgen/scene/scene_builder.hpp"
#include "tools/toolkit/recipe.hpp"

namespace levelgen {

struct RuleContext {
  const Level& level;
  const GeneratedLevel& generated;
  const SceneTree& tree;
  const ContentIndex& content;
  Templates& templates;
  Findings& findings;

  // The description element a node belongs to, else its path.
  std::string idOf(const TreeNode& node) const { return node.element.empty() ? node.path() : node.element; }
  void add(const TreeNode& node, const std::string& rule, const std::string& problem) const {
    findings.add(idOf(node), rule, problem);
  }
};

class Rule {
 public:
  virtual ~Rule() = default;
  virtual void check(const RuleContext& c) const = 0;
  // The (component type, field) pairs the table names, so a test can hold them against the registered types.
  virtual void fields(std::vector<std::pair<std::string, std::string>>& out) const { (void)out; }
};

using ink::tools::RecipeNode;

// Component defaults the rules need when neither scene nor template sets a field (defaults.json).
class FieldDefaults {
 public:
  void read(const RecipeNode& table);
  // The field's value on the component, else its default, else null.
  nlohmann::json value(const TreeComponent& component, const std::string& field) const;

 private:
  nlohmann::json defaults_ = nlohmann::json::object();
};

// Reading helpers shared by the tables.
std::vector<std::string> readStrings(const RecipeNode& node, std::string_view key);
// The top-level field of a field path ("m_GateButtons[].Button" -> "m_GateButtons").
std::string headField(const std::string& path);

// The rule families, each built from its table.
std::unique_ptr<Rule> makeStartingStateRule(const RecipeNode& table, const FieldDefaults& defaults);
std::unique_ptr<Rule> makeOwnershipRule(const RecipeNode& table);
std::unique_ptr<Rule> makeSpaceRule(const RecipeNode& table);
std::unique_ptr<Rule> makeGateRule(const RecipeNode& table);
std::unique_ptr<Rule> makeChaseRule(const RecipeNode& table, const FieldDefaults& defaults);
std::unique_ptr<Rule> makeSightRule(const RecipeNode& table, const FieldDefaults& defaults);
std::unique_ptr<Rule> makeVisibilityRule(const RecipeNode& table);
std::unique_ptr<Rule> makeLocalTargetRule(const RecipeNode& table);
std::unique_ptr<Rule> makeKeyRule(const RecipeNode& table);
std::unique_ptr<Rule> makeRouteRule();

}  // namespace levelgen
