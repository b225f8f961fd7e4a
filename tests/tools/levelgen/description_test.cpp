// Descriptions that cannot be read name the file and field; descriptions whose parts do not fit together are
// findings naming the element and the rule.
#include <gmock/gmock.h>

#include "tests/tools/levelgen/levelgen_fixture.hpp"

namespace levelgen::test {
namespace {

using ::testing::HasSubstr;
using nlohmann::json;

// Only reading is tried here, without generating, so no content folder is needed. A text that
// reads without error gives "(read)", which matches no expected message.
std::string readError(const std::string& text) {
  try {
    readLevel(ink::tools::RecipeDocument::parse(text, "bad.level.json"));
  } catch (const ink::tools::RecipeError& e) {
    return e.what();
  }
  return "(read)";
}

// The reader throws, so a text yields one message at most; generating, tested below, collects
// findings instead and can report several.
TEST(LevelDescription, MalformedEntriesNameTheFileAndTheField) {
  // Left open so that the cases using it add their sections and the closing brace.
  const std::string head = R"({"scene": "X", )";
  // The case with a comment inside its rooms list expects an error at 'route/1', which proves that
  // comments are skipped: a parser refusing them would report invalid JSON.
  struct Case {
    std::string text;
    const char* message;
  } cases[] = {
      {R"({"rooms": []})", "bad.level.json: field 'scene': missing (required)"},
      {R"({"scene": "Levels/X"})", "field 'scene': a scene name is one word"},
      {head + R"("rooms": [{"id": "A", "box": {"x": [5, 1], "z": [0, 1]}}]})", "field 'rooms/0/box/x': the first number must be below the second"},
      {head + R"("rooms": [{"id": "A b", "box": {"x": [0, 1], "z": [0, 1]}}]})", "field 'rooms/0/id': \"A b\": ids hold letters"},
      {head + R"("rooms": [{"id": "A", "box": {"x": [0, 1], "z": [0, 1]}, "floor": "mud"}]})", "field 'rooms/0/floor': unknown value \"mud\""},
      {head + R"("rooms": [{"id": "A", "box": {"x": [0, 1], "z": [0, 1]}, "colour": 1}]})", "field 'rooms/0/colour': unknown field"},
      {head + R"("openings": [{"id": "O", "rooms": ["A"], "at": 1}]})", "field 'openings/0/side': unknown value \"\""},
      {head + R"("openings": [{"id": "O", "rooms": ["A", "B"], "side": "north", "at": 1}]})", "field 'openings/0/side': only an opening of one room"},
      {head + R"("doors": [{"id": "D", "opening": "O"}]})", "field 'doors/0/template': missing (required)"},
      {head + R"("props": [{"id": "P", "template": "GamePlay/Props/Crate.prefab"}]})", "field 'props/0/template': \"GamePlay/Props/Crate.prefab\": resource paths have no extension"},
      {head + R"("props": [{"id": "P", "at": [0, 0, 0], "opening": "O"}]})", "field 'props/0/at': a prop stands either at a point or in an opening"},
      {head + R"("props": [{"id": "P", "scale": [1, -1, 1]}]})", "field 'props/0/scale': scale must be above 0"},
      {head + R"("props": [{"id": "P", "parent": "Lamp"}]})", "field 'props/0/parent': \"Lamp\": expected \"@id\""},
      {head + R"("triggers": [{"id": "T", "at": [0, 0, 0], "size": [1, 0, 1]}]})", "field 'triggers/0/size': every side must be above 0"},
      {head + R"("triggers": [{"id": "T", "at": [0, 0, 0], "size": [1, 1, 1], "preset": "twice"}]})", "field 'triggers/0/preset': unknown value \"twice\""},
      {head + R"("lights": [{"id": "L", "color": "#ff00"}]})", "field 'lights/0/color': expected \"#rrggbb\""},
      {head + R"("stairs": [{"id": "S", "from": [0, 1, 0], "to": [2, 0, 0]}]})", "field 'stairs/0/to': the top must be higher than the bottom"},
      {head + R"("spawns": [{"id": "S", "kind": "puddle"}]})", "field 'spawns/0/template': a puddle needs its template"},
      {head + R"("route": [[0, 0], "Door"]})", "field 'route/0': expected [x, y, z]"},
      {head + R"("rooms": [ /* a comment */ ], "route": [[0, 0, 0], 7]})", "field 'route/1': expected [x, y, z]"},
      {R"({"scene": "X", "rooms": [)", "bad.level.json: not valid JSON"},
  };
  for (const Case& c : cases) EXPECT_THAT(readError(c.text), HasSubstr(c.message)) << c.text;
}

// Gives the fixture's tests their own suite name without adding anything to it.
class LevelPlan : public LevelgenTest {};

// Each case takes the sound base level, spoils it with one edit and looks for a finding with the
// given rule and element id. Other findings may come along with it, as only the presence of the
// expected one is checked.
TEST_F(LevelPlan, PartsThatDoNotFitAreFindingsNamingTheElement) {
  struct Case {
    const char* what;
    // Changes a private copy of the base level, so the cases don't build on one another.
    std::function<void(json&)> edit;
    const char* rule;
    // May be a section name, as with "route" and "spawns", where the finding is not tied to a
    // single element.
    const char* id;
  } cases[] = {
      {"two elements share an id", [](json& d) { d["triggers"] = json::parse(R"([{"id": "Hall", "at": [2, 1, 2], "size": [1, 1, 1]}])"); }, "duplicate-id", "Hall"},
      {"rooms overlap", [](json& d) { d["rooms"][1]["box"]["x"] = {9, 20}; }, "room-overlap", "Store"},
      {"rooms nearly touch", [](json& d) { d["rooms"][1]["box"]["x"] = {10.01, 20}; }, "room-touch", "Hall"},
      {"an opening between rooms that share no wall", [](json& d) { d["rooms"][1]["box"]["z"] = {7, 12}; }, "opening-wall", "Doorway"},
      {"an opening past the end of its wall", [](json& d) { d["openings"][0]["at"] = 5.6; }, "opening-span", "Doorway"},
      {"an opening higher than the room", [](json& d) { d["openings"][0]["height"] = 3.5; }, "opening-height", "Doorway"},
      {"an opening naming no room", [](json& d) { d["openings"][0]["rooms"][1] = "Attic"; }, "unknown-room", "Doorway"},
      {"two openings in one place", [](json& d) { d["openings"].push_back(json::parse(R"({"id": "Hatch", "rooms": ["Hall", "Store"], "at": 3.5, "width": 1})")); }, "opening-overlap", "Hatch"},
      {"a door in no opening", [](json& d) { d["doors"] = json::parse(R"([{"id": "D", "opening": "Gap", "template": "T/Door"}])"); }, "unknown-opening", "D"},
      {"a door into a room the opening does not join", [](json& d) { d["doors"] = json::parse(R"([{"id": "D", "opening": "Doorway", "template": "T/Door", "opens": "Attic"}])"); }, "door-side", "D"},
      {"a template that is not there", [](json& d) { d["props"] = json::parse(R"([{"id": "Crate", "template": "T/Crate", "at": [2, 0, 2]}])"); }, "missing-key", "Crate"},
      {"a field naming nothing", [](json& d) { d["controllers"] = json::parse(R"([{"id": "Stage", "type": "X", "fields": {"m_Door": "@Nowhere"}}])"); }, "ref-missing", "Stage"},
      {"a route point naming nothing", [](json& d) { d["route"].push_back("@Nowhere"); }, "ref-missing", "route"},
      {"a lamp outside every room", [](json& d) { d["lights"] = json::parse(R"([{"id": "Lamp", "at": [30, 2, 3]}])"); }, "outside-rooms", "Lamp"},
      {"two players", [](json& d) { d["spawns"] = json::parse(R"([{"id": "A", "kind": "player", "at": [1, 0, 1]}, {"id": "B", "kind": "player", "at": [2, 0, 1]}])"); }, "spawn-player", "spawns"},
      {"a flight that climbs diagonally", [](json& d) { d["stairs"] = json::parse(R"([{"id": "Up", "from": [1, 0, 1], "to": [3, 1.5, 3]}])"); }, "stairs-axis", "Up"},
      {"a flight starting in no room", [](json& d) { d["stairs"] = json::parse(R"([{"id": "Up", "from": [30, 0, 1], "to": [33, 1.5, 1]}])"); }, "stairs-room", "Up"},
      {"a prop under a part of another", [](json& d) { d["props"] = json::parse(R"([{"id": "A", "at": [2, 0, 2]}, {"id": "B", "parent": "@A#Arm"}])"); }, "parent", "B"},
      {"a bare type held by two nodes of the template", [](json& d) {
         // Both children of T/Pair carry a Light, so the bare name "Light" could mean either one
         // and the field has no definite target.
         d["props"] = json::parse(R"([{"id": "Pair", "template": "T/Pair", "at": [2, 0, 2], "fields": {"Light": {"range": 3}}}])");
       }, "field-path", "Pair"},
  };
  // The last case places this template, so it must be on disk before the loop generates.
  writeContent("T/Pair.prefab", R"({"name": "Pair", "children": [{"name": "A", "components": [{"type": "Light"}]},
                                                                  {"name": "B", "components": [{"type": "Light"}]}]})");
  for (const Case& c : cases) {
    json d = baseLevel();
    c.edit(d);
    // A new collector per case keeps findings of earlier cases from satisfying this one.
    Findings f("case.level.json");
    generate(d, f);
    EXPECT_TRUE(hasFinding(f, c.rule, c.id)) << c.what << "\n" << summary(f);
  }
  // The unedited level must give no findings; otherwise a case above could pass on a fault already
  // in the base.
  Findings clean("case.level.json");
  generate(baseLevel(), clean);
  EXPECT_TRUE(clean.empty()) << summary(clean);
}

// The scene object of an element, searched by id through the generated scene.
const SceneJson* findObject(const SceneJson& list, const std::string& id) {
  // Depth first: an object is tested before its children, and the first match wins. Objects
  // without an id compare as an empty string, and nullptr means no match. The result points into
  // the list, so the generated scene must outlive it.
  for (const SceneJson& o : list) {
    if (o.value("id", std::string()) == id) return &o;
    if (o.contains("children"))
      if (const SceneJson* found = findObject(o["children"], id)) return found;
  }
  return nullptr;
}

// Cuts the example out of the README, reads it and generates it against the shipped content
// folder, so a change that breaks the documented example fails here.
TEST(LevelReadme, TheWorkedExampleIsALevelThatGenerates) {
  const auto text = ink::test::readText(std::filesystem::path(INKTIDE_SOURCE_DIR) / "tools/levelgen/README.md");
  ASSERT_TRUE(text);
  // The opening fence with its newline is 9 characters, so searching from start + 8 begins at the
  // newline and cannot find the opening fence again. The example then begins at start + 9 and runs
  // for end - start - 9 characters.
  const auto start = text->find("```jsonc\n"), end = text->find("```", start + 8);
  // Stops before substr is given a position that was never found.
  ASSERT_NE(start, std::string::npos);
  const Level level = readLevel(ink::tools::RecipeDocument::parse(text->substr(start + 9, end - start - 9), "README example"));
  Findings f("README example");
  generateLevel(level, ContentIndex(std::filesystem::path(INKTIDE_SOURCE_DIR) / "content"), f);
  EXPECT_TRUE(f.empty()) << summary(f);
}

TEST_F(LevelPlan, WallMountsStandOnTheWallFacingIntoTheRoom) {
  json d = baseLevel();
  d["props"] = json::parse(R"([
    {"id": "Poster", "wall": {"room": "Hall", "side": "north", "along": 4, "height": 1.8}},
    {"id": "Valve", "wall": {"room": "Hall", "side": "east", "along": 1.5, "height": 0.6, "out": 0.1}, "rotation": 10}])");
  Findings f("case.level.json");
  const GeneratedLevel g = generate(d, f);
  ASSERT_TRUE(f.empty()) << summary(f);
  // Poster stands on the wall plane z = 6 itself. For Valve the east wall is at x = 10; less 0.025
  // for the wainscot and 0.1 for "out" gives 9.875. Facing -x is a yaw of 270, and its own
  // rotation of 10 makes 280.
  struct Case {
    const char* id;
    glm::vec3 at;
    float yaw;
  } cases[] = {
      {"Poster", {4, 1.8f, 6}, 180},                 // +Z turned to face -z, out of the north wall
      {"Valve", {10 - 0.025f - 0.1f, 0.6f, 1.5f}, 280},  // on the wainscot's face, 0.1 m out, +Z facing -x, turned 10 more
  };
  for (const Case& c : cases) {
    const SceneJson* o = findObject(g.scene["objects"], c.id);
    ASSERT_NE(o, nullptr) << c.id;
    for (int i = 0; i < 3; ++i) EXPECT_NEAR((*o)["position"][size_t(i)].get<float>(), c.at[i], 1e-3f) << c.id;
    // Entry 1 is the turn about the y axis, in degrees.
    EXPECT_NEAR((*o)["rotation"][1].get<float>(), c.yaw, 1e-3f) << c.id;
  }
}

}  // namespace
}  // namespace levelgen::test
