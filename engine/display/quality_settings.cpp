/*
 * Reads the quality level names and the starting level, and returns either a fully checked result
 * or an empty default one.
 */
#include "engine/display/quality_settings.hpp"

#include <stdexcept>

#include <nlohmann/json.hpp>

#include "engine/io/json_text.hpp"
#include "engine/log/log.hpp"

namespace ink {

QualitySettings loadQualitySettings(const std::filesystem::path& file) {
  std::error_code ec;
  if (!std::filesystem::exists(file, ec)) {
    log::warning(file.string() + ": no quality settings; no quality levels are named");
    return {};
  }
  try {
    const nlohmann::json doc = readJson(file);
    QualitySettings out;
    out.levels = doc.at("levels").get<std::vector<std::string>>();
    // Without a default the last level is chosen, so three names give 2. An empty list gives -1
    // here, and the next check throws before that can be returned.
    out.defaultLevel = doc.contains("default") ? intOf(doc["default"], "\"default\"") : static_cast<int>(out.levels.size()) - 1;
    if (out.levels.empty()) throw std::runtime_error("\"levels\" is empty");
    if (out.defaultLevel < 0 || out.defaultLevel >= static_cast<int>(out.levels.size()))
      throw std::runtime_error("\"default\" is not the index of a level");
    return out;
  } catch (const std::exception& e) {
    log::error(file.string() + ": " + e.what());
    return {};
  }
}

}  // namespace ink
