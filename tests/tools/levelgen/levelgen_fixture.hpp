#pragma once
// Level descriptions written inline, generated or checked in memory. A small level (two rooms joined by a doorway)
// is the base most cases add to; `content` is a scratch content folder for templates and clips a case needs.
#include <filesystem>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "tools/levelgen/check/validator.hpp"
#include "tools/levelgen/description/level_reader.hpp"
#include "tools/levelgen/scene/scene_builder.hpp"
#include "tests/support/temp_dir.hpp"

namespace levelgen::test {

// Two rooms, Hall (x 0..10) and Store (x 10.2..20), z 0..6, with a doorway at z 3, and a player in the hall.
inline nlohmann::json baseLevel() {
  return nlohmann::json::parse(R"({
    "scene": "Case",
    "rooms": [ { "id": "Hall", "box": { "x": [0, 10], "z": [0, 6] } },
               { "id": "Store", "box": { "x": [10.2, 20], "z": [0, 6] } } ],
    "openings": [ { "id": "Doorway", "rooms": ["Hall", "Store"], "at": 3, "width": 1.2, "height": 2.2 } ],
    "route": [ [1, 0, 3], [9, 0, 3], [12, 0, 3], [19, 0, 3] ]
  })");
}

inline Level parseLevel(const nlohmann::json& description) {
  return readLevel(ink::tools::RecipeDocument::parse(description.dump(), "case.level.json"));
}

class LevelgenTest : public ::testing::Test {
 protected:
  // Writes a file under the scratch content folder.
  void writeContent(const std::string& path, const std::string& text) {
    const auto file = content.path() / path;
    std::filesystem::create_directories(file.parent_path());
    ink::test::writeText(file, text);
  }
  GeneratedLevel generate(const nlohmann::json& description, Findings& findings) {
    const ContentIndex index(content.path());
    return generateLevel(parseLevel(description), index, findings);
  }
  // The rules alone (no loader, no comparison with files on disk): component types need not be registered.
  Findings rules(const nlohmann::json& description) {
    Validator v(content.path(), defaultRulesFolder(), {false, false});
    return v.check(parseLevel(description), ContentIndex(content.path()));
  }

  ink::test::TempDir content;
};

// "rule id" of every finding, for readable failures.
inline std::string summary(const Findings& f) {
  std::string out;
  for (const Finding& x : f.items()) out += x.rule + " " + x.id + ": " + x.problem + "\n";
  return out;
}

inline bool hasFinding(const Findings& f, const std::string& rule, const std::string& id) {
  for (const Finding& x : f.items())
    if (x.rule == rule && x.id == id) return true;
  return false;
}

}  // namespace levelgen::test
