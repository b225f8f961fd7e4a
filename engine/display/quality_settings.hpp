#pragma once
// The quality levels' names, in index order, and the level a run starts at, from
// ProjectSettings/QualitySettings.json: {"levels": ["Low", "High"], "default": 1}.
#include <filesystem>
#include <string>
#include <vector>

namespace ink {

struct QualitySettings {
  std::vector<std::string> levels;
  int defaultLevel = 0;
};

// A missing file gives no named levels (a warning); a bad one is logged as an error and gives none either.
QualitySettings loadQualitySettings(const std::filesystem::path& file);

}  // namespace ink
