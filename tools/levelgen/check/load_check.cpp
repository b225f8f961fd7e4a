/*
 * Builds a generated scene with the engine's own scene loader and turns what the loader reports
 * into findings on description elements. The constructor starts one headless engine with the
 * modules installed, and its world is shared by later calls of check. A check first maps object
 * names to ids, then builds the scene while a log sink gathers warnings. A load error and the
 * gathered warnings go through the same helpers, which pick the element, the rule and the text.
 */
#include "tools/levelgen/check/load_check.hpp"

#include <map>

#include "app/modules.hpp"
#include "engine/app/engine.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/world.hpp"
#include "engine/log/log.hpp"
#include "engine/scene/load_error.hpp"
#include "engine/scene/scene_loader.hpp"

namespace levelgen {

namespace {

// Object names of the generated scene that stand for description ids.
void collectNames(const SceneJson& o, std::map<std::string, std::string>& ids) {
  if (o.is_object()) {
    // Keyed by name where there is one, because idIn looks up the parts of an object path; an
    // element without a name is keyed by its id. A name used twice keeps the id met last.
    if (o.contains("id") && o.contains("name")) ids[o["name"].get<std::string>()] = o["id"].get<std::string>();
    else if (o.contains("id")) ids[o["id"].get<std::string>()] = o["id"].get<std::string>();
    if (o.contains("children"))
      for (const SceneJson& c : o["children"]) collectNames(c, ids);
  } else if (o.is_array()) {
    for (const SceneJson& c : o) collectNames(c, ids);
  }
}

// The deepest object of "object 'A/B/C'" in a loader message that is a description element.
std::string idIn(const std::string& message, const std::map<std::string, std::string>& ids) {
  const std::string key = "object '";
  const auto start = message.find(key);
  if (start == std::string::npos) return "scene";
  const auto end = message.find('\'', start + key.size());
  const std::string path = message.substr(start + key.size(), end - start - key.size());
  std::string best = path;
  size_t from = 0;
  // Walks from the root down and lets later matches overwrite earlier ones: for
  // 'Hall/door_3/Handle' with only door_3 known, the result is the id of door_3. With no match the
  // whole path stays.
  while (from <= path.size()) {
    const auto slash = path.find('/', from);
    const std::string part = path.substr(from, slash == std::string::npos ? std::string::npos : slash - from);
    if (auto it = ids.find(part); it != ids.end()) best = it->second;
    if (slash == std::string::npos) break;
    from = slash + 1;
  }
  return best;
}

// The message without the file name the loader puts first (the finding names the description instead).
std::string problemOf(const std::string& message, const std::string& file) {
  return message.starts_with(file + ": ") ? message.substr(file.size() + 2) : message;
}

}  // namespace

const char* loadRuleOf(const std::string& m) {
  // The first phrase that matches decides, so the order of these tests matters.
  if (m.find("dangling reference") != std::string::npos) return "ref-missing";
  if (m.find("' has no ") != std::string::npos) return "ref-type";
  if (m.find("unknown component type") != std::string::npos) return "unknown-type";
  if (m.find("unknown field") != std::string::npos) return "unknown-field";
  if (m.find("missing asset") != std::string::npos || m.find("no template at") != std::string::npos)
    return "missing-key";
  return "load";
}

LoadCheck::LoadCheck(const std::filesystem::path& content) {
  ink::EngineConfig config;
  config.contentRoot = content;
  config.headless = true;
  // Modules introduce themselves on the console; a checker's output is its findings.
  const bool console = ink::log::consoleEnabled();
  ink::log::setConsoleEnabled(false);
  engine_ = std::make_unique<ink::Engine>(config);
  inktide::installModules(*engine_);
  ink::log::setConsoleEnabled(console);
}

// Defined here because the header only forward-declares ink::Engine, and unique_ptr needs the
// complete type to delete it.
LoadCheck::~LoadCheck() = default;

void LoadCheck::check(const Level& level, const GeneratedLevel& generated, Findings& findings) {
  std::map<std::string, std::string> ids;
  collectNames(generated.scene["objects"], ids);
  const std::string file = scenePath(level);
  auto add = [&](const std::string& message) {
    findings.add(idIn(message, ids), loadRuleOf(message), problemOf(message, file));
  };
  std::vector<std::string> warnings;
  const int sink = ink::log::addSink([&](const ink::LogEntry& e) {
    if (e.level != ink::LogLevel::Info) warnings.push_back(e.text);
  });
  // The loader's own lines would repeat the findings.
  const bool console = ink::log::consoleEnabled();
  ink::log::setConsoleEnabled(false);
  try {
    ink::SceneLoader loader(engine_->world(), nullptr, file);
    const auto roots = loader.buildScene(nlohmann::json::parse(generated.scene.dump()));
    // The world outlives this call, so the built objects are removed before another scene is
    // loaded into it.
    for (ink::GameObject* root : roots) engine_->world().destroyNow(*root);
  } catch (const ink::LoadError& e) {
    add(e.what());
  }
  ink::log::setConsoleEnabled(console);
  ink::log::removeSink(sink);
  for (const std::string& w : warnings) add(w);
}

}  // namespace levelgen
