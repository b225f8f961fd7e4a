/*
 * Turns a folder of JSON tables into a list of rules and runs that list over a level. The
 * constructor loads the tables first and then builds one rule from each, plus a route rule that
 * takes no table. Some rules are handed the shared field defaults by reference, so those must be
 * filled and stay in place for as long as the rules are used.
 */
#include "tools/levelgen/check/rule_set.hpp"

#include <algorithm>

namespace levelgen {

using ink::tools::RecipeDocument;

RuleSet::RuleSet(const std::filesystem::path& folder) {
  auto table = [&](const char* name) { return RecipeDocument::load(folder / name); };
  const RecipeDocument defaults = table("defaults.json");
  defaults_.read(defaults.root());
  const RecipeDocument starting = table("starting_state.json"), owners = table("controllers.json"),
                       spaces = table("spaces.json"), gates = table("gates.json"), chases = table("chases.json"),
                       sight = table("puddles.json"), visibility = table("visibility.json"),
                       targets = table("local_targets.json"), keys = table("keys.json");
  rules_.push_back(makeStartingStateRule(starting.root(), defaults_));
  rules_.push_back(makeOwnershipRule(owners.root()));
  rules_.push_back(makeSpaceRule(spaces.root()));
  rules_.push_back(makeGateRule(gates.root()));
  rules_.push_back(makeChaseRule(chases.root(), defaults_));
  rules_.push_back(makeSightRule(sight.root(), defaults_));
  rules_.push_back(makeVisibilityRule(visibility.root()));
  rules_.push_back(makeLocalTargetRule(targets.root()));
  rules_.push_back(makeKeyRule(keys.root()));
  rules_.push_back(makeRouteRule());
}

void RuleSet::check(const RuleContext& context) const {
  for (const auto& rule : rules_) rule->check(context);
}

std::vector<std::pair<std::string, std::string>> RuleSet::fields() const {
  std::vector<std::pair<std::string, std::string>> out;
  for (const auto& rule : rules_) rule->fields(out);
  // Sorting puts equal pairs side by side, which std::unique needs: a field named by two tables
  // comes out once.
  std::sort(out.begin(), out.end());
  out.erase(std::unique(out.begin(), out.end()), out.end());
  return out;
}

}  // namespace levelgen
