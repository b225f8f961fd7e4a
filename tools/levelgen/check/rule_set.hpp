#pragma once
// Every rule table of a rules folder, read once and run over each level.
#include <filesystem>
#include <memory>
#include <vector>

#include "tools/levelgen/check/rule.hpp"

namespace levelgen {

class RuleSet {
 public:
  // Reads the tables; a missing or malformed table throws RecipeError naming it.
  explicit RuleSet(const std::filesystem::path& folder);
  void check(const RuleContext& context) const;
  // Every (component type, field) the tables name.
  std::vector<std::pair<std::string, std::string>> fields() const;

 private:
  FieldDefaults defaults_;
  std::vector<std::unique_ptr<Rule>> rules_;
};

}  // namespace levelgen
