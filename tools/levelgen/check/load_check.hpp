#pragma once
// The generated scene put through the engine's scene loader, in a headless engine with every module and game
// component type the program installs: the names, kinds and references the game will meet at load time.
#include <filesystem>
#include <memory>

#include "tools/levelgen/check/findings.hpp"
#include "tools/levelgen/scene/scene_builder.hpp"

namespace ink {
class Engine;
}

namespace levelgen {

class LoadCheck {
 public:
  explicit LoadCheck(const std::filesystem::path& content);
  ~LoadCheck();
  void check(const Level& level, const GeneratedLevel& generated, Findings& findings);

 private:
  std::unique_ptr<ink::Engine> engine_;
};

// The rule a loader message stands for ("ref-missing", "ref-type", "unknown-type", "unknown-field", "load").
const char* loadRuleOf(const std::string& message);

}  // namespace levelgen
