// The validator's rule tables, one small level per rule with one thing wrong: the finding names the rule and the
// element. Chapter components need not exist yet: the rules read the scene as data.
#include "tests/tools/levelgen/levelgen_fixture.hpp"

namespace levelgen::test {
namespace {

using nlohmann::json;

// One case: what to add to the base level, and the rule and id the finding must carry.
struct Case {
  const char* what;
  const char* add;
  const char* rule;
  // The id of an element, or for some rules a route index such as route/4, or a content key.
  const char* id;
};

// Merges the arrays of `extra` into the level's arrays of the same name; other members replace.
json withExtra(const char* extra) {
  // Arrays are added to, not replaced: one extra route point follows the base level's four and
  // becomes route/4. An array the base level lacks, such as triggers, is set whole by the else
  // branch.
  json d = baseLevel();
  // Kept in a variable because items() only refers to the json it is called on; a temporary would
  // be gone before the loop ran.
  const json parsed = json::parse(extra);
  for (const auto& [key, value] : parsed.items()) {
    if (value.is_array() && d.contains(key)) {
      for (const auto& v : value) d[key].push_back(v);
    } else {
      d[key] = value;
    }
  }
  return d;
}

// The cases add a few elements as JSON text, run the rules alone and look for one finding. The
// templates and clips they name are written to the scratch content folder before each test.
class LevelRules : public LevelgenTest {
 protected:
  void SetUp() override {
    // A gate whose slab hangs under a sill; a camera that leaves out the layer "Invisible".
    writeContent("T/Gate.prefab", R"({"name": "Gate", "children": [{"name": "Sill", "children": [{"name": "Slab"}]}]})");
    // The same gate with its slab 0.5 up from the sill, for the case of a gate that is not closed
    // at zero.
    writeContent("T/RaisedGate.prefab", R"({"name": "Gate", "children": [{"name": "Sill", "children": [{"name": "Slab", "position": [0, 0.5, 0]}]}]})");
    writeContent("Audio/SFX/Footsteps/Dapplo/Loud/Step_01.ogg", "");
    writeContent("Audio/SFX/GenericButtons/Click_01.ogg", "");
    // The mask lists only "Default", so this camera does not draw an object on any other layer.
    writeContent("T/Eye.prefab", R"({"name": "Eye", "components": [{"type": "Camera", "cullingMask": ["Default"]}], "tag": "MainCamera"})");
  }
  // Asks only that the finding is among those reported. A case may break other rules too, and the
  // summary then lists them all; rules that speak up without cause are caught by the tests that
  // expect an empty list.
  void expectFinding(const Case& c) {
    const Findings f = rules(withExtra(c.add));
    EXPECT_TRUE(hasFinding(f, c.rule, c.id)) << c.what << "\n" << summary(f);
  }
};

// The control for the cases below: since the base level gives no finding, what they find comes
// from what they add.
TEST_F(LevelRules, ACleanLevelBreaksNone) {
  const Findings f = rules(baseLevel());
  EXPECT_TRUE(f.empty()) << summary(f);
}

// What a trigger must be depends on the controller field that refers to it by "@id". "Run" does
// not set `active` and so starts active, which its field does not allow. "Finale" starts inactive,
// which leaves its single use as the thing wrong.
TEST_F(LevelRules, TriggersAndItemsStartAsTheCodeExpects) {
  const Case cases[] = {
      {"a trigger the code arms later starts active",
       R"({"triggers": [{"id": "Run", "at": [5, 1, 3], "size": [1, 2, 1]}],
           "controllers": [{"id": "Director", "type": "ChapterOneController", "fields": {"m_RunEventTrigger": "@Run"}}]})",
       "armed-later", "Run"},
      {"a trigger that must fire again is single-use",
       R"({"triggers": [{"id": "Finale", "at": [5, 1, 3], "size": [1, 2, 1], "active": false}],
           "controllers": [{"id": "Director", "type": "ChapterOneController", "fields": {"m_DpaploEventTrigger": "@Finale"}}]})",
       "fires-again", "Finale"},
      {"ink water in a list that is single-use",
       R"({"triggers": [{"id": "Wet", "at": [5, 1, 3], "size": [1, 2, 1]}],
           "controllers": [{"id": "Water", "type": "InkWaterChapterOneController", "fields": {"m_EventTriggers": ["@Wet"]}}]})",
       "fires-again", "Wet"},
      {"a collectable usable from the start",
       R"({"props": [{"id": "Gear", "at": [5, 0, 3], "fields": {"ChapterCollectable": {}}}],
           "controllers": [{"id": "Items", "type": "ChapterOneCollectableController", "fields": {"m_CollectableGrear": "@Gear"}}]})",
       "armed-later", "Gear"},
  };
  for (const Case& c : cases) expectFinding(c);
  // The third case again with only the preset added. The whole list must be empty, so the preset
  // may not break another rule in turn.
  EXPECT_TRUE(rules(withExtra(R"({"triggers": [{"id": "Wet", "at": [5, 1, 3], "size": [1, 2, 1], "preset": "inkWater"}],
      "controllers": [{"id": "Water", "type": "InkWaterChapterOneController", "fields": {"m_EventTriggers": ["@Wet"]}}]})")).empty())
      << "the inkWater preset is what ink water needs";
}

// These rules look at the parent and the local pose of the nodes a controller moves. Handle and
// HandleEnd are given the same numbers, but one hangs under Panel and the other under nothing, and
// that alone is the error. Button is wrong by its local z of 0.1, wherever Box stands.
TEST_F(LevelRules, FramesParentsAndHardCodedPosesFitTheTweens) {
  // The id expected is that of the node to be changed: for the theatre it is the parent holding
  // the controller, not the Seat whose collider would move with it, and for the cutout it is the
  // child, though the turn of 30 is on its parent.
  const Case cases[] = {
      {"a controller holding level geometry",
       R"({"props": [{"id": "Theatre", "at": [5, 0, 3], "fields": {"ChapterOneTheatreScareController": {}}},
                     {"id": "Seat", "parent": "@Theatre", "fields": {"BoxCollider": {}}}]})",
       "controller-owns-geometry", "Theatre"},
      {"a cutout whose lunge mixes spaces under a turned parent",
       R"({"props": [{"id": "Pivot", "at": [2, 0, 2], "rotation": 30}, {"id": "Cutout", "parent": "@Pivot"}],
           "controllers": [{"id": "Theatre", "type": "ChapterOneTheatreScareController", "fields": {"m_Cutout": "@Cutout"}}]})",
       "mixed-space", "Cutout"},
      {"a switch moved to a node of another parent",
       R"({"props": [{"id": "Panel", "at": [2, 1, 2]}, {"id": "Handle", "parent": "@Panel"}, {"id": "HandleEnd", "at": [2, 1, 2]}],
           "controllers": [{"id": "Gates", "type": "ChapterTwoMainGateSwitchController",
                            "fields": {"m_GateSwitch": "@Handle", "m_GateSwitchEndPos": "@HandleEnd"}}]})",
       "shared-parent", "Handle"},
      {"a button resting away from its pressed pose",
       R"({"props": [{"id": "Cap", "at": [2, 1, 2]}],
           "controllers": [{"id": "Pressure", "type": "ChapterOneInkPressureController", "fields": {"m_Button": "@Cap"}}]})",
       "local-target", "Cap"},
      {"a gate button not at local z 0",
       R"({"props": [{"id": "Box", "at": [2, 1, 2]}, {"id": "Button", "parent": "@Box", "at": [0, 0, 0.1]}],
           "controllers": [{"id": "Gates", "type": "ChapterTwoMainGateSwitchController",
                            "fields": {"m_GateButtons": [{"Button": "@Button"}]}}]})",
       "local-target", "Button"},
  };
  for (const Case& c : cases) expectFinding(c);
}

// "@Gate#Sill/Slab" means the node at that path inside the gate's template. The cases go wrong in
// turn by the slab's height, by naming the root, which has no sill over it, by a slab outside any
// gate, and by what lies overhead.
TEST_F(LevelRules, GatesHangUnderASillClosedAtZeroWithRoomAboveForTheirTravel) {
  // The Loft spans x 8 to 12 from y 6 up, so it lies over the wall at x 10 to 10.2 that the
  // doorway is cut in. The finding names the gate, not the room.
  const Case cases[] = {
      {"a raised slab",
       R"({"gates": [{"id": "Gate", "opening": "Doorway", "template": "T/RaisedGate"}],
           "controllers": [{"id": "Gates", "type": "ChapterTwoMainGateSwitchController", "fields": {"m_GateDoor": "@Gate#Sill/Slab"}}]})",
       "gate-closed", "Gate"},
      {"the gate's root as the slab",
       R"({"gates": [{"id": "Gate", "opening": "Doorway", "template": "T/Gate"}],
           "controllers": [{"id": "Gates", "type": "ChapterTwoMainGateSwitchController", "fields": {"m_GateDoor": "@Gate"}}]})",
       "gate-sill", "Gate"},
      {"a slab that is not in a gate",
       R"({"props": [{"id": "Slab", "at": [2, 0, 2]}],
           "controllers": [{"id": "Gates", "type": "ChapterTwoMainGateSwitchController", "fields": {"m_GateDoor": "@Slab"}}]})",
       "gate-housing", "Slab"},
      {"a room above the wall the slab rises into",
       R"({"rooms": [{"id": "Loft", "box": {"x": [8, 12], "z": [0, 6], "y": 6, "height": 3}}],
           "gates": [{"id": "Gate", "opening": "Doorway", "template": "T/Gate"}],
           "controllers": [{"id": "Gates", "type": "ChapterTwoMainGateSwitchController", "fields": {"m_GateDoor": "@Gate#Sill/Slab"}}]})",
       "gate-housing", "Gate"},
  };
  for (const Case& c : cases) expectFinding(c);
  // The same wiring with the slab at zero and no room above. It shows that the cases fail for the
  // change each one makes and not for the way the gate is hooked up.
  const Findings clean = rules(withExtra(R"({"gates": [{"id": "Gate", "opening": "Doorway", "template": "T/Gate"}],
      "controllers": [{"id": "Gates", "type": "ChapterTwoMainGateSwitchController", "fields": {"m_GateDoor": "@Gate#Sill/Slab"}}]})"));
  EXPECT_TRUE(clean.empty()) << summary(clean);
}

// A 60 m corridor: the player sets the chase off at x 2 and is safe at the barricade at x 50.
json chase(const char* figureAt, const char* waypoints, const char* extra = "{}") {
  // Built from nothing instead of from the base level, whose 20 m are too short for the distances
  // a chase needs. The positions come in as JSON text and are pasted or parsed below, so they must
  // be valid JSON.
  json d = json::parse(R"({"scene": "Case", "rooms": [{"id": "Corridor", "box": {"x": [0, 60], "z": [0, 4]}}],
    "route": [[1, 0, 2], [2, 0, 2], [50, 0, 2], [52, 0, 2]]})");
  d["triggers"] = json::parse(R"([{"id": "Start", "at": [2, 1, 2], "size": [1, 2, 1], "active": false},
                                  {"id": "Barricade", "at": [50, 1, 2], "size": [1, 2, 1], "active": false}])");
  d["props"] = json::parse(std::string(R"([{"id": "Figure", "at": )") + figureAt + "}]");
  json wps = json::array();
  const json points = json::parse(waypoints);
  for (const auto& w : points) {
    // The id is taken from the size before the push, so waypoints are named W0, W1 and so on in
    // the order given. Each becomes a prop, and the controller gets the list of references in the
    // same order; a finding on W1 is about the second point.
    const std::string id = "W" + std::to_string(wps.size());
    d["props"].push_back({{"id", id}, {"at", w}});
    wps.push_back("@" + id);
  }
  d["controllers"] = json::array({{{"id", "Chase"}, {"type", "ChapterTwoDapploFinaleController"},
                                   {"fields", {{"m_Dapplo", "@Figure"}, {"m_Waypoints", wps}, {"m_DapploTrigger", "@Start"},
                                               {"m_BarricadeTrigger", "@Barricade"}}}}});
  const json more = json::parse(extra);
  // Each member of `extra` must be an array, and its elements are appended. A key the level lacks
  // starts as null, which push_back turns into an array.
  for (const auto& [key, value] : more.items())
    for (const auto& v : value) d[key].push_back(v);
  return d;
}

TEST_F(LevelRules, ChasesStartFarEndLateRunOnTheFloorAndCrossNoInkWater) {
  // Behind the player, 20 m back... of a corridor that starts at 0: the figure starts at x 24 and runs past the
  // player towards x 58, then retreats to x 20; the run takes 3.2 + (26 + 8) / 12 + ... seconds.
  const char* good = R"([[58, 0, 2], [20, 0, 2]])";
  // The chase that keeps the rules comes first. Each case below changes one thing about it, so the
  // finding can be traced to that change.
  EXPECT_TRUE(rules(chase("[24, 0, 2]", good)).empty()) << summary(rules(chase("[24, 0, 2]", good)));
  // Holds a finished level, not text to add: most of these cases change the figure's start or its
  // waypoints, which withExtra could only add to.
  struct Chase {
    const char* what;
    json level;
    const char* rule;
    const char* id;
  } cases[] = {
      {"the figure starts too near", chase("[12, 0, 2]", good), "chase-start", "Figure"},
      {"a waypoint in the air", chase("[24, 0, 2]", R"([[58, 0.5, 2], [20, 0, 2]])"), "chase-floor", "W0"},
      {"the retreat stops near the barricade", chase("[24, 0, 2]", R"([[58, 0, 2], [40, 0, 2]])"), "chase-retreat", "W1"},
      {"the run ends before the player is safe", chase("[24, 0, 2]", R"([[30, 0, 2], [5, 0, 2]])"), "chase-outlast", "Start"},
      {"ink water on the way", chase("[24, 0, 2]", good, R"({"triggers": [{"id": "Wet", "at": [30, 0.5, 2], "size": [2, 1, 4], "preset": "inkWater"}]})"),
       "chase-inkwater", "Start"},
  };
  for (const Chase& c : cases) {
    const Findings f = rules(c.level);
    EXPECT_TRUE(hasFinding(f, c.rule, c.id)) << c.what << "\n" << summary(f);
  }
  json off = chase("[24, 0, 2]", good);
  // The route is replaced, not added to. It passes the start at x 2 but ends at x 30, short of the
  // barricade at x 50, and the finding is put on the trigger that sets off the chase.
  off["route"] = json::parse(R"([[1, 0, 2], [30, 0, 2]])");
  EXPECT_TRUE(hasFinding(rules(off), "chase-route", "Start")) << "a route that never reaches the barricade";
}

// The cellar lies behind the hall's z 6 wall with no opening to it, and the route stays at z 3.
// The camera case needs the T/Eye template, whose mask lacks the machine's layer.
TEST_F(LevelRules, PuddlesInSightCamerasThatDrawAndTheRoute) {
  // Route points count from 0, so an added one is route/4, while a leg goes by the point it starts
  // from. The leg from (19, 3) to (5, 5) is therefore route/3. It meets the wall near x 10.1 at
  // about z 4.3, beside the doorway.
  const Case cases[] = {
      {"a puddle the route never passes in sight of",
       R"({"rooms": [{"id": "Cellar", "box": {"x": [0, 10], "z": [6.2, 12]}}],
           "props": [{"id": "Puddle", "at": [5, 0, 9], "fields": {"SearcherSpawnController": {}}}],
           "controllers": [{"id": "Power", "type": "ChapterTwoMainPowerController", "fields": {"m_InitialSearcherSpawner": "@Puddle"}}]})",
       "puddle-sight", "Puddle"},
      {"a renderer waited for on a layer the camera leaves out",
       R"({"spawns": [{"id": "Player", "kind": "player", "template": "T/Eye", "at": [1, 0, 3]}],
           "props": [{"id": "Machine", "at": [5, 0, 3], "layer": "Invisible", "fields": {"MeshRenderer": {}}}],
           "controllers": [{"id": "Finale", "type": "ChapterOneDapploFinaleController", "fields": {"m_InkMachineMeshRenderer": "@Machine"}}]})",
       "camera-layer", "Machine"},
      {"a route point in the air", R"({"route": [[12, 1.5, 3]]})", "route-point", "route/4"},
      {"a route leg through a wall", R"({"route": [[5, 0, 5]]})", "route-blocked", "route/3"},
  };
  for (const Case& c : cases) expectFinding(c);
}

// Neither of the first two cases names a sound or a clip: the component type alone brings the
// demand, and the scratch folder does not meet it. The id is the key or folder looked for.
TEST_F(LevelRules, KeysTheCodeLoadsAndFolderCountsAndCaseOnlyDifferences) {
  const Case cases[] = {
      {"a door without its sounds", R"({"props": [{"id": "Door", "at": [5, 0, 3], "fields": {"DoorController": {}}}]})",
       "missing-key", "Audio/SFX/Door/SFX_Door_Generic_Open_01"},
      {"a puzzle short of clips", R"({"controllers": [{"id": "Studio", "type": "ChapterTwoRecordingStudioController"}]})",
       "folder-count", "Audio/DIA/ChapterTwo/Puzzle/Piano"},
  };
  for (const Case& c : cases) expectFinding(c);
  // The two paths differ in case and in extension. They still collide because the key leaves the
  // extension out. The folder check needs a disk that keeps names differing only in case apart, or
  // both files land in one folder.
  writeContent("Audio/SFX/Drip.ogg", "");
  writeContent("audio/sfx/drip.wav", "");
  const Findings f = rules(baseLevel());
  EXPECT_TRUE(hasFinding(f, "case-collision", "Audio/SFX/Drip")) << summary(f);
  // The slash at the end marks a finding about a folder, apart from the one about the file in it.
  EXPECT_TRUE(hasFinding(f, "case-collision", "Audio/SFX/")) << "the folders differ too\n" << summary(f);
}

}  // namespace
}  // namespace levelgen::test
