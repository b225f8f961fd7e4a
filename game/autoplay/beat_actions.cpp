/*
 * Turns the JSON object under a beat's action key into the matching alternative of Action, and
 * answers the small lookups on finished targets and scripts. readAction finds the key's position
 * in kActionKeys, calls the reader at the same position in kReaders, then rejects fields the
 * reader did not take. Most defaults live in the action structs and are handed to the field
 * getters as fallbacks.
 */
#include "game/autoplay/beat_actions.hpp"

#include <cstdio>

#include "engine/input/key.hpp"

namespace autoplay {

namespace {
// Refuses a waypoint name as well as a fixed point: readTarget fills in point for both, and
// isObject needs it empty.
Target objectTarget(BeatFields& f, std::string_view key) {
  Target t = f.target(key);
  if (!t.isObject()) f.fail(key, "must be an object id (it acts on the object itself)");
  return t;
}

Action readGoTo(BeatFields& f) {
  GoTo a;
  a.target = f.target("target");
  a.via = f.targets("via", false);
  a.within = static_cast<float>(f.number("within", 0.0, a.within));
  return a;
}
Action readLook(BeatFields& f) {
  Look a;
  a.target = f.target("target");
  a.seconds = static_cast<float>(f.number("seconds", 0.0, a.seconds));
  return a;
}
Action readUse(BeatFields& f) { return Use{objectTarget(f, "target"), f.optionalCondition("until")}; }
Action readPickUp(BeatFields& f) { return PickUp{objectTarget(f, "target")}; }
Action readSwing(BeatFields& f) { return Swing{objectTarget(f, "target")}; }
Action readWait(BeatFields& f) { return Wait{f.asCondition()}; }
Action readNotes(BeatFields& f) {
  Notes a{f.targets("sequence", true)};
  for (std::size_t i = 0; i < a.sequence.size(); ++i)
    if (!a.sequence[i].isObject()) f.fail("sequence[" + std::to_string(i) + "]", "must be an instrument's object id");
  return a;
}
Action readFlee(BeatFields& f) {
  Flee a;
  a.route = f.targets("route", true);
  a.within = static_cast<float>(f.number("within", 0.0, a.within));
  return a;
}
Action readSurvive(BeatFields& f) {
  Survive a;
  const std::string mode = f.text("mode", "evade");
  if (mode == "fight")
    a.mode = Survive::Mode::Fight;
  else if (mode != "evade")
    f.fail("mode", "must be \"evade\" or \"fight\"");
  a.seconds = static_cast<float>(f.number("seconds", 0.0, 0.0));
  a.until = f.optionalCondition("until");
  // Absent seconds reads as 0, so without a condition there would be nothing to end the beat.
  // Giving both is accepted.
  if (a.seconds <= 0 && !a.until) f.fail("", "needs \"seconds\" or \"until\"");
  a.keepAway = static_cast<float>(f.number("keepAway", 0.0, a.keepAway));
  return a;
}
Action readClick(BeatFields& f) { return Click{f.text("text")}; }
Action readPress(BeatFields& f) {
  Press a{f.text("key")};
  if (ink::keyFromName(a.key) == ink::Key::None) f.fail("key", "unknown key \"" + a.key + "\"");
  a.hold = static_cast<float>(f.number("hold", 0.0, 0.0));
  return a;
}
Action readIdle(BeatFields& f) { return Idle{static_cast<float>(f.positive("seconds"))}; }
Action readFace(BeatFields& f) { return Face{f.text("sound")}; }

using Reader = Action (*)(BeatFields&);
// Runs parallel to kActionKeys and to the alternatives of Action: position 3 is readPickUp,
// "pickup" and PickUp. A new action needs the same position in all three, or a key gets the wrong
// reader and actionName the wrong key.
constexpr Reader kReaders[] = {readGoTo, readLook,  readUse,     readPickUp, readSwing, readWait, readNotes,
                               readFlee, readSurvive, readClick, readPress,  readIdle,  readFace};
}  // namespace

const std::string_view kActionKeys[13] = {"goto",  "look",    "use",   "pickup", "swing", "wait", "notes",
                                          "flee",  "survive", "click", "press",  "idle",  "face"};

Action readAction(std::string_view key, BeatFields& fields) {
  for (std::size_t i = 0; i < std::size(kActionKeys); ++i)
    if (kActionKeys[i] == key) {
      Action action = kReaders[i](fields);
      fields.rejectUnknown();
      return action;
    }
  fields.fail("", "unknown action");
}

// data() works as a C string here because each view covers a whole string literal, terminator
// included.
const char* actionName(const Action& action) { return kActionKeys[action.index()].data(); }

// A waypoint has both an id and a point and is shown by its name. With an empty id, point must be
// set.
std::string Target::describe() const {
  if (!id.empty()) return "\"" + id + "\"";
  char text[64];
  std::snprintf(text, sizeof text, "(%.2f, %.2f, %.2f)", point->x, point->y, point->z);
  return text;
}

// The index is 0-based, one less than the beat number in messages. parseBeats calls this before
// adding a beat to keep names unique.
int BeatScript::find(const std::string& name) const {
  for (std::size_t i = 0; i < beats.size(); ++i)
    if (beats[i].name == name) return static_cast<int>(i);
  return -1;
}

int BeatScript::savePoint() const {
  for (std::size_t i = 0; i < beats.size(); ++i)
    if (beats[i].savePoint) return static_cast<int>(i);
  return -1;
}

}  // namespace autoplay
