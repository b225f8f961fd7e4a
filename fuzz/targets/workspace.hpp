#pragma once
// The scratch folder of a fuzzing process: inputs become files there, the user's folders point into it, and engines
// are built over content folders inside it. Made on first use, removed when the process ends.
#include <filesystem>
#include <memory>
#include <string_view>

#include "fuzz/targets/fuzz_target.hpp"

namespace ink {
class Engine;
}

namespace ink::fuzz {

class Workspace {
 public:
  static Workspace& get();
  ~Workspace();
  Workspace(const Workspace&) = delete;
  Workspace& operator=(const Workspace&) = delete;

  const std::filesystem::path& root() const { return root_; }
  // An empty folder `name` below the root (what the last input left there is gone).
  std::filesystem::path freshFolder(std::string_view name);
  // A content folder holding a copy of the shipped content, copied once; files written into it stay until replaced.
  const std::filesystem::path& gameContent();
  // Writes `input` to `relative` below `folder`, creating folders; returns the file's path.
  static std::filesystem::path write(const std::filesystem::path& folder, std::string_view relative, Input input);
  static std::filesystem::path write(const std::filesystem::path& folder, std::string_view relative,
                                     std::string_view text);

 private:
  Workspace();
  std::filesystem::path root_;
  std::filesystem::path gameContent_;
};

// A headless, seeded engine over `content` with every module and component type the program installs.
std::unique_ptr<Engine> makeGameEngine(const std::filesystem::path& content);
// Ends what a game engine left behind in the process (the game's hub) after the engine is gone.
void forgetGameState();
// A property every input must keep; a broken one aborts, so the fuzzer keeps the input as a crash.
void require(bool holds, const char* what);

}  // namespace ink::fuzz
