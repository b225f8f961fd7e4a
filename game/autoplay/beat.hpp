#pragma once
// One chapter's play-through as data: an ordered list of goals (beats), each with a name, a budget in game seconds
// and one action. Read from a beats file (see README.md beside this file).
#include <map>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include <glm/vec3.hpp>

namespace autoplay {

// A scene object by its id, a named waypoint of the beats file, or a fixed point.
struct Target {
  std::string id;                   // object id or waypoint name; empty for a fixed point
  std::optional<glm::vec3> point;   // the fixed point, or the waypoint's position
  bool isWaypoint() const { return !id.empty() && point.has_value(); }
  bool isObject() const { return !id.empty() && !point.has_value(); }
  // For reports: "\"desk\"" or "(1.00, 0.00, 2.00)".
  std::string describe() const;
};

// Something the player can notice on screen or in the world.
struct Condition {
  enum class Kind {
    Objective,    // the objective panel shows text containing `text`
    Subtitle,     // a subtitle containing `text` is on screen
    Text,         // any text on screen contains `text`
    Event,        // `text` names an event: "control", "death", "paused", "unpaused"
    Achievement,  // the achievement named `text` was awarded
    DoorOpen,     // the door `target` stands open
    DoorClosed,   // the door `target` is shut
    Gone,         // the object `target` is no longer there
    Scene,        // the scene named `text` is the one being played
    Seconds,      // `seconds` have passed
  };
  Kind kind = Kind::Seconds;
  std::string text;
  Target target;
  double seconds = 0;
};

struct GoTo {
  Target target;
  std::vector<Target> via;  // passed in order on the way
  float within = 1.0f;      // arrival distance in metres, on the ground plane
};
struct Look {
  Target target;
  float seconds = 0.5f;  // how long the view stays on it
};
// Aims at the target from within reach and presses interact; with `until`, presses again each second until it holds.
struct Use {
  Target target;
  std::optional<Condition> until;
};
// Aims and presses interact until the target has gone.
struct PickUp {
  Target target;
};
// Swings the held weapon at the target until it has gone (broken).
struct Swing {
  Target target;
};
struct Wait {
  Condition condition;
};
// Uses each instrument in turn.
struct Notes {
  std::vector<Target> sequence;
};
// Runs through the points in order without stopping.
struct Flee {
  std::vector<Target> route;
  float within = 1.5f;
};
struct Survive {
  enum class Mode { Evade, Fight } mode = Mode::Evade;
  float seconds = 0;                // how long to hold out (0: until `until` holds)
  std::optional<Condition> until;
  float keepAway = 6.0f;            // distance kept from a Searcher while evading
};
// Clicks the on-screen button or menu item labelled `text` (title menus, prompts).
struct Click {
  std::string text;
};
// Taps a bound key or button ("escape", "e", "return", "space", "mouse 0"), or holds it for `hold` seconds.
struct Press {
  std::string key;
  float hold = 0;
};
// Stands still for `seconds` (and lets whatever comes catch the player).
struct Idle {
  float seconds = 0;
};
// Turns to face where a sound playing now comes from.
struct Face {
  std::string sound;  // resource path of the clip, or a part of it
};

using Action = std::variant<GoTo, Look, Use, PickUp, Swing, Wait, Notes, Flee, Survive, Click, Press, Idle, Face>;

struct Beat {
  std::string name;
  double budget = 0;  // game seconds
  Action action;
  bool savePoint = false;    // where the chapter resumes when it starts from its save point
  bool failOnDeath = false;  // a death during this beat fails the run
};

struct BeatScript {
  std::string file;
  std::string scene;
  std::vector<Beat> beats;
  std::map<std::string, glm::vec3> waypoints;  // the file's named points: also the route the bot plans over

  // The index of the beat named `name`, or -1.
  int find(const std::string& name) const;
  // The beat the chapter resumes at from its save point, or -1.
  int savePoint() const;
};

// The action's key in a beats file ("goto", "look", ...).
const char* actionName(const Action& action);

}  // namespace autoplay
