/*
 * Checks the beat file reader from both sides: one full script is read and its values compared,
 * and a table of broken ones is matched against the errors they raise. Texts go through load(),
 * which writes them as Hall.beats.json and reads them back against the small content folder made
 * by SetUp, so scene names and object ids resolve to the Hall scene there. For the broken texts,
 * error() turns the exception into its message, and file() supplies a valid header where the
 * mistake lies in the beats.
 */
#include <gmock/gmock.h>

#include "game/autoplay/beat_loader.hpp"
#include "tests/support/temp_dir.hpp"

namespace {

using autoplay::BeatFileError;
using autoplay::BeatScript;

class BeatLoader : public ::testing::Test {
 protected:
  // Writes the one scene that scripts can name. Its ids are room, door, lever and desk; door and
  // lever are children of Room, so finding them shows that the lookup goes below the top level.
  void SetUp() override {
    std::filesystem::create_directories(dir / "content/Scenes");
    ink::test::writeText(dir / "content/Scenes/Hall.scene", R"({"objects": [
      {"name": "Room", "id": "room", "children": [{"name": "Door", "id": "door"}, {"name": "Lever", "id": "lever"}]},
      {"name": "Desk", "id": "desk"}]})");
  }
  BeatScript load(const std::string& text) {
    // The file name stays the same for each text, which is why the expected messages can all start
    // with it.
    const auto file = dir / "Hall.beats.json";
    ink::test::writeText(file, text);
    return autoplay::loadBeatFile(file, dir / "content");
  }
  // The one error the file gives.
  std::string error(const std::string& text) {
    // Catches BeatFileError alone, so another type of exception fails the test instead of passing
    // as a message. A text that loads gives "(no error)", which matches no row of the table, so a
    // mistake that is no longer reported is noticed.
    try {
      load(text);
    } catch (const BeatFileError& e) {
      return e.what();
    }
    return "(no error)";
  }
  static std::string file(const std::string& beats) {
    // The beats are pasted in as raw text. That lets a row pass several beats separated by commas,
    // or something that is not an object at all, such as 3.
    return R"({"scene": "Hall", "beats": [)" + beats + "]}";
  }
  // GoogleTest builds a new fixture object for each test, so each one gets a TempDir of its own.
  ink::test::TempDir dir;
};

TEST_F(BeatLoader, ReadsEveryActionWithItsDefaults) {
  const BeatScript script = load(R"({"scene": "Hall", "waypoints": {"corner": [1, 0, 2]}, "beats": [
    {"name": "walk", "budget": 10, "goto": {"target": "desk", "via": ["corner", [0, 0, 1]]}},
    {"name": "look", "budget": 2, "look": {"target": "lever", "seconds": 1}},
    {"name": "use", "budget": 5, "use": {"target": "lever", "until": {"doorOpen": "door"}}},
    {"name": "take", "budget": 5, "pickup": {"target": "desk"}},
    {"name": "break", "budget": 5, "swing": {"target": "desk"}},
    {"name": "told", "budget": 5, "wait": {"objective": "FIND"}},
    {"name": "tune", "budget": 5, "notes": {"sequence": ["lever", "desk"]}},
    {"name": "run", "budget": 5, "flee": {"route": ["corner", "desk"]}, "savePoint": true},
    {"name": "hold", "budget": 5, "survive": {"mode": "fight", "seconds": 3}, "failOnDeath": true},
    {"name": "menu", "budget": 5, "click": {"text": "Play Chapter One"}},
    {"name": "key", "budget": 5, "press": {"key": "escape"}},
    {"name": "still", "budget": 5, "idle": {"seconds": 2}},
    {"name": "hear", "budget": 5, "face": {"sound": "Audio/SFX/Knock"}}]})");
  // Asserted rather than expected, because the indexes used below would run past the end of a
  // shorter list.
  ASSERT_EQ(script.beats.size(), 13u);
  EXPECT_EQ(script.scene, "Hall");
  // std::get throws when the variant holds another type, so each of these reads also checks that
  // the beat's key led to the right action.
  const auto& walk = std::get<autoplay::GoTo>(script.beats[0].action);
  EXPECT_EQ(walk.target.id, "desk");
  EXPECT_TRUE(walk.target.isObject());
  ASSERT_EQ(walk.via.size(), 2u);
  // The route mixes two forms: "corner" is kept as a named waypoint, while [0, 0, 1] becomes a
  // point.
  EXPECT_TRUE(walk.via[0].isWaypoint());
  EXPECT_EQ(*walk.via[1].point, glm::vec3(0, 0, 1));
  // The file does not set `within`, so 1.0 is the default.
  EXPECT_FLOAT_EQ(walk.within, 1.0f);
  EXPECT_EQ(std::get<autoplay::Use>(script.beats[2].action).until->kind, autoplay::Condition::Kind::DoorOpen);
  EXPECT_EQ(std::get<autoplay::Wait>(script.beats[5].action).condition.text, "FIND");
  // savePoint() and find() give indexes from 0, while error messages count beats from 1. The
  // eighth beat, "run", is therefore 7, and the twelfth, "still", is 11.
  EXPECT_EQ(script.savePoint(), 7);
  EXPECT_TRUE(script.beats[8].failOnDeath);
  EXPECT_EQ(std::get<autoplay::Survive>(script.beats[8].action).mode, autoplay::Survive::Mode::Fight);
  EXPECT_EQ(script.find("still"), 11);
  for (const auto& beat : script.beats) EXPECT_GT(beat.budget, 0);
}

// Each broken file gives one error, which names the file, the beat and the field.
TEST_F(BeatLoader, EachBrokenFileNamesFileBeatAndField) {
  // Prefix for rows whose single beat is named b. A beat without a name is reported by its number
  // alone, as in "beat 1: name: missing".
  const std::string beat1 = "Hall.beats.json: beat 1 (b): ";
  // Pairs a text with part of its expected message. Some rows hold two mistakes and so fix the
  // order of the checks: with "beats": [{}] the scene or waypoint error must win over the empty
  // beat, and the misspelt "bets" is reported as missing beats, not as an unknown field. List
  // positions inside a field count from 0, so in ["door", "attic"] the unknown id is via[1]. For a
  // duplicate name or save point, the later beat gets the error and the message points back to the
  // earlier one.
  const std::pair<std::string, std::string> table[] = {
      {"{", "Hall.beats.json: malformed JSON"},
      {"[]", "Hall.beats.json: must be a JSON object"},
      {R"({"beats": []})", "Hall.beats.json: scene: missing"},
      {R"({"scene": "Attic", "beats": [{}]})", "Hall.beats.json: scene: no scene named \"Attic\""},
      {R"({"scene": "Hall"})", "Hall.beats.json: beats: missing"},
      {R"({"scene": "Hall", "beats": []})", "Hall.beats.json: beats: must be a list of beats that is not empty"},
      {R"({"scene": "Hall", "bets": [{}]})", "Hall.beats.json: beats: missing"},
      {R"({"scene": "Hall", "extra": 1, "beats": [{"name": "b", "budget": 1, "idle": {"seconds": 1}}]})",
       "Hall.beats.json: extra: unknown field"},
      {R"({"scene": "Hall", "waypoints": {"door": [0, 0, 0]}, "beats": [{}]})",
       "Hall.beats.json: waypoints.door: is also an object id of the scene"},
      {R"({"scene": "Hall", "waypoints": {"p": [0, 0]}, "beats": [{}]})", "Hall.beats.json: waypoints.p: must be [x, y, z]"},
      {file("3"), "Hall.beats.json: beat 1: must be a JSON object"},
      {file(R"({"budget": 1, "idle": {"seconds": 1}})"), "Hall.beats.json: beat 1: name: missing"},
      {file(R"({"name": "b", "idle": {"seconds": 1}})"), beat1 + "budget: missing"},
      {file(R"({"name": "b", "budget": -2, "idle": {"seconds": 1}})"), beat1 + "budget: must be a number above 0"},
      {file(R"({"name": "b", "budget": 1})"), beat1 + "no action"},
      {file(R"({"name": "b", "budget": 1, "walk": {}})"), beat1 + "walk: unknown field"},
      {file(R"({"name": "b", "budget": 1, "idle": {"seconds": 1}, "look": {"target": "desk"}})"),
       beat1 + "look: a beat has one action (also \"idle\")"},
      {file(R"({"name": "b", "budget": 1, "goto": {"target": "sofa"}})"),
       beat1 + "goto.target: no object with id \"sofa\" in scene Hall"},
      {file(R"({"name": "b", "budget": 1, "goto": {"target": "desk", "speed": 3}})"), beat1 + "goto.speed: unknown field"},
      {file(R"({"name": "b", "budget": 1, "goto": {"target": "desk", "via": ["door", "attic"]}})"),
       beat1 + "goto.via[1]: no object with id \"attic\""},
      {file(R"({"name": "b", "budget": 1, "goto": {"target": [1, 2]}})"),
       beat1 + "goto.target: must be an object id, a waypoint name or [x, y, z]"},
      {file(R"({"name": "b", "budget": 1, "goto": "desk"})"), beat1 + "goto: must be a JSON object"},
      {file(R"({"name": "b", "budget": 1, "use": {"target": [0, 0, 0]}})"), beat1 + "use.target: must be an object id"},
      {file(R"({"name": "b", "budget": 1, "use": {"target": "lever", "until": {"doorOpen": "lever", "seconds": 2}}})"),
       beat1 + "use.until.seconds: only one condition per wait"},
      {file(R"({"name": "b", "budget": 1, "wait": {}})"), beat1 + "wait: needs one condition"},
      {file(R"({"name": "b", "budget": 1, "wait": {"event": "explosion"}})"), beat1 + "wait.event: unknown event"},
      {file(R"({"name": "b", "budget": 1, "wait": {"achievement": "BEST_PLAYER"}})"),
       beat1 + "wait.achievement: unknown achievement \"BEST_PLAYER\""},
      {file(R"({"name": "b", "budget": 1, "wait": {"objective": ""}})"), beat1 + "wait.objective: must be a text"},
      {file(R"({"name": "b", "budget": 1, "wait": {"gone": "chair"}})"), beat1 + "wait.gone: no object with id \"chair\""},
      {file(R"({"name": "b", "budget": 1, "notes": {"sequence": []}})"), beat1 + "notes.sequence: must be a list"},
      {file(R"({"name": "b", "budget": 1, "survive": {"mode": "hide", "seconds": 2}})"), beat1 + "survive.mode"},
      {file(R"({"name": "b", "budget": 1, "survive": {}})"), beat1 + "survive: needs \"seconds\" or \"until\""},
      {file(R"({"name": "b", "budget": 1, "press": {"key": "hyperspace"}})"), beat1 + "press.key: unknown key"},
      {file(R"({"name": "b", "budget": 1, "idle": {"seconds": 1}, "savePoint": "yes"})"),
       beat1 + "savePoint: must be true or false"},
      {file(R"({"name": "b", "budget": 1, "idle": {}})"), beat1 + "idle.seconds: missing"},
      {file(R"({"name": "a", "budget": 1, "idle": {"seconds": 1}}, {"name": "a", "budget": 1, "idle": {"seconds": 1}})"),
       "Hall.beats.json: beat 2 (a): name: beat 1 has the same name"},
      {file(R"({"name": "a", "budget": 1, "idle": {"seconds": 1}, "savePoint": true},
               {"name": "c", "budget": 1, "idle": {"seconds": 1}, "savePoint": true})"),
       "Hall.beats.json: beat 2 (c): savePoint: beat 1 is the save point already"},
  };
  // Matches a substring, so a row may give just the start of a message, as the one ending in
  // "survive.mode" does. The row's text is printed on failure, since the rows have no names.
  for (const auto& [text, expected] : table) EXPECT_THAT(error(text), ::testing::HasSubstr(expected)) << text;
}

TEST_F(BeatLoader, AMissingFileIsAnError) {
  // A file that does not exist must raise the same type as a malformed one, so a caller can handle
  // both with one catch.
  EXPECT_THROW(autoplay::loadBeatFile(dir / "none.beats.json", dir / "content"), BeatFileError);
}

}  // namespace
