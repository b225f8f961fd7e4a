/*
 * Checks and converts the values of one JSON object, throwing a BeatFileError at the first
 * problem. The getters reach their value through find, which notes the key as taken; rejectUnknown
 * compares the object's keys with those notes, so it has to run after the last getter. A nested
 * object gets a reader of its own, with separate notes and a longer field path. Target names are
 * resolved against the BeatNames that the place points to, which must be filled before targets are
 * read.
 */
#include "game/autoplay/beat_fields.hpp"

#include <cmath>

#include "engine/scene/field_codecs.hpp"
#include "game/achievements/achievement_name.hpp"

namespace autoplay {

using nlohmann::json;

namespace {
const char* const kEvents[] = {"control", "death", "paused", "unpaused"};

// The condition kinds by their key; the door and gone kinds name an object, the others carry text or seconds.
struct ConditionKey {
  const char* key;
  Condition::Kind kind;
};
// asCondition walks this table in order. A new kind needs a row here, and a case in its switch too
// unless its value is plain text.
const ConditionKey kConditionKeys[] = {
    {"objective", Condition::Kind::Objective}, {"subtitle", Condition::Kind::Subtitle},
    {"text", Condition::Kind::Text},           {"event", Condition::Kind::Event},
    {"achievement", Condition::Kind::Achievement}, {"doorOpen", Condition::Kind::DoorOpen},
    {"doorClosed", Condition::Kind::DoorClosed}, {"gone", Condition::Kind::Gone},
    {"scene", Condition::Kind::Scene},         {"seconds", Condition::Kind::Seconds},
};

bool knownAchievement(const std::string& name) {
  for (const auto& [n, value] : ink::EnumNames<AchievementName>::values)
    if (name == n) return true;
  return false;
}
}  // namespace

// Gives, for example, "a.json: beat 3 (open door)"; a beat without a name ends at the number, and
// beat 0 leaves just the file.
std::string BeatPlace::where() const {
  std::string out = names ? names->file : std::string("beats");
  if (beat > 0) out += ": beat " + std::to_string(beat) + (beatName.empty() ? "" : " (" + beatName + ")");
  return out;
}

// Keeps a reference to the JSON object, not a copy, so the document has to outlive the reader. The
// place and prefix are set before the body runs, so fail can already use them.
BeatFields::BeatFields(const json& object, BeatPlace place, std::string prefix)
    : object_(object), place_(std::move(place)), prefix_(std::move(prefix)) {
  if (!object_.is_object()) fail("", "must be a JSON object");
}

// With prefix "goto", field "target" gives "goto.target", and an empty field gives "goto", the
// object itself.
std::string BeatFields::path(std::string_view field) const {
  if (prefix_.empty()) return std::string(field);
  if (field.empty()) return prefix_;
  return prefix_ + "." + std::string(field);
}

void BeatFields::fail(std::string_view field, std::string_view problem) const {
  const std::string at = path(field);
  throw BeatFileError(place_.where() + ": " + (at.empty() ? "" : at + ": ") + std::string(problem));
}

// Looking a key up here is what marks it as known to rejectUnknown; has leaves no mark. An absent
// key is not noted.
const json* BeatFields::find(std::string_view key) {
  auto it = object_.find(key);
  if (it == object_.end()) return nullptr;
  taken_.emplace(key);
  return &*it;
}

const json& BeatFields::require(std::string_view key) {
  if (const json* value = find(key)) return *value;
  fail(key, "missing");
}

std::string BeatFields::text(std::string_view key) {
  const json& value = require(key);
  if (!value.is_string() || value.get<std::string>().empty()) fail(key, "must be a text that is not empty");
  return value.get<std::string>();
}

// The fallback covers an absent key; one that is present but empty still fails.
std::string BeatFields::text(std::string_view key, std::string fallback) {
  return has(key) ? text(key) : std::move(fallback);
}

// The bound is exclusive: with min 0, a written 0 is an error. The fallback is returned unchecked,
// which is how an absent "hold" or "seconds" can still come out as 0.
double BeatFields::number(std::string_view key, double min, double fallback) {
  const json* value = find(key);
  if (!value) return fallback;
  if (!value->is_number() || !std::isfinite(value->get<double>()) || value->get<double>() <= min)
    fail(key, "must be a number above " + std::to_string(static_cast<int>(min)));
  return value->get<double>();
}

double BeatFields::positive(std::string_view key) {
  // Makes an absent key fail as missing, so the fallback passed to number below is never returned.
  require(key);
  return number(key, 0.0, 0.0);
}

bool BeatFields::flag(std::string_view key, bool fallback) {
  const json* value = find(key);
  if (!value) return fallback;
  if (!value->is_boolean()) fail(key, "must be true or false");
  return value->get<bool>();
}

void BeatFields::checkObjectId(const std::string& id, const std::string& field) const {
  if (place_.names && !place_.names->ids.count(id))
    throw BeatFileError(place_.where() + ": " + field + ": no object with id \"" + id + "\" in scene " +
                        place_.names->scene + " and no waypoint of that name");
}

Target BeatFields::readTarget(const json& value, const std::string& field) const {
  Target t;
  if (value.is_string() && !value.get<std::string>().empty()) {
    t.id = value.get<std::string>();
    // A waypoint keeps its name and gains a point, which is how isWaypoint and isObject tell the
    // two apart. Names that are not waypoints must be object ids of the scene.
    if (place_.names)
      if (auto w = place_.names->waypoints.find(t.id); w != place_.names->waypoints.end()) {
        t.point = w->second;
        return t;
      }
    checkObjectId(t.id, field);
    return t;
  }
  if (value.is_array() && value.size() == 3 && std::all_of(value.begin(), value.end(), [](const json& v) {
        return v.is_number() && std::isfinite(v.get<double>());
      })) {
    t.point = glm::vec3(value[0].get<float>(), value[1].get<float>(), value[2].get<float>());
    return t;
  }
  throw BeatFileError(place_.where() + ": " + field + ": must be an object id, a waypoint name or [x, y, z]");
}

Target BeatFields::target(std::string_view key) { return readTarget(require(key), path(key)); }

std::vector<Target> BeatFields::targets(std::string_view key, bool required) {
  // An optional list may be absent or empty, and both give an empty result; a required one may be
  // neither.
  const json* value = required ? &require(key) : find(key);
  std::vector<Target> out;
  if (!value) return out;
  if (!value->is_array() || (required && value->empty())) fail(key, "must be a list of targets that is not empty");
  for (std::size_t i = 0; i < value->size(); ++i)
    out.push_back(readTarget((*value)[i], path(key) + "[" + std::to_string(i) + "]"));
  return out;
}

// The parent counts the whole field as taken and does not look inside, so whoever reads the nested
// object must call rejectUnknown on it.
BeatFields BeatFields::object(std::string_view key) { return BeatFields(require(key), place_, path(key)); }

Condition BeatFields::condition(std::string_view key) {
  BeatFields fields = object(key);
  return fields.asCondition();
}

Condition BeatFields::asCondition() {
  BeatFields& fields = *this;
  Condition c;
  const ConditionKey* chosen = nullptr;
  // Goes on after a match to catch a second key. For an object with "seconds" and "text", "text"
  // is chosen first by table order, then "seconds" fails with a message naming both.
  for (const ConditionKey& k : kConditionKeys)
    if (fields.has(k.key)) {
      if (chosen) fields.fail(k.key, std::string("only one condition per wait (also \"") + chosen->key + "\")");
      chosen = &k;
    }
  if (!chosen) fields.fail("", "needs one condition: objective, subtitle, text, event, achievement, doorOpen, "
                               "doorClosed, gone, scene or seconds");
  c.kind = chosen->kind;
  switch (c.kind) {
    case Condition::Kind::Seconds: c.seconds = fields.positive("seconds"); break;
    case Condition::Kind::DoorOpen:
    case Condition::Kind::DoorClosed:
    case Condition::Kind::Gone:
      c.target = fields.target(chosen->key);
      // A waypoint or point has no door to watch and cannot be gone, so it is refused.
      if (!c.target.isObject()) fields.fail(chosen->key, "must be an object id");
      break;
    default: c.text = fields.text(chosen->key); break;
  }
  if (c.kind == Condition::Kind::Event &&
      std::none_of(std::begin(kEvents), std::end(kEvents), [&](const char* e) { return c.text == e; }))
    fields.fail("event", "unknown event \"" + c.text + "\" (control, death, paused, unpaused)");
  if (c.kind == Condition::Kind::Achievement && !knownAchievement(c.text))
    fields.fail("achievement", "unknown achievement \"" + c.text + "\"");
  fields.rejectUnknown();
  return c;
}

std::optional<Condition> BeatFields::optionalCondition(std::string_view key) {
  if (!has(key)) return std::nullopt;
  return condition(key);
}

void BeatFields::rejectUnknown() const {
  // Stops at the first leftover. nlohmann's json keeps its keys sorted, so that is the first by
  // name, not by position in the file.
  for (auto it = object_.begin(); it != object_.end(); ++it)
    if (!taken_.count(it.key())) fail(it.key(), "unknown field");
}

}  // namespace autoplay
