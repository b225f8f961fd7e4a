#pragma once
// `levelgen --check`: generates a level in memory and checks it, in this order:
//   - the description itself and its layout (the generator's findings);
//   - "stale": the committed scene and models match what the description makes;
//   - the scene through the engine's own loader, with every component type the game registers: unknown types and
//     fields, values of the wrong kind, references that name nothing or the wrong component ("load", "ref-type",
//     "ref-missing"), missing assets ("missing-key");
//   - the rule tables of tools/levelgen/rules/ over the scene with its templates expanded;
//   - the content folder: paths that differ only by case, keys the code loads, clip folder counts.
#include <filesystem>
#include <memory>

#include "tools/levelgen/check/findings.hpp"
#include "tools/levelgen/description/level.hpp"
#include "tools/levelgen/scene/content_index.hpp"

namespace levelgen {

class RuleSet;
class LoadCheck;

struct ValidatorOptions {
  bool stale = true;  // compare with the files on disk
  bool load = true;   // put the scene through the engine's loader (needs every component type it names)
};

class Validator {
 public:
  Validator(std::filesystem::path content, std::filesystem::path rules, ValidatorOptions options = {});
  ~Validator();
  Validator(const Validator&) = delete;
  Validator& operator=(const Validator&) = delete;

  // All that is wrong with one level (case collisions of the content folder come with the first level checked).
  Findings check(const Level& level, const ContentIndex& content);
  const RuleSet& rules() const { return *rules_; }

 private:
  std::filesystem::path content_;
  ValidatorOptions options_;
  std::unique_ptr<RuleSet> rules_;
  std::unique_ptr<LoadCheck> loader_;
  bool caseChecked_ = false;  // the content folder is the same for every level of a run
};

// tools/levelgen/rules in the source tree the program was built from.
std::filesystem::path defaultRulesFolder();

}  // namespace levelgen
