// The layer collision matrix and gravity from ProjectSettings/Physics.json.
#include "tests/engine/physics/physics_fixture.hpp"

namespace ink::test {
namespace {

// Built on EngineTest rather than PhysicsTest because the settings file has to be written before
// the module is installed, and PhysicsTest installs it in SetUp.
class PhysicsSettingsTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    // The JSON refers to layers by name, so both names must exist before a test installs the
    // module.
    layers::define(16, "Barrier");
    layers::define(17, "Hunter");
  }
  PhysicsWorld& install(const std::string& json) {
    writeContent("ProjectSettings/Physics.json", json);
    installPhysicsModule(*engine);
    return PhysicsWorld::current();
  }
};

TEST_F(PhysicsSettingsTest, CollidesOnlyWithLetsEveryOtherLayerThrough) {
  PhysicsWorld& w = install(R"({"collidesOnlyWith": {"Barrier": ["Hunter"]}, "ignoreCollisions": [["Default", "Water"]],
                               "gravity": [0, -20, 0]})");
  EXPECT_FALSE(w.getIgnoreLayerCollision(16, 17));
  EXPECT_TRUE(w.getIgnoreLayerCollision(16, 0));
  // Barrier's list names only Hunter, so Barrier is cut off even from itself.
  EXPECT_TRUE(w.getIgnoreLayerCollision(16, 16));
  EXPECT_TRUE(w.getIgnoreLayerCollision(0, 4));
  // Neither rule mentions this pair, so it keeps colliding.
  EXPECT_FALSE(w.getIgnoreLayerCollision(0, 17));
  EXPECT_EQ(w.gravity(), glm::vec3(0, -20, 0));
  EXPECT_EQ(log.count(LogLevel::Error), 0);

  // A barrier across the way: the hunter's capsule is stopped by it, anyone else's walks through.
  GameObject& barrier = GameObject::create("Barrier");
  barrier.setLayer(16);
  barrier.transform().setPosition({0, 1, 1});
  barrier.addComponent<BoxCollider>().setSize({4, 2, 0.2f});
  // The barrier's near face is at z = 0.9, so a capsule of radius 0.3 is held near z = 0.6, while
  // an unhindered one travels the full 2 m. The 1.5 threshold separates the two.
  for (int layer : {0, 17}) {
    GameObject& walker = GameObject::create("Walker");
    walker.setLayer(layer);
    walker.transform().setPosition({0, 1, 0});
    auto& cc = walker.addComponent<CharacterController>();
    cc.setRadius(0.3f);
    cc.setHeight(1.8f);
    frames(1, 0.02);
    cc.move({0, 0, 2});
    EXPECT_EQ(walker.transform().position().z > 1.5f, layer == 0) << "layer " << layer;
    destroy(walker);
  }
}

struct BadFile {
  const char* json;
  // A fragment the logged error must contain, not the whole message.
  const char* says;
};
class BadPhysicsSettingsTest : public PhysicsSettingsTest, public ::testing::WithParamInterface<BadFile> {};

// A bad entry voids the whole file: the "Nowhere" case also carries a well-formed gravity of -1,
// yet gravity must stay at -9.81.
TEST_P(BadPhysicsSettingsTest, IsOneErrorAndChangesNothing) {
  PhysicsWorld& w = install(GetParam().json);
  EXPECT_EQ(log.count(LogLevel::Error), 1);
  EXPECT_TRUE(log.contains("Physics.json")) << GetParam().json;
  EXPECT_TRUE(log.contains(GetParam().says)) << GetParam().json;
  // Both orders of each pair are checked; ASSERT ends the test at the first wrong one instead of
  // reporting up to 1024.
  for (int a = 0; a < 32; ++a)
    for (int b = 0; b < 32; ++b) ASSERT_FALSE(w.getIgnoreLayerCollision(a, b));
  EXPECT_EQ(w.gravity(), glm::vec3(0, -9.81f, 0));
}

INSTANTIATE_TEST_SUITE_P(
    Files, BadPhysicsSettingsTest,
    ::testing::Values(BadFile{"{\"collidesOnlyWith\": ", "malformed JSON"},
                      BadFile{R"({"ignoreCollisions": [["Default", "Nowhere"]], "gravity": [0, -1, 0]})",
                              "unknown layer 'Nowhere'"},
                      BadFile{R"({"collidesOnlyWith": {"Barrier": "Hunter"}})", "needs a list of layers"},
                      BadFile{R"({"gravity": [0, -1]})", "\"gravity\" is [x, y, z]"},
                      BadFile{R"({"gravitation": [0, -1, 0]})", "unknown key \"gravitation\""}));

// A missing file is a normal setup, not an error: it logs nothing and leaves the defaults.
TEST_F(PhysicsSettingsTest, NoFileKeepsEveryPairColliding) {
  installPhysicsModule(*engine);
  EXPECT_FALSE(PhysicsWorld::current().getIgnoreLayerCollision(16, 0));
  EXPECT_EQ(log.count(LogLevel::Error), 0);
}

}  // namespace
}  // namespace ink::test
