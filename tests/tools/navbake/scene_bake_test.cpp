// navbake over a small scene: the file it writes is the one the game then takes as it is, and a second run changes
// nothing.
#include <fstream>

#include "app/modules.hpp"
#include "engine/core/world.hpp"
#include "engine/nav/nav_surface.hpp"
#include "engine/resources/resources.hpp"
#include "engine/scene/scene_manager.hpp"
#include "tests/support/engine_fixture.hpp"
#include "tools/navbake/scene_bake.hpp"

namespace ink::test {
namespace {

// The floor's top is at -0.25 + 0.25 = 0. The wall spans x from -2 to 6, up to the floor's edge,
// which leaves a way round it only on the side from -6 to -2.
constexpr const char* kScene = R"({"objects": [
  {"name": "Navigation", "components": [{"type": "NavSurface"}]},
  {"name": "Floor", "position": [0, -0.25, 0], "components": [{"type": "BoxCollider", "m_Size": [12, 0.5, 12]}]},
  {"name": "Wall", "position": [2, 1.5, 0], "components": [{"type": "BoxCollider", "m_Size": [8, 3, 0.2]}]}
]})";

class NavbakeTest : public EngineTest {
 protected:
  // The base class goes first because the engine is used right after it, and the modules are
  // installed before a test loads any scene.
  void SetUp() override {
    EngineTest::SetUp();
    inktide::installModules(*engine);
    writeContent("Scenes/Yard.scene", kScene);
    writeContent("Scenes/Empty.scene", R"({"objects": []})");
  }
};

TEST_F(NavbakeTest, WritesTheFileTheGameTakes) {
  const auto first = tools::bakeSceneNavigation(content, content / "Scenes/Yard.scene");
  ASSERT_EQ(first.size(), 1u);
  // Searching backwards from position 0 can match only at the start, so this tests for a prefix.
  // The size after the bracket is left open.
  EXPECT_EQ(first[0].rfind("wrote " + (content / "Levels/Yard.navmesh").string() + " (", 0), 0u) << first[0];
  const auto second = tools::bakeSceneNavigation(content, content / "Scenes/Yard.scene");
  ASSERT_EQ(second.size(), 1u);
  EXPECT_EQ(second[0].rfind("unchanged ", 0), 0u) << second[0];
  // A scene without a NavSurface has nothing to bake and gives no report lines, rather than an
  // error.
  EXPECT_TRUE(tools::bakeSceneNavigation(content, content / "Scenes/Empty.scene").empty());

  // The navmesh was written after the engine was set up, so the resources are scanned again before
  // the scene that needs the file is loaded.
  engine->resources().rescan();
  engine->scenes().loadSceneImmediately("Yard");
  frames(1);
  auto surfaces = engine->world().findObjectsOfType<NavSurface>();
  ASSERT_EQ(surfaces.size(), 1u);
  // File means the surface took the baked data as it was. The loop below also turns any navigation
  // message above Info into a failure that shows its text.
  EXPECT_EQ(surfaces[0]->source(), NavSurface::Source::File);
  for (const LogEntry& e : log.entries())
    if (e.level != LogLevel::Info && e.text.find("Navigation") != std::string::npos) ADD_FAILURE() << e.text;
  EXPECT_TRUE(log.contains("Navigation: Yard: "));
  EXPECT_TRUE(log.contains(" polygons (file)"));
}

TEST_F(NavbakeTest, ABadSceneIsAnError) {
  // Stops with an exception at an unknown component type, instead of baking a scene that lacks
  // part of its content.
  writeContent("Scenes/Broken.scene", R"({"objects": [{"name": "X", "components": [{"type": "NoSuchThing"}]}]})");
  EXPECT_THROW(tools::bakeSceneNavigation(content, content / "Scenes/Broken.scene"), std::exception);
}

}  // namespace
}  // namespace ink::test
