#pragma once
// Integer, float and text values by key, kept in a JSON file in the config folder. Each value keeps its kind: asking for
// a key of another kind gives the caller's default. Changes reach the disk on save().
#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <variant>

namespace ink {

class PreferenceStore {
 public:
  enum class Persistence { WriteBack, InMemory };
  // Reads the file if present. A corrupt or unreadable file is logged, kept aside under a new name, and the store
  // starts empty. In memory, the store reads the file but never touches it: changes last for the run, a corrupt
  // file is only reported, and save() keeps the changes and writes nothing.
  explicit PreferenceStore(std::filesystem::path file, Persistence persistence = Persistence::WriteBack);

  int getInt(std::string_view key, int defaultValue = 0) const;
  float getFloat(std::string_view key, float defaultValue = 0.0f) const;
  std::string getString(std::string_view key, std::string_view defaultValue = "") const;
  void setInt(std::string_view key, int value);
  void setFloat(std::string_view key, float value);  // NaN and infinity are refused with a warning
  void setString(std::string_view key, std::string_view value);
  bool hasKey(std::string_view key) const;
  void deleteKey(std::string_view key);
  void deleteAll();
  // Writes the file atomically; false (logged) when it cannot.
  bool save();
  // Whether a change was made since the last save (the engine saves such changes at the end of the frame).
  bool hasUnsavedChanges() const { return unsaved_; }
  const std::filesystem::path& file() const { return file_; }
  bool inMemory() const { return persistence_ == Persistence::InMemory; }

 private:
  using Value = std::variant<int, float, std::string>;
  void load();
  std::filesystem::path file_;
  Persistence persistence_;
  std::map<std::string, Value, std::less<>> values_;
  bool unsaved_ = false;
};

}  // namespace ink
