/*
 * Gives the fuzz targets a private folder on disk, engines built over it and a check that aborts.
 * The workspace is created by the first call to get, which also redirects the user's folders
 * before an engine is made here. Targets empty a subfolder, write their input and load it, while
 * the copied game content is shared between inputs.
 */
#include "fuzz/targets/workspace.hpp"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <stdexcept>

#include "app/modules.hpp"
#include "engine/app/engine.hpp"
#include "engine/log/log.hpp"
#include "game/flow/game_manager.hpp"

namespace ink::fuzz {

namespace fs = std::filesystem;

Workspace& Workspace::get() {
  static Workspace workspace;
  return workspace;
}

Workspace::Workspace() {
  std::string pattern = (fs::temp_directory_path() / "inktide-fuzz-XXXXXX").string();
  // Replaces the six X characters in place, so pattern holds the real folder name afterwards.
  if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a scratch folder for fuzzing");
  root_ = pattern;
  // Preferences, logs and queues of the game under test land here, never in the user's folders.
  for (const char* variable : {"XDG_CONFIG_HOME", "XDG_STATE_HOME", "XDG_DATA_HOME"})
    setenv(variable, (root_ / variable).c_str(), 1);
  // Millions of inputs make millions of error lines; the log's sinks still see them.
  log::setConsoleEnabled(false);
}

Workspace::~Workspace() {
  // Takes the error code overload because a destructor must not throw.
  std::error_code ignored;
  fs::remove_all(root_, ignored);
}

fs::path Workspace::freshFolder(std::string_view name) {
  const fs::path dir = root_ / name;
  std::error_code ignored;
  fs::remove_all(dir, ignored);
  // Throws if the folder cannot be made, whereas a failed removal above is passed over.
  fs::create_directories(dir);
  return dir;
}

const fs::path& Workspace::gameContent() {
  if (gameContent_.empty()) {
    const char* env = std::getenv("INKTIDE_CONTENT_DIR");
    // An INKTIDE_CONTENT_DIR that is set but empty counts as unset and falls back to the source
    // tree.
    const fs::path shipped = env && *env ? fs::path(env) : fs::path(INKTIDE_SOURCE_DIR) / "content";
    gameContent_ = root_ / "game";
    fs::copy(shipped, gameContent_, fs::copy_options::recursive);
  }
  return gameContent_;
}

fs::path Workspace::write(const fs::path& folder, std::string_view relative, Input input) {
  return write(folder, relative, std::string_view(reinterpret_cast<const char*>(input.data()), input.size()));
}

fs::path Workspace::write(const fs::path& folder, std::string_view relative, std::string_view text) {
  const fs::path file = folder / relative;
  fs::create_directories(file.parent_path());
  // Binary mode keeps the input's bytes unchanged, and truncation drops a longer earlier file.
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out.write(text.data(), static_cast<std::streamsize>(text.size()));
  if (!out) throw std::runtime_error("cannot write the fuzzing input " + file.string());
  return file;
}

std::unique_ptr<Engine> makeGameEngine(const fs::path& content) {
  EngineConfig config;
  config.contentRoot = content;
  config.prefsFile = Workspace::get().root() / "prefs.json";
  // The fixed seed gives every engine the same random start, so an input can be replayed.
  config.seeded = true;
  config.seed = 1;
  auto engine = std::make_unique<Engine>(config);
  inktide::installModules(*engine);
  return engine;
}

void forgetGameState() { GameManager::ResetInstanceForTests(); }

void require(bool holds, const char* what) {
  if (holds) return;
  std::fprintf(stderr, "fuzz target: %s\n", what);
  // Aborting skips static destructors, so the scratch folder stays on disk after a failed check.
  std::abort();
}

}  // namespace ink::fuzz
