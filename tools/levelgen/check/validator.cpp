/*
 * Generates a level in memory and gathers what is wrong with it from several checks. Findings from
 * the generator end the run early; otherwise the later checks add to the same list without
 * stopping each other. The rules and the loader are kept from level to level, while the expanded
 * tree is made anew for each.
 */
#include "tools/levelgen/check/validator.hpp"

#include "engine/io/atomic_file.hpp"
#include "engine/scene/project_settings.hpp"
#include "tools/levelgen/check/load_check.hpp"
#include "tools/levelgen/check/rule_set.hpp"
#include "tools/levelgen/check/scene_tree.hpp"

namespace levelgen {

namespace fs = std::filesystem;

namespace {

void checkStale(const GeneratedLevel& g, const fs::path& content, Findings& findings) {
  for (const OutputFile& f : g.files) {
    // Compared byte for byte, so a change in formatting alone counts as stale.
    const auto onDisk = ink::readWholeFile(content / f.path);
    if (!onDisk) findings.add(f.path, "stale", "is missing; run tools/generate_content.sh");
    else if (*onDisk != f.bytes) findings.add(f.path, "stale", "differs from what the description makes; run tools/generate_content.sh");
  }
}

void checkCase(const ContentIndex& content, Findings& findings) {
  for (const auto& group : content.caseCollisions()) {
    std::string names;
    for (const std::string& n : group) names += (names.empty() ? "" : ", ") + n;
    findings.addFor(content.root().string(), group.front(), "case-collision",
                    "paths differ only by case (" + names + "); lookups ignore case, file systems do not");
  }
}

}  // namespace

fs::path defaultRulesFolder() { return fs::path(INKTIDE_SOURCE_DIR) / "tools" / "levelgen" / "rules"; }

Validator::Validator(fs::path content, fs::path rules, ValidatorOptions options)
    : content_(std::move(content)), options_(options), rules_(std::make_unique<RuleSet>(rules)) {
  ink::applyProjectSettings(content_);
}

// Defined here because the header only declares RuleSet and LoadCheck, and unique_ptr needs the
// full types to delete them.
Validator::~Validator() = default;

Findings Validator::check(const Level& level, const ContentIndex& content) {
  Findings findings(level.file);
  const GeneratedLevel g = generateLevel(level, content, findings);
  // Returns before caseChecked_ is set, so case collisions come with the first level that gets
  // past this line.
  if (!findings.empty()) return findings;  // the rest would only repeat what is broken
  if (options_.stale) checkStale(g, content_, findings);
  if (options_.load) {
    // Built on first use, so a run with load switched off never creates it.
    if (!loader_) loader_ = std::make_unique<LoadCheck>(content_);
    loader_->check(level, g, findings);
  }
  // The tree keeps a reference to the templates, so they are declared first and destroyed last.
  Templates templates(content);
  const SceneTree tree(g.scene, templates);
  rules_->check(RuleContext{level, g, tree, content, templates, findings});
  if (!caseChecked_) {
    checkCase(content, findings);
    caseChecked_ = true;
  }
  return findings;
}

}  // namespace levelgen
