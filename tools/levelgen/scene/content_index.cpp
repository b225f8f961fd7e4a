/*
 * Walks the content folder once, in the constructor, and answers the lookups from an in-memory map
 * without touching the disk again. Keys are normalized paths without extension, so files that
 * differ only in extension or case share one entry. Lookups normalize their argument the same way,
 * which lets callers spell paths in either case and with either slash.
 */
#include "tools/levelgen/scene/content_index.hpp"

#include <algorithm>
#include <cctype>
#include <set>

namespace levelgen {

namespace fs = std::filesystem;

// "Audio\SFX\" becomes "audio/sfx": trailing slashes go so that a folder has one key however it is
// written.
std::string ContentIndex::normalize(std::string_view path) {
  std::string out;
  for (char c : path) out.push_back(c == '\\' ? '/' : char(std::tolower(static_cast<unsigned char>(c))));
  while (!out.empty() && out.back() == '/') out.pop_back();
  return out;
}

ContentIndex::ContentIndex(fs::path root) : root_(std::move(root)) {
  std::error_code ec;
  if (!fs::is_directory(root_, ec)) return;
  for (auto it = fs::recursive_directory_iterator(root_, ec); !ec && it != fs::recursive_directory_iterator();
       it.increment(ec)) {
    if (!it->is_regular_file(ec)) continue;
    const std::string rel = fs::relative(it->path(), root_, ec).generic_string();
    const std::string ext = normalize(it->path().extension().string());
    // Lowering the case keeps the extension's length, so its size can cut the original spelling:
    // "Doors/Oak.PREFAB" gives "Doors/Oak" and ".prefab".
    File f{rel.substr(0, rel.size() - ext.size()), ext, it->path()};
    files_[normalize(f.path)].push_back(std::move(f));
  }
  // Directory iteration has no fixed order; sorting makes find() pick the same file on each run.
  for (auto& [key, list] : files_)
    std::sort(list.begin(), list.end(), [](const File& a, const File& b) { return a.file < b.file; });
}

bool ContentIndex::exists(std::string_view path) const { return files_.count(normalize(path)) > 0; }

std::optional<ContentIndex::File> ContentIndex::find(std::string_view path,
                                                     std::initializer_list<std::string_view> extensions) const {
  auto it = files_.find(normalize(path));
  if (it == files_.end()) return std::nullopt;
  for (const File& f : it->second)
    for (std::string_view e : extensions)
      if (f.extension == e) return f;
  return std::nullopt;
}

std::vector<std::string> ContentIndex::folder(std::string_view folder,
                                              std::initializer_list<std::string_view> extensions) const {
  // The closing slash keeps "audio" from matching "audiobooks/x", and sorted keys put the matches
  // side by side.
  const std::string prefix = normalize(folder) + "/";
  std::vector<std::string> out;
  for (auto it = files_.lower_bound(prefix); it != files_.end() && it->first.starts_with(prefix); ++it) {
    if (it->first.find('/', prefix.size()) != std::string::npos) continue;
    for (const File& f : it->second) {
      bool wanted = extensions.size() == 0;
      for (std::string_view e : extensions) wanted = wanted || f.extension == e;
      if (!wanted) continue;
      out.push_back(f.path);
      // One match is enough: a path with two wanted extensions is listed once.
      break;
    }
  }
  return out;
}

std::vector<std::vector<std::string>> ContentIndex::caseCollisions() const {
  // Folders count too: "Audio/SFX/a" and "Audio/sfx/b" are two folders to a case-sensitive file system.
  std::map<std::string, std::set<std::string>> spellings;
  for (const auto& [key, list] : files_)
    for (const File& f : list) {
      spellings[key].insert(f.path);
      // Folder keys end in "/", so they cannot meet a file's key.
      for (size_t slash = f.path.find('/'); slash != std::string::npos; slash = f.path.find('/', slash + 1))
        spellings[normalize(f.path.substr(0, slash)) + "/"].insert(f.path.substr(0, slash) + "/");
    }
  std::vector<std::vector<std::string>> out;
  for (const auto& [key, names] : spellings)
    if (names.size() > 1) out.emplace_back(names.begin(), names.end());
  return out;
}

}  // namespace levelgen
