/*
 * Indexes the files under a root folder by normalised path and loads each one the first time a
 * lookup needs it. registerLoader and rescan just mark the index stale; the next lookup runs scan,
 * which fills entries_ and folders_ without reading file contents. Lookups then go through
 * ensureLoaded, which runs the loader for the extension and keeps the result in the entry. Files
 * that differ only in extension share one key, so callers pass a predicate to choose between them.
 */
#include "engine/resources/resources.hpp"

#include <algorithm>
#include <cctype>

#include "engine/log/log.hpp"

namespace ink {

namespace fs = std::filesystem;

Resources::Resources(fs::path root) : root_(std::move(root)) {}

std::string Resources::normalize(std::string_view path) {
  std::string out;
  normalize(path, out);
  return out;
}

// Turns "\Audio\SFX\" into "audio/sfx". Slashes are trimmed at the ends only; doubled ones inside
// stay. `path` must not point into `out`, which is cleared first.
void Resources::normalize(std::string_view path, std::string& out) {
  out.clear();
  out.reserve(path.size());
  for (char c : path) out.push_back(c == '\\' ? '/' : static_cast<char>(std::tolower(static_cast<unsigned char>(c))));
  while (!out.empty() && out.back() == '/') out.pop_back();
  while (!out.empty() && out.front() == '/') out.erase(out.begin());
}

void Resources::registerLoader(std::string extension, AssetLoader loader) {
  // Normalised the same way scan treats file extensions, so ".PNG" and ".png" name one loader.
  // Registering an extension again replaces its loader.
  loaders_[normalize(extension)] = std::move(loader);
  scanned_ = false;  // files of this kind now count
}

void Resources::rescan() { scanned_ = false; }

void Resources::scan() {
  // Set before the walk, so a missing root isn't searched again on each lookup.
  scanned_ = true;
  std::unordered_map<std::string, std::vector<Entry>> previous;
  previous.swap(entries_);
  folders_.clear();
  std::error_code ec;
  if (!fs::is_directory(root_, ec)) return;
  for (auto it = fs::recursive_directory_iterator(root_, ec); !ec && it != fs::recursive_directory_iterator();
       it.increment(ec)) {
    if (!it->is_regular_file(ec)) continue;
    const fs::path& file = it->path();
    std::string ext = normalize(file.extension().string());
    if (!loaders_.count(ext)) continue;
    std::string rel = fs::relative(file, root_, ec).generic_string();
    // Cuts the extension by length: "Props/Wall.PNG" loses four characters and becomes
    // "Props/Wall", with key "props/wall".
    rel.resize(rel.size() - ext.size());
    const std::string key = normalize(rel);
    auto& list = entries_[key];
    Entry entry{file, rel, ext};
    // Keep what was loaded before a rescan.
    if (auto old = previous.find(key); old != previous.end())
      for (auto& e : old->second)
        if (e.file == file) entry = e;  // copied: a moved-from entry has no file and would pass for one added by code
    list.push_back(std::move(entry));
    const auto slash = key.rfind('/');
    // Files directly in the root are listed under the empty folder name.
    folders_[slash == std::string::npos ? "" : key.substr(0, slash)].push_back(key);
  }
  for (auto& [folder, children] : folders_) {
    std::sort(children.begin(), children.end());
    // "Wall.png" and "Wall.mat" both list the key "wall". Left in twice, it would make loadFolder
    // return each of their assets twice.
    children.erase(std::unique(children.begin(), children.end()), children.end());
  }
  for (auto& [key, list] : previous)  // assets added by code survive a rescan
    for (auto& e : list)
      if (e.file.empty()) {
        entries_[key].push_back(std::move(e));
        const auto slash = key.rfind('/');
        folders_[slash == std::string::npos ? "" : key.substr(0, slash)].push_back(key);
      }
}

void Resources::ensureLoaded(Entry& entry) {
  if (entry.loaded) return;
  // Marked before the loader runs, so a failing file is tried and logged once, and a loader that
  // asks for its own path gets no asset instead of recursing.
  entry.loaded = true;
  try {
    entry.result = loaders_.at(entry.extension)(entry.file, entry.path);
    if (entry.result.asset) {
      entry.result.asset->setPath(entry.path);
      // A name set by the loader wins; otherwise the last part of the path is used, in its
      // spelling on disk.
      if (entry.result.asset->name().empty()) entry.result.asset->setName(fs::path(entry.path).filename().string());
    }
  } catch (const std::exception& e) {
    log::error("Cannot load '" + entry.path + "' from " + entry.file.string() + ": " + e.what());
    entry.result = {};
  }
}

// Loads the entries under a key in order until one is accepted. Failing that, it returns the first
// that loaded at all, so the caller can tell a wrong kind from nothing there. The pointer leads
// into entries_ and must not be kept across add or a scan.
Resources::Entry* Resources::findEntry(const std::string& key, const std::function<bool(const Asset&)>& accepts) {
  if (!scanned_) scan();
  auto it = entries_.find(key);
  if (it == entries_.end()) return nullptr;
  Entry* first = nullptr;
  for (auto& e : it->second) {
    ensureLoaded(e);
    if (!e.result.asset) continue;
    if (!first) first = &e;
    if (!accepts || accepts(*e.result.asset)) return &e;
  }
  return first;
}

std::shared_ptr<Asset> Resources::loadAny(std::string_view path, const std::function<bool(const Asset&)>& accepts) {
  // Splits at the first '#': "Levels/Foyer#Walls" looks for "Walls" in "Levels/Foyer".
  if (const auto hash = path.find('#'); hash != std::string_view::npos)
    return loadPart(path.substr(0, hash), path.substr(hash + 1), accepts);
  const std::string key = normalize(path);
  Entry* e = findEntry(key, accepts);
  if (!e) {
    if (!entries_.count(key)) log::error("Resource not found: '" + std::string(path) + "'");
    return nullptr;  // present but unreadable was reported when it failed to load
  }
  return e->result.asset;
}

std::shared_ptr<Asset> Resources::loadPart(std::string_view file, std::string_view part,
                                           const std::function<bool(const Asset&)>& accepts) {
  const std::string key = normalize(file), wanted = normalize(part);
  if (!scanned_) scan();
  auto it = entries_.find(key);
  if (it == entries_.end()) {
    log::error("Resource not found: '" + std::string(file) + "'");
    return nullptr;
  }
  std::shared_ptr<Asset> otherKind;
  for (auto& e : it->second) {
    ensureLoaded(e);
    // The main asset is matched by name along with the sub-assets, and comes first. It is null if
    // loading failed, which the loop skips.
    std::vector<std::shared_ptr<Asset>> all{e.result.asset};
    all.insert(all.end(), e.result.subAssets.begin(), e.result.subAssets.end());
    for (const auto& a : all) {
      if (!a || normalize(a->name()) != wanted) continue;
      if (!accepts || accepts(*a)) return a;
      // Remembers a part with the right name but the wrong kind, returned without an error if no
      // better match turns up.
      if (!otherKind) otherKind = a;
    }
  }
  if (!otherKind) log::error("Resource '" + std::string(file) + "' has no part named '" + std::string(part) + "'");
  return otherKind;
}

std::vector<std::shared_ptr<Asset>> Resources::loadFolder(std::string_view folder) {
  if (!scanned_) scan();
  std::vector<std::shared_ptr<Asset>> out;
  auto it = folders_.find(normalize(folder));
  if (it == folders_.end()) return out;
  // Covers direct children only, in key order. Entries without an asset are left out.
  for (const std::string& key : it->second)
    for (auto& e : entries_[key]) {
      ensureLoaded(e);
      if (e.result.asset) out.push_back(e.result.asset);
    }
  return out;
}

std::vector<std::shared_ptr<Asset>> Resources::loadSubAssets(std::string_view path) {
  // Without a predicate this picks the first entry that has a main asset. A missing path gives an
  // empty result and no log line.
  Entry* e = findEntry(normalize(path), {});
  if (!e) return {};
  return e->result.subAssets;
}

bool Resources::exists(std::string_view path) const {
  // The index is built lazily, so even this const query may have to fill it. Nothing is loaded, so
  // a file that later fails to load still counts as existing.
  if (!scanned_) const_cast<Resources*>(this)->scan();
  return entries_.count(normalize(path.substr(0, path.find('#')))) > 0;
}

std::vector<std::filesystem::path> Resources::filesOf(std::string_view path) {
  if (!scanned_) scan();
  std::vector<std::filesystem::path> files;
  if (auto it = entries_.find(normalize(path)); it != entries_.end())
    for (const Entry& e : it->second)
      if (!e.file.empty()) files.push_back(e.file);
  return files;
}

void Resources::add(std::string path, std::shared_ptr<Asset> asset) {
  if (!scanned_) scan();
  asset->setPath(path);
  if (asset->name().empty()) asset->setName(fs::path(path).filename().string());
  const std::string key = normalize(path);
  // The empty file path marks the asset as made by code, which scan and filesOf rely on. Being
  // marked loaded keeps ensureLoaded from looking for a loader.
  Entry entry{{}, path, {}, true, {std::move(asset), {}}};
  // Goes in front, so lookups meet it before files at the same path.
  entries_[key].insert(entries_[key].begin(), std::move(entry));
  const auto slash = key.rfind('/');
  auto& children = folders_[slash == std::string::npos ? "" : key.substr(0, slash)];
  // Adding twice under one path must not list the key twice, and sorting again keeps loadFolder's
  // order.
  if (std::find(children.begin(), children.end(), key) == children.end()) {
    children.push_back(key);
    std::sort(children.begin(), children.end());
  }
}

}  // namespace ink
