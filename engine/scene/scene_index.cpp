/*
 * Walks the content folder for scene files and matches them by file name without extension. Each
 * call scans the disk again, so nothing is cached between calls.
 */
#include "engine/scene/scene_index.hpp"

#include <algorithm>
#include <cctype>

namespace ink::SceneIndex {

namespace fs = std::filesystem;

namespace {
std::vector<fs::path> files(const fs::path& root) {
  std::vector<fs::path> out;
  std::error_code ec;
  if (!fs::is_directory(root, ec)) return out;
  // An error ends the walk without throwing, and the files found so far are still returned.
  for (auto it = fs::recursive_directory_iterator(root, ec); !ec && it != fs::recursive_directory_iterator();
       it.increment(ec))
    if (it->is_regular_file(ec) && it->path().extension() == ".scene") out.push_back(it->path());
  // Directory order is unspecified; sorting makes the choice between equal names repeatable.
  std::sort(out.begin(), out.end());
  return out;
}

bool equalsIgnoringCase(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           // tolower is undefined for negative char values, hence the casts.
           return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
         });
}
}  // namespace

std::string find(const fs::path& contentRoot, std::string_view name) {
  if (name.empty()) return {};
  const auto list = files(contentRoot);
  // A full exact pass comes first, so "door" beats an earlier "Door".
  for (const auto& f : list)
    if (f.stem() == name) return f.string();
  for (const auto& f : list)
    if (equalsIgnoringCase(f.stem().string(), name)) return f.string();
  return {};
}

std::vector<std::string> all(const fs::path& contentRoot) {
  std::vector<std::string> names;
  for (const auto& f : files(contentRoot)) names.push_back(f.stem().string());
  return names;
}

}  // namespace ink::SceneIndex
