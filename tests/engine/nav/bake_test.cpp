// What a bake lets through: doorways, steps and slopes against the agent's capsule, and which colliders count.
#include <cmath>

#include "engine/nav/nav_bake.hpp"
#include "engine/nav/nav_exclude.hpp"
#include "engine/physics/rigidbody.hpp"
#include "tests/engine/nav/nav_fixture.hpp"

namespace ink::test {
namespace {

// Start and goal on either side of an obstacle that spans the floor, so a path between them exists
// only if the obstacle lets the agent through.
constexpr glm::vec3 kSouth{0, 0, -4}, kNorth{0, 0, 4};

struct DoorCase {
  float width;
  bool passes;
  float offset;  // of the doorway along the wall
};
class DoorwayTest : public NavTest, public ::testing::WithParamInterface<DoorCase> {};

TEST_P(DoorwayTest, OpenWhenTheCapsuleFits) {
  floor();
  const auto [width, passes, offset] = GetParam();
  // Each wall piece takes half of the 20 m floor less half the doorway. For 1.1 m that is 9.45 m,
  // leaving the gap from x = -0.55 to 0.55. An offset shifts both pieces and the end points
  // together; the few centimetres this opens at the floor's edge are far too narrow for the
  // capsule.
  const float side = 10.0f - width * 0.5f;
  box("Wall West", {-10.0f + side * 0.5f + offset, 1.5f, 0}, {side, 3.0f, 0.2f});
  box("Wall East", {10.0f - side * 0.5f + offset, 1.5f, 0}, {side, 3.0f, 0.2f});
  EXPECT_EQ(connected(kSouth + glm::vec3(offset, 0, 0), kNorth + glm::vec3(offset, 0, 0)), passes) << width << " m";
}
// The capsule is 0.9 m across: 0.8 m stops it; the usual 1.1 m doorway and wider let it through, wherever the
// doorway lies on the voxel grid.
INSTANTIATE_TEST_SUITE_P(Widths, DoorwayTest,
                         ::testing::Values(DoorCase{0.8f, false, 0.0f}, DoorCase{1.1f, true, 0.0f},
                                           DoorCase{1.1f, true, 0.03f}, DoorCase{1.1f, true, 0.07f},
                                           DoorCase{2.0f, true, 0.0f}));

struct StepCase {
  float height;
  bool passes;
};
class StepTest : public NavTest, public ::testing::WithParamInterface<StepCase> {};

TEST_P(StepTest, ClimbsStepsUpToItsClimb) {
  floor();
  const float h = GetParam().height;
  // Its top lies at y = h and its front edge at z = 2, so the only way up is one step of height h.
  box("Platform", {0, h * 0.5f, 5.0f}, {20, h, 6});  // spans the floor's width: no way round
  EXPECT_EQ(connected(kSouth, {0, h, 5}), GetParam().passes) << h << " m";
}
INSTANTIATE_TEST_SUITE_P(Heights, StepTest, ::testing::Values(StepCase{0.3f, true}, StepCase{0.6f, false}));

struct SlopeCase {
  float degrees;
  bool passes;
};
class SlopeTest : public NavTest, public ::testing::WithParamInterface<SlopeCase> {};

TEST_P(SlopeTest, WalksUpRampsUpToItsSlopeLimit) {
  floor(40.0f);
  // For 30 degrees the run is 2 / tan 30 = 3.46 m and the ramp is 2 / sin 30 = 4 m long; for 60
  // degrees they are 1.15 m and 2.31 m.
  const float a = glm::radians(GetParam().degrees), rise = 2.0f, run = rise / std::tan(a), t = 0.2f;
  // A ramp from the floor at z = 0 up to a walled-off platform `rise` high beyond z = run.
  const glm::quat tilt = glm::angleAxis(-a, glm::vec3(1, 0, 0));
  const glm::vec3 normal = tilt * glm::vec3(0, 1, 0);
  // The box is sunk half its thickness along its own normal, so that its top face, not its middle,
  // runs from the floor's edge at z = 0 to the platform's at z = run. Without this there would be
  // a lip at both ends.
  box("Ramp", glm::vec3(0, rise * 0.5f, run * 0.5f) - normal * (t * 0.5f), {3, t, rise / std::sin(a)}, tilt);
  // The front face stands 2 m high across the whole floor, which leaves the ramp as the only way
  // up.
  box("Platform", {0, rise * 0.5f, run + 4.0f}, {40, rise, 8});
  EXPECT_EQ(connected({0, 0, -3}, {0, rise, run + 4.0f}), GetParam().passes) << GetParam().degrees << " degrees";
}
INSTANTIATE_TEST_SUITE_P(Angles, SlopeTest, ::testing::Values(SlopeCase{30.0f, true}, SlopeCase{60.0f, false}));

// A wall right across the floor, changed by each case; only the plain solid one blocks the way.
struct LeftOutCase {
  const char* what;
  // A plain function pointer is enough because the lambdas below capture nothing. Each one must
  // finish its change before the bake, which reads the scene as it stands.
  void (*change)(BoxCollider& wall);
  bool blocks;
};
class LeftOutTest : public NavTest, public ::testing::WithParamInterface<LeftOutCase> {};

TEST_P(LeftOutTest, OnlyStaticSolidsOnTheBakedLayersBlock) {
  layers::define(16, "Ghost");
  floor();
  BoxCollider& wall = box("Wall", {0, 1.5f, 0}, {20, 3, 0.2f});
  GetParam().change(wall);
  NavSurface& s = GameObject::create("Navigation").addComponent<NavSurface>();
  // Layer 16 is left out in each case, but only the wall that is moved onto that layer is affected
  // by it.
  s.m_Layers.value &= ~(1u << 16);
  // connected() bakes a default surface when none is set, and that one would not have the layer
  // mask chosen here.
  surface = &s;
  s.build();
  EXPECT_EQ(connected(kSouth, kNorth), !GetParam().blocks) << GetParam().what;
}
INSTANTIATE_TEST_SUITE_P(
    Colliders, LeftOutTest,
    ::testing::Values(
        LeftOutCase{"a solid wall", [](BoxCollider&) {}, true},
        LeftOutCase{"a trigger", [](BoxCollider& w) { w.setTrigger(true); }, false},
        LeftOutCase{"a body that moves", [](BoxCollider& w) { w.gameObject().addComponent<Rigidbody>().setKinematic(true); }, false},
        LeftOutCase{"under a NavExclude", [](BoxCollider& w) {
          // The NavExclude sits on the parent, so this also checks that it reaches the colliders
          // beneath it.
          GameObject& gate = GameObject::create("Gate");
          gate.addComponent<NavExclude>();
          w.transform().setParent(&gate.transform());
        }, false},
        LeftOutCase{"on a layer the surface leaves out", [](BoxCollider& w) { w.gameObject().setLayer(16); }, false},
        LeftOutCase{"switched off", [](BoxCollider& w) { w.setEnabled(false); }, false}));

TEST_F(NavTest, NothingToWalkOnGivesNoMeshAndAWarning) {
  // There is no floor, and the pillar's 0.2 m top is too narrow for a capsule 0.9 m across, so no
  // polygon is left.
  box("Pillar", {0, 5, 0}, {0.2f, 10, 0.2f});
  NavSurface& s = bake();
  EXPECT_EQ(s.mesh(), nullptr);
  EXPECT_EQ(Navigation::current().mesh(), nullptr);
  EXPECT_TRUE(log.contains("Navigation: Untitled: 0 polygons (baked in"));
  EXPECT_TRUE(log.contains("nothing to walk on"));
}

TEST_F(NavTest, InvalidSettingsAreAnErrorNotACrash) {
  floor();
  NavSurface& s = GameObject::create("Navigation").addComponent<NavSurface>();
  s.m_CellSize = 0.0f;
  // A failed bake must come back normally, leaving no mesh and an error in the log.
  s.build();
  EXPECT_EQ(s.mesh(), nullptr);
  EXPECT_TRUE(log.contains("Navigation: Untitled: the bake failed: the bake settings are invalid"));
}

TEST_F(NavTest, SurfaceTakesTheAgentsCapsule) {
  GameObject& agent = GameObject::create("Agent");
  auto& cc = agent.addComponent<CharacterController>();
  cc.setRadius(0.3f);
  cc.setHeight(1.2f);
  cc.setStepOffset(0.25f);
  cc.setSlopeLimit(30.0f);
  NavSurface& s = GameObject::create("Navigation").addComponent<NavSurface>();
  s.m_Agent = &cc;
  // Settings can be read without baking. The four values all differ, so two fields taken in the
  // wrong order would show.
  const NavBakeSettings settings = s.settings();
  EXPECT_FLOAT_EQ(settings.agentRadius, 0.3f);
  EXPECT_FLOAT_EQ(settings.agentHeight, 1.2f);
  EXPECT_FLOAT_EQ(settings.agentClimb, 0.25f);
  EXPECT_FLOAT_EQ(settings.agentSlope, 30.0f);
}

}  // namespace
}  // namespace ink::test
