#pragma once
// Reads the fields of one JSON object of a beats file, remembering which it took, so that whatever is left over is
// an unknown field. Every problem is one BeatFileError naming the file, the beat and the field.
#include <map>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/autoplay/beat.hpp"

namespace autoplay {

class BeatFileError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// What names in a beats file may refer to.
struct BeatNames {
  std::string file;
  std::string scene;
  std::set<std::string> ids;                   // object ids the scene file declares
  std::map<std::string, glm::vec3> waypoints;  // the file's own named points
};

// Where in the file a reader is: "<file>: beat <i> (<name>)" or just "<file>".
struct BeatPlace {
  const BeatNames* names = nullptr;
  int beat = 0;  // 1-based; 0 outside the beats list
  std::string beatName;
  std::string where() const;
};

class BeatFields {
 public:
  // `prefix` is the field path of `object` itself ("" at a beat's top, "goto" inside its action).
  BeatFields(const nlohmann::json& object, BeatPlace place, std::string prefix);

  [[noreturn]] void fail(std::string_view field, std::string_view problem) const;
  std::string path(std::string_view field) const;

  bool has(std::string_view key) const { return object_.contains(key); }
  const nlohmann::json* find(std::string_view key);
  const nlohmann::json& require(std::string_view key);

  std::string text(std::string_view key);  // required, not empty
  std::string text(std::string_view key, std::string fallback);
  double number(std::string_view key, double min, double fallback);  // optional, > min
  double positive(std::string_view key);                             // required, > 0
  bool flag(std::string_view key, bool fallback);
  Target target(std::string_view key);
  std::vector<Target> targets(std::string_view key, bool required);
  Condition condition(std::string_view key);
  // This object itself as a condition: exactly one condition key and nothing else.
  Condition asCondition();
  std::optional<Condition> optionalCondition(std::string_view key);
  // An object field, read by a nested reader.
  BeatFields object(std::string_view key);

  // Fails on the first field nobody took.
  void rejectUnknown() const;
  const BeatPlace& place() const { return place_; }

 private:
  Target readTarget(const nlohmann::json& value, const std::string& field) const;
  void checkObjectId(const std::string& id, const std::string& field) const;

  const nlohmann::json& object_;
  BeatPlace place_;
  std::string prefix_;
  std::set<std::string, std::less<>> taken_;
};

}  // namespace autoplay
