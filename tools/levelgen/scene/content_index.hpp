#pragma once
// The files under the content folder by resource path (no extension, any case), as the engine finds them, so the
// generator can read templates and the validator can tell which keys exist without starting an engine.
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace levelgen {

class ContentIndex {
 public:
  struct File {
    std::string path;       // as spelled on disk, without extension
    std::string extension;  // lower case, with the dot
    std::filesystem::path file;
  };

  explicit ContentIndex(std::filesystem::path root);

  const std::filesystem::path& root() const { return root_; }
  bool exists(std::string_view path) const;
  // The file of `path` with one of `extensions` (".prefab"), if any.
  std::optional<File> find(std::string_view path, std::initializer_list<std::string_view> extensions) const;
  // Resource paths directly inside `folder` with one of `extensions` (all kinds when empty), in name order.
  std::vector<std::string> folder(std::string_view folder, std::initializer_list<std::string_view> extensions = {}) const;
  // Groups of paths that differ only by case ("Audio/SFX/x" and "audio/sfx/X"); each group in name order.
  std::vector<std::vector<std::string>> caseCollisions() const;

  static std::string normalize(std::string_view path);

 private:
  std::filesystem::path root_;
  std::map<std::string, std::vector<File>> files_;  // by normalized path
};

}  // namespace levelgen
