// Generating the committed levels: the same bytes every time, models whose pieces the engine finds by the names
// the scene gives them, and the command line's exit codes and lines.
#include <sstream>

#include <gmock/gmock.h>

#include "engine/app/engine.hpp"
#include "engine/render/mesh.hpp"
#include "engine/render/render_module.hpp"
#include "engine/resources/resources.hpp"
#include "tests/tools/levelgen/levelgen_fixture.hpp"
#include "app/modules.hpp"
#include "engine/core/world.hpp"
#include "engine/scene/component_registry.hpp"
#include "engine/scene/load_error.hpp"
#include "engine/scene/scene_loader.hpp"
#include "tools/levelgen/check/rule_set.hpp"
#include "tools/levelgen/levelgen_cli.hpp"

namespace levelgen::test {
namespace {

namespace fs = std::filesystem;
using ::testing::HasSubstr;

// kTestLevel is built from kContent, so kContent must stay first: globals of one file are
// initialised in the order they are written.
const fs::path kContent = fs::path(INKTIDE_SOURCE_DIR) / "content";
const fs::path kTestLevel = kContent / "recipes" / "levels" / "LevelgenTest.level.json";

GeneratedLevel generateCommitted(const fs::path& file, Findings& findings) {
  return generateLevel(readLevelFile(file), ContentIndex(kContent), findings);
}

TEST(LevelGeneration, TwoRunsGiveTheSameBytes) {
  Findings f1(kTestLevel.string()), f2(kTestLevel.string());
  const GeneratedLevel a = generateCommitted(kTestLevel, f1), b = generateCommitted(kTestLevel, f2);
  ASSERT_TRUE(f1.empty()) << summary(f1);
  ASSERT_EQ(a.files.size(), b.files.size());
  for (size_t i = 0; i < a.files.size(); ++i) {
    EXPECT_EQ(a.files[i].path, b.files[i].path);
    // Compared inside EXPECT_TRUE so that a mismatch prints the path and not two binary files.
    EXPECT_TRUE(a.files[i].bytes == b.files[i].bytes) << a.files[i].path;
  }
}

TEST(LevelGeneration, TheEngineFindsEveryPieceTheSceneNames) {
  Findings findings(kTestLevel.string());
  const GeneratedLevel g = generateCommitted(kTestLevel, findings);
  ink::EngineConfig config;
  config.contentRoot = kContent;
  ink::Engine engine(config);
  ink::installRenderModule(engine);
  const Level level = readLevelFile(kTestLevel);
  size_t pieces = 0;
  // Layout and geometry hold their rooms in the same order, so one index serves both.
  for (size_t r = 0; r < g.layout.rooms.size(); ++r)
    for (const Piece& p : g.geometry.rooms[r].pieces) {
      const auto mesh = engine.resources().load<ink::Mesh>(pieceResource(level, *g.layout.rooms[r].room, p.mesh));
      ASSERT_NE(mesh, nullptr) << p.mesh;
      EXPECT_EQ(mesh->subMeshCount(), int(p.materials.size())) << p.mesh << ": one sub-mesh per material";
      ++pieces;
    }
  // Guards against an empty level, for which the loops above would check nothing and pass.
  EXPECT_GT(pieces, 20u);
}

struct CliRun {
  int status;
  std::string out, err;
};

// Calls the command line in this process with its own streams. The program name goes in first, as
// main would receive it, and before the pointers are taken, because inserting may move the
// strings. args outlives the call, so the pointers stay valid.
CliRun cli(std::vector<std::string> args) {
  args.insert(args.begin(), "levelgen");
  std::vector<char*> argv;
  for (auto& a : args) argv.push_back(a.data());
  std::ostringstream out, err;
  const int status = runCli(int(argv.size()), argv.data(), out, err);
  return {status, out.str(), err.str()};
}

// A check also reports generated files that are out of date, so editing a level without
// regenerating it fails here.
TEST(LevelCommandLine, CommittedLevelsPassTheirCheck) {
  for (const auto& entry : fs::directory_iterator(kContent / "recipes" / "levels")) {
    const CliRun r = cli({"--content", kContent.string(), "--check", entry.path().string()});
    EXPECT_EQ(r.status, 0) << entry.path() << "\n" << r.err;
    EXPECT_EQ(r.err, "");
  }
}

TEST(LevelCommandLine, BadInputIsOneLineEachAndStatusOneAfterTheRest) {
  ink::test::TempDir dir;
  const fs::path broken = dir / "Broken.level.json", wrongRef = dir / "WrongRef.level.json";
  // Room A has no box, so this file fails while being read; the second one reads well and yields
  // findings instead.
  ink::test::writeText(broken, R"({"scene": "Broken", "rooms": [{"id": "A"}]})");
  nlohmann::json d = baseLevel();
  d["scene"] = "WrongRef";
  d["lights"] = nlohmann::json::parse(R"([{"id": "Lamp", "at": [5, 2.5, 3]}])");
  // The lamp is a light, so naming it where renderers are wanted is a reference of the wrong type.
  d["props"] = nlohmann::json::parse(
      R"([{"id": "Crate", "at": [2, 0, 2], "fields": {"Interactable": {"m_HighlightRenderers": ["@Lamp"]}}}])");
  ink::test::writeText(wrongRef, d.dump());
  const CliRun r = cli({"--content", kContent.string(), "--check", broken.string(), wrongRef.string()});
  EXPECT_EQ(r.status, 1);
  // The broken file comes first, so the findings on the second prove that the run went on past it.
  EXPECT_THAT(r.err, HasSubstr("levelgen: " + broken.string() + ": field 'rooms/0/box': missing (required)\n"));
  EXPECT_THAT(r.err, HasSubstr("levelgen: " + wrongRef.string() + ": Crate: ref-type: "));
  // Nothing was generated for this scene, so the check reports its file as missing.
  EXPECT_THAT(r.err, HasSubstr("levelgen: " + wrongRef.string() + ": Scenes/WrongRef.scene: stale: is missing"));
  // Status 2 is for a wrong command line, 1 for faults in the descriptions.
  EXPECT_EQ(cli({"--frobnicate"}).status, 2);
  EXPECT_EQ(cli({}).status, 2) << "no description";
}

TEST(LevelCommandLine, GeneratingWritesOnlyWhatChanged) {
  ink::test::TempDir dir;
  const std::string content = (dir / "content").string();
  nlohmann::json d = baseLevel();
  const fs::path file = dir / "Case.level.json";
  ink::test::writeText(file, d.dump());
  const CliRun first = cli({"--content", content, file.string()});
  ASSERT_EQ(first.status, 0) << first.err;
  EXPECT_THAT(first.out, HasSubstr("wrote " + content + "/Scenes/Case.scene"));
  EXPECT_THAT(first.out, HasSubstr("wrote " + content + "/Levels/Case/Hall.glb"));
  const CliRun second = cli({"--content", content, file.string()});
  EXPECT_THAT(second.out, ::testing::Not(HasSubstr("wrote ")));
  // Moves one side of Hall only. Its mesh must be written again, while Store's comes out the same
  // and is left alone.
  d["rooms"][0]["box"]["x"] = {0.5, 10};
  ink::test::writeText(file, d.dump());
  const CliRun third = cli({"--content", content, file.string()});
  EXPECT_THAT(third.out, HasSubstr("wrote " + content + "/Levels/Case/Hall.glb"));
  EXPECT_THAT(third.out, HasSubstr("unchanged " + content + "/Levels/Case/Store.glb"));
}

// The tables name components and fields by the spec's names. Types not registered yet are skipped; once one is, a
// misspelt field in a table shows here instead of silently never matching.
TEST(LevelRuleTables, NameOnlyFieldsTheirRegisteredComponentsHave) {
  ink::EngineConfig config;
  config.contentRoot = kContent;
  ink::Engine engine(config);
  inktide::installModules(engine);
  const RuleSet rules(defaultRulesFolder());
  int probed = 0;
  for (const auto& [type, field] : rules.fields()) {
    if (!ink::ComponentRegistry::instance().find(type)) continue;
    // The probe value is a made-up object. A field that exists may refuse it with some other
    // error, or accept it, and both are fine; only "unknown field" means that the table names a
    // field the component lacks.
    nlohmann::json scene = {{"objects", {{{"name", "Probe"}, {"components", {{{"type", type}, {field, {{"levelgenProbe", true}}}}}}}}}};
    try {
      ink::SceneLoader loader(engine.world(), nullptr, "probe.scene");
      // Each probe is removed at once, so that the next one starts without it in the world.
      for (ink::GameObject* root : loader.buildScene(scene)) engine.world().destroyNow(*root);
    } catch (const ink::LoadError& e) {
      EXPECT_THAT(e.what(), ::testing::Not(HasSubstr("unknown field"))) << type << "." << field;
    }
    // Counted whether or not loading threw; the final check then fails if no type in the tables
    // was registered and nothing was tested.
    ++probed;
  }
  EXPECT_GT(probed, 0) << "EventTrigger is registered: its flags at least are probed";
}

}  // namespace
}  // namespace levelgen::test
