#pragma once
// The resource store: assets by path from the content root, without extension, matched case-insensitively.
// Loader kinds are registered by file extension, so each module plugs in its own (audio, textures, fonts...).
// "File#Part" names one asset of a file by its name: a model's mesh or clip ("Levels/ChapterOne/Foyer#Walls"), a
// sheet's sprite; the part's name is matched case-insensitively too.
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/resources/asset.hpp"

namespace ink {

// Reads one file into an asset, or throws std::exception with a message (reported once, then treated as missing).
// A loader may return sub-assets too (the sprites of a sheet) through `subAssets`.
struct LoadedAsset {
  std::shared_ptr<Asset> asset;
  std::vector<std::shared_ptr<Asset>> subAssets;
};
using AssetLoader = std::function<LoadedAsset(const std::filesystem::path& file, const std::string& resourcePath)>;

class Resources {
 public:
  explicit Resources(std::filesystem::path root);

  const std::filesystem::path& root() const { return root_; }
  // Registers a loader for a file extension (".ogg"); the extension is stripped from resource paths.
  void registerLoader(std::string extension, AssetLoader loader);

  // The asset at `path` if it is a T. Missing: logs an error and returns null. Present but of another kind: null
  // (use loadAny to tell the two apart).
  template <class T>
  std::shared_ptr<T> load(std::string_view path) {
    return std::dynamic_pointer_cast<T>(loadAny(path, [](const Asset& a) { return dynamic_cast<const T*>(&a) != nullptr; }));
  }
  // The first asset at `path` (preferring one that `accepts`), or null when nothing is there (logged).
  std::shared_ptr<Asset> loadAny(std::string_view path, const std::function<bool(const Asset&)>& accepts = {});
  // Every T directly in the folder, sorted by name.
  template <class T>
  std::vector<std::shared_ptr<T>> loadAll(std::string_view folder) {
    std::vector<std::shared_ptr<T>> out;
    for (auto& a : loadFolder(folder))
      if (auto t = std::dynamic_pointer_cast<T>(a)) out.push_back(std::move(t));
    return out;
  }
  std::vector<std::shared_ptr<Asset>> loadFolder(std::string_view folder);
  // The sub-assets of the file at `path` (the sprites of a sprite sheet), in file order; empty when missing.
  std::vector<std::shared_ptr<Asset>> loadSubAssets(std::string_view path);
  // Whether a file is at `path` (for "File#Part", whether the file is; the part is known only once it loads).
  bool exists(std::string_view path) const;
  // The files behind `path` (one per kind, "Wall.png" and "Wall.mat"), for backends that decode files themselves;
  // empty when there are none or the asset was made by code.
  std::vector<std::filesystem::path> filesOf(std::string_view path);

  // Adds an asset made by code under a path, as if loaded from a file.
  void add(std::string path, std::shared_ptr<Asset> asset);
  // Rescans the content folder (after tools wrote new files).
  void rescan();

  // Lower-cases and trims a resource path the way lookups compare it.
  static std::string normalize(std::string_view path);
  // The same into `out`, reusing its storage (no allocation once it is large enough).
  static void normalize(std::string_view path, std::string& out);

 private:
  struct Entry {
    std::filesystem::path file;
    std::string path;     // as spelled on disk, without extension
    std::string extension;
    bool loaded = false;
    LoadedAsset result;
  };
  Entry* findEntry(const std::string& key, const std::function<bool(const Asset&)>& accepts);
  std::shared_ptr<Asset> loadPart(std::string_view file, std::string_view part,
                                  const std::function<bool(const Asset&)>& accepts);
  void ensureLoaded(Entry& entry);
  void scan();

  std::filesystem::path root_;
  std::unordered_map<std::string, AssetLoader> loaders_;
  std::unordered_map<std::string, std::vector<Entry>> entries_;           // by normalized path
  std::map<std::string, std::vector<std::string>> folders_;               // normalized folder -> normalized children
  bool scanned_ = false;
};

}  // namespace ink
