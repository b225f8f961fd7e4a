/*
 * Keeps typed values in a map and mirrors the map to a JSON file. The constructor calls load(),
 * which parses the file into values_ and falls back to an empty map when the content is unusable.
 * Getters read only the map; setters and deletions change it and raise unsaved_, and save() writes
 * the whole map out. The in-memory mode takes the same path but returns before the steps that
 * would move or write the file.
 */
#include "engine/io/preference_store.hpp"

#include <cfloat>
#include <climits>
#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/io/atomic_file.hpp"
#include "engine/io/json_text.hpp"
#include "engine/io/paths.hpp"
#include "engine/log/log.hpp"

namespace ink {

namespace fs = std::filesystem;
using nlohmann::json;

namespace {
// On disk every value names its kind, so 5, 5.0 and "5" stay apart: {"volume": {"float": 0.8}, "runs": {"int": 3}}.
constexpr const char* kIntKind = "int";
constexpr const char* kFloatKind = "float";
constexpr const char* kTextKind = "text";

// Converts only when the named kind and the JSON type agree and the number fits; otherwise `out`
// is left alone. The unsigned test comes first because the library counts unsigned numbers as
// integers too: 18446744073709551615 read as int64_t would become -1 and pass the range check.
template <typename Variant>
bool readValue(const std::string& kind, const json& v, Variant& out) {
  if (kind == kIntKind && v.is_number_unsigned()) {
    if (v.get<uint64_t>() > static_cast<uint64_t>(INT_MAX)) return false;
    out = static_cast<int>(v.get<uint64_t>());
  } else if (kind == kIntKind && v.is_number_integer()) {
    const int64_t i = v.get<int64_t>();
    if (i < INT_MIN || i > INT_MAX) return false;
    out = static_cast<int>(i);
  } else if (kind == kFloatKind && v.is_number()) {
    const double d = v.get<double>();
    // Written as a negation so that NaN would fail too; 1e39 is a valid double but too large for a
    // float.
    if (!(std::fabs(d) <= FLT_MAX)) return false;
    out = static_cast<float>(d);
  } else if (kind == kTextKind && v.is_string()) {
    out = v.get<std::string>();
  } else {
    return false;
  }
  return true;
}

// Fills `values` from the file's text; returns what is wrong with it, or an empty string.
template <typename Map>
std::string parsePreferences(const std::string& text, Map& values) {
  const json doc = parseJsonOrDiscarded(text);
  if (doc.is_discarded()) return "it is not valid JSON";
  if (!doc.is_object()) return "it does not hold a JSON object";
  for (const auto& [key, entry] : doc.items()) {
    typename Map::mapped_type value;
    // The size is checked before begin() is read, so an empty object is refused, not dereferenced.
    // One bad entry fails the whole file, with earlier entries already in `values`; load() clears
    // them.
    if (!entry.is_object() || entry.size() != 1 || !readValue(entry.begin().key(), entry.begin().value(), value)) {
      return "the entry \"" + key + "\" is not an int, float or text value";
    }
    values.emplace(key, std::move(value));
  }
  return {};
}

// Null means no such key or a value of another kind. The pointer reaches into the map, so it is
// good only until that entry is changed or erased.
template <typename T, typename Map>
const T* find(const Map& values, std::string_view key) {
  const auto it = values.find(key);
  return it == values.end() ? nullptr : std::get_if<T>(&it->second);
}
}  // namespace

PreferenceStore::PreferenceStore(fs::path file, Persistence persistence)
    : file_(std::move(file)), persistence_(persistence) {
  load();
}

void PreferenceStore::load() {
  std::error_code ec;
  // symlink_status looks at the link itself, so a link to a missing target counts as present and
  // is not taken for a first run.
  if (!fs::exists(fs::symlink_status(file_, ec))) return;  // first run
  const std::optional<std::string> text = readWholeFile(file_);
  const std::string problem = text ? parsePreferences(*text, values_) : "it cannot be read";
  if (problem.empty()) return;
  values_.clear();
  // Has to come before keepAside, which moves the file.
  if (inMemory()) {
    log::error("The preferences file " + file_.string() + " is not usable: " + problem +
               "; this run starts with default preferences and leaves the file as it is.");
    return;
  }
  const fs::path aside = keepAside(file_);
  log::error("The preferences file " + file_.string() + " is not usable: " + problem + ". " +
             (aside.empty() ? std::string("It could not be moved aside and will be replaced on the next save")
                            : "It was kept as " + aside.string()) +
             "; starting with default preferences.");
}

int PreferenceStore::getInt(std::string_view key, int defaultValue) const {
  const int* v = find<int>(values_, key);
  return v ? *v : defaultValue;
}

float PreferenceStore::getFloat(std::string_view key, float defaultValue) const {
  const float* v = find<float>(values_, key);
  return v ? *v : defaultValue;
}

std::string PreferenceStore::getString(std::string_view key, std::string_view defaultValue) const {
  const std::string* v = find<std::string>(values_, key);
  return v ? *v : std::string(defaultValue);
}

void PreferenceStore::setInt(std::string_view key, int value) {
  // Replaces a value of any kind: a key that held text becomes an int.
  values_.insert_or_assign(std::string(key), value);
  unsaved_ = true;
}

void PreferenceStore::setFloat(std::string_view key, float value) {
  // JSON has no NaN or infinity: the library would write null, readValue would refuse it, and the
  // next load would drop all preferences.
  if (!std::isfinite(value)) {
    log::warning("The preference " + std::string(key) + " was not changed: " + std::to_string(value) +
                 " cannot be saved.");
    return;
  }
  values_.insert_or_assign(std::string(key), value);
  unsaved_ = true;
}

void PreferenceStore::setString(std::string_view key, std::string_view value) {
  values_.insert_or_assign(std::string(key), std::string(value));
  unsaved_ = true;
}

bool PreferenceStore::hasKey(std::string_view key) const { return values_.find(key) != values_.end(); }

void PreferenceStore::deleteKey(std::string_view key) {
  if (const auto it = values_.find(key); it != values_.end()) {
    values_.erase(it);
    unsaved_ = true;
  }
}

void PreferenceStore::deleteAll() {
  // Clearing an empty store changes nothing, but an earlier unsaved change must stay flagged.
  unsaved_ = unsaved_ || !values_.empty();
  values_.clear();
}

bool PreferenceStore::save() {
  unsaved_ = false;  // a failed write is logged once per change, not retried every frame
  if (inMemory()) return true;
  json doc = json::object();
  for (const auto& [key, value] : values_) {
    std::visit(
        [&doc, &key](const auto& v) {
          using T = std::decay_t<decltype(v)>;
          const char* kind = std::is_same_v<T, int> ? kIntKind : std::is_same_v<T, float> ? kFloatKind : kTextKind;
          // A float widens to double exactly, so 0.8f is the same float again after a load.
          doc[key] = json{{kind, v}};
        },
        value);
  }
  // Text that is not valid UTF-8 is saved with replacement characters rather than failing the whole save.
  const std::string text = doc.dump(2, ' ', false, json::error_handler_t::replace) + "\n";
  if (file_.has_parent_path() && !paths::ensureDir(file_.parent_path())) {
    log::error("Could not save preferences: cannot create the folder " + file_.parent_path().string() + ".");
    return false;
  }
  std::string reason;
  if (!writeFileAtomically(file_, text, &reason)) {
    log::error("Could not save preferences: " + reason + ".");
    return false;
  }
  return true;
}

}  // namespace ink
