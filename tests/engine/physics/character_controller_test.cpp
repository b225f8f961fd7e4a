/*
 * Moves a character controller against floors, stairs, walls, ramps, triggers and a moving body,
 * and checks where it ends and what it reports. The fixture lays a floor and runs one step; after
 * that a move acts at once, so many tests call it repeatedly with no step between. Steps are added
 * where trigger events, scripts or another body have to advance too. Expected positions come from
 * the 0.5 radius, the 0.05 skin and the resting height above the floor. Tables of cases reuse the
 * same spot, so each case switches its objects off before the next.
 */
#include <gmock/gmock.h>

#include "tests/engine/physics/physics_fixture.hpp"

namespace ink::test {
namespace {

// Standing on a floor at y = 0, a 2 m tall controller with a 0.05 m skin rests with its centre here.
constexpr float kRestY = 1.05f;
// Slack of 2 mm around computed resting places, far below the 0.05 skin, so a controller resting
// without its skin would fail.
constexpr float kMargin = 2e-3f;

class Controllers : public PhysicsTest {
 protected:
  void SetUp() override {
    PhysicsTest::SetUp();
    floor();
    steps(1);  // a frame of 0.02 s: velocities divide by it
  }
  // `count` moves of `delta` (gravity-like fall included by the caller).
  static void walk(CharacterController& cc, const glm::vec3& delta, int count) {
    for (int i = 0; i < count; ++i) cc.move(delta);
  }
  // A sheet 10 m wide whose foot is at z = 1 and which climbs over 6 m towards +z. The rise is 6 *
  // tan(angle): about 2.8 m at 25 degrees and 10.4 m at 60.
  static MeshCollider& ramp(float degrees) {
    const float length = 6.0f;
    const float rise = length * std::tan(glm::radians(degrees));
    GameObject& o = GameObject::create("Ramp");
    auto& mesh = o.addComponent<MeshCollider>();
    mesh.setMesh({{-5, 0, 1}, {5, 0, 1}, {5, rise, 1 + length}, {-5, rise, 1 + length}}, {0, 1, 2, 0, 2, 3});
    return mesh;
  }
};

TEST_F(Controllers, LandsAtItsHeightPlusSkinAndIsGroundedOnlyThere) {
  CharacterController& cc = controller({0, 3, 0});
  EXPECT_EQ(cc.move({0, -0.1f, 0}), kCollidedNone);
  EXPECT_FALSE(cc.isGrounded());
  // Up to 4 m of fall for a drop of less than 2 m, so the later moves press against the floor and
  // must not sink into it.
  walk(cc, {0, -0.1f, 0}, 40);
  EXPECT_NEAR(cc.transform().position().y, kRestY, kMargin);
  EXPECT_TRUE(cc.isGrounded());
  EXPECT_EQ(cc.collisionFlags(), kCollidedBelow);
  cc.move({0, 0.5f, 0});
  EXPECT_FALSE(cc.isGrounded());
}

TEST_F(Controllers, ClimbsAStairWithinTheStepOffsetAndNotAHigherOne) {
  struct Case {
    float stair;
    bool climbs;
  } cases[] = {{0.25f, true}, {0.29f, true}, {0.4f, false}, {0.8f, false}};
  for (const Case& c : cases) {
    // The stair stands on the floor with its front face at z = 2.5 - 1.5 = 1 and its back at z =
    // 4.
    BoxCollider& step = box("Stair", {0, c.stair / 2, 2.5f}, {4, c.stair, 3});
    CharacterController& cc = controller({0, kRestY, 0});
    walk(cc, {0, -0.1f, 0}, 2);
    // Asks for 3 m forward, which ends on top of the stair if it is climbed. The small fall in
    // each move keeps the controller pressed to the ground.
    walk(cc, {0, -0.1f, 0.1f}, 30);
    const glm::vec3 p = cc.transform().position();
    if (c.climbs) {
      EXPECT_NEAR(p.y, kRestY + c.stair, kMargin) << c.stair;
      EXPECT_GT(p.z, 2.5f) << c.stair;
    } else {
      EXPECT_NEAR(p.y, kRestY, kMargin) << c.stair;
      // Held radius + skin from the face (a low stair meets the round bottom a little later).
      EXPECT_GT(p.z, 1.0f - 0.5f - 0.05f - kMargin) << c.stair;
      EXPECT_LT(p.z, 0.51f) << c.stair;
      EXPECT_TRUE(cc.collisionFlags() & kCollidedSides) << c.stair;
    }
    EXPECT_TRUE(cc.isGrounded()) << c.stair;
    // The next case builds its stair and controller in the same place, so both of these have to
    // leave the world first.
    step.gameObject().setActive(false);
    cc.gameObject().setActive(false);
  }
}

TEST_F(Controllers, SlidesAlongAWallMetAtAnAngle) {
  BoxCollider& wall = box("Wall", {0, 1, 3}, {20, 2, 1});
  wall.transform().setEulerAngles({0, 30, 0});
  CharacterController& cc = controller({0, kRestY, 0});
  // Without the wall this would reach z = 4. The wall is met after about 1.8 m; of the 2.2 m left,
  // half (sin 30) runs along the wall, which gives about 0.96 m in x although no move asked for
  // any.
  walk(cc, {0, -0.01f, 0.1f}, 40);
  const glm::vec3 p = cc.transform().position();
  // Stopped at the wall (radius + skin from its face) but carried sideways along it.
  const glm::vec3 normal = -wall.transform().forward();
  // Distance from the wall's middle plane less half its thickness of 1, which is the distance from
  // its face.
  const float gap = glm::dot(p - wall.transform().position(), normal) - 0.5f;
  EXPECT_NEAR(gap, 0.5f + 0.05f, 0.02f);
  EXPECT_GT(std::abs(p.x), 0.8f);
  EXPECT_TRUE(cc.collisionFlags() & kCollidedSides);
  EXPECT_NEAR(p.y, kRestY, kMargin);
}

TEST_F(Controllers, WalksUpAGentleSlopeAndStopsAtOneSteeperThanTheLimit) {
  ramp(25.0f);
  CharacterController& cc = controller({0, kRestY, 0});
  walk(cc, {0, -0.1f, 0.1f}, 40);
  EXPECT_GT(cc.transform().position().y, kRestY + 1.0f);
  EXPECT_TRUE(cc.isGrounded());

  destroy(cc.gameObject());
  destroy(GameObject::find("Ramp"));
  // Lets the destroyed ramp and controller go before the steeper ramp is built where the first one
  // stood.
  steps(1);
  ramp(60.0f);
  CharacterController& steep = controller({0, kRestY, 0});
  walk(steep, {0, -0.1f, 0.1f}, 60);
  // The round bottom may ride a little way up the foot of the ramp, hence the allowance; 6 m of
  // forward moves must gain no more than that.
  EXPECT_LT(steep.transform().position().y, kRestY + 0.35f);
  EXPECT_LT(steep.transform().position().z, 1.5f);
}

TEST_F(Controllers, VelocityIsTheAchievedMotionOfTheLastMove) {
  CharacterController& cc = controller({0, kRestY, 0});
  cc.move({0.1f, 0, 0});
  EXPECT_NEAR(cc.velocity().x, 0.1f / 0.02f, 1e-3f);
  box("Wall", {1.6f, 1, 0}, {1, 4, 4});
  // The wall's face is at x = 1.6 - 0.5 = 1.1. The ten moves ask for 1 m but only 0.45 m is free,
  // so the last ones achieve nothing and the velocity is zero despite the request.
  walk(cc, {0.1f, 0, 0}, 10);
  EXPECT_NEAR(cc.velocity().x, 0.0f, 1e-3f);
  EXPECT_NEAR(cc.transform().position().x, 1.1f - 0.5f - 0.05f, kMargin);
}

TEST_F(Controllers, TripsTriggersAndReportsOnlySolidsToItsHitCallback) {
  struct Hits : Behaviour, ControllerHitListener {
    std::vector<std::string> names;
    glm::vec3 lastDirection{0.0f};
    void onControllerColliderHit(const ControllerColliderHit& hit) override {
      names.push_back(hit.gameObject().name());
      lastDirection = hit.moveDirection;
    }
  };
  std::vector<std::string> events;
  BoxCollider& zone = box("Zone", {0, 1, 3}, {4, 2, 1}, true);
  auto& log = zone.gameObject().addComponent<ContactLog>();
  log.out = &events;
  box("Wall", {0, 1, 8}, {4, 4, 1});
  CharacterController& cc = controller({0, kRestY, 0});
  auto& hits = cc.gameObject().addComponent<Hits>();
  // 10 m of travel crosses the zone at z 2.5 to 3.5 and then presses on the wall's face at z =
  // 7.5. Stepping after each move lets the entry and the exit be noticed on the way.
  for (int i = 0; i < 100; ++i) {
    cc.move({0, 0, 0.1f});
    steps(1);
  }
  EXPECT_THAT(events, ::testing::ElementsAre("Zone.triggerEnter:Player", "Zone.triggerExit:Player"));
  EXPECT_THAT(hits.names, ::testing::Contains("Wall"));
  EXPECT_THAT(hits.names, ::testing::Not(::testing::Contains("Zone")));
  // The reported direction has unit length, although each move is only 0.1 long.
  EXPECT_EQ(hits.lastDirection, glm::vec3(0, 0, 1));
  EXPECT_NEAR(cc.transform().position().z, 7.5f - 0.55f, kMargin);
}

TEST_F(Controllers, SettingThePositionWarpsAndAMovingParentCarriesIt) {
  CharacterController& cc = controller({0, kRestY, 0});
  cc.transform().setPosition({10, kRestY, 10});
  cc.move({0, -0.1f, 0});
  EXPECT_NEAR(cc.transform().position().x, 10.0f, 1e-5f);
  EXPECT_TRUE(cc.isGrounded());
  EXPECT_TRUE(physics->checkSphere({10, kRestY, 10}, 0.1f));

  GameObject& lift = GameObject::create("Lift");
  cc.transform().setParent(&lift.transform());
  lift.transform().setPosition({0, 2, 0});
  // The lift has raised its child by 2 m, and this small move starts from there: 1.05 + 2 - 0.01 =
  // 3.04. It is also what refreshes the grounded state, now that the floor is out of reach.
  cc.move({0, -0.01f, 0});
  EXPECT_NEAR(cc.transform().position().y, kRestY + 2.0f - 0.01f, 1e-4f);
  EXPECT_FALSE(cc.isGrounded());
}

TEST_F(Controllers, SimpleMoveFallsWithGravityAndWalksOnceGrounded) {
  struct Walker : Behaviour {
    CharacterController* cc = nullptr;
    void update() override { cc->simpleMove({2, 5, 0}); }  // y of the speed is ignored
  };
  CharacterController& cc = controller({0, 2, 0});
  cc.gameObject().addComponent<Walker>().cc = &cc;
  // 50 frames of 0.02 s make 1 s, so 2 m/s gives x = 2. That leaves no time lost to the fall of
  // about 0.95 m: the sideways speed applies in the air as well.
  steps(50);
  EXPECT_NEAR(cc.transform().position().y, kRestY, kMargin);
  EXPECT_TRUE(cc.isGrounded());
  EXPECT_NEAR(cc.transform().position().x, 2.0f, 0.05f);
  EXPECT_NEAR(cc.velocity().x, 2.0f, 1e-3f);
}

TEST_F(Controllers, WarpedIntoGeometryItIsPushedOutOnItsNextMove) {
  struct Case {
    const char* what;
    glm::vec3 warp;
    glm::vec3 pushedTo;  // the centre after one small move
    float walkedTo;      // x after walking 1 m on along +x
  } cases[] = {
      // The wall spans x 2..3: out through the nearer face and blocked there, never through to the far side.
      {"centre inside a wall", {2.2f, kRestY, 0}, {1.5f, kRestY, 0}, 1.45f},
      {"side sunk into a wall", {1.7f, kRestY, 0}, {1.5f, kRestY, 0}, 1.45f},
      {"feet sunk into the floor", {-4, kRestY - 0.6f, 0}, {-4, kRestY, 0}, -3.0f},
      {"into a wall and the floor", {1.8f, kRestY - 0.3f, 0}, {1.5f, kRestY, 0}, 1.45f},
  };
  box("Wall", {2.5f, 1, 0}, {1, 2, 4});
  for (const Case& c : cases) {
    CharacterController& cc = controller({-4, kRestY, 0});
    cc.transform().setPosition(c.warp);
    cc.move({0, -0.01f, 0});
    const glm::vec3 p = cc.transform().position();
    // The wide tolerance accepts a push that ends at the surface itself or one that also restores
    // the 0.05 skin. The exact resting place is checked after the walk.
    EXPECT_NEAR(p.x, c.pushedTo.x, 0.06f) << c.what;
    EXPECT_NEAR(p.y, c.pushedTo.y, 0.06f) << c.what;
    walk(cc, {0.05f, -0.05f, 0}, 20);
    EXPECT_NEAR(cc.transform().position().x, c.walkedTo, kMargin) << c.what;
    EXPECT_NEAR(cc.transform().position().y, kRestY, kMargin) << c.what;
    EXPECT_TRUE(cc.isGrounded()) << c.what;
    cc.gameObject().setActive(false);
  }
}

TEST_F(Controllers, SunkIntoAMeshFloorItRisesBackOnIt) {
  GameObject& o = GameObject::create("Deck");
  o.transform().setPosition({0, 2, 0});
  o.addComponent<MeshCollider>().setMesh({{-5, 0, -5}, {5, 0, -5}, {5, 0, 5}, {-5, 0, 5}}, {0, 2, 1, 0, 3, 2});
  CharacterController& cc = controller({0, 2 + kRestY, 0});
  // The deck is a sheet without thickness, so there is no solid to be inside of. The feet are half
  // a metre below it while the centre stays above, and the controller must come back up even
  // though the moves point down.
  cc.transform().setPosition({0, 2 + kRestY - 0.5f, 0});
  walk(cc, {0, -0.05f, 0}, 3);
  EXPECT_NEAR(cc.transform().position().y, 2 + kRestY, kMargin);
  EXPECT_TRUE(cc.isGrounded());
}

TEST_F(Controllers, AKinematicBodyMovingIntoItPushesItAheadWithoutPassingThrough) {
  GameObject& pusher = GameObject::create("Pusher");
  pusher.transform().setPosition({-2, 1, 0});
  pusher.addComponent<BoxCollider>().setSize({1, 2, 3});
  pusher.addComponent<Rigidbody>().setKinematic(true);
  CharacterController& cc = controller({0, kRestY, 0});
  // The controller only asks to go down, so its whole travel in x comes from the pusher, which
  // advances 0.15 m a frame and ends with its face at x = 3. The gap is checked every frame to
  // catch a passing overlap that the final position would hide.
  for (int i = 0; i < 30; ++i) {
    pusher.transform().setPosition(pusher.transform().position() + glm::vec3(0.15f, 0, 0));
    cc.move({0, -0.05f, 0});
    steps(1);
    const float gap = cc.transform().position().x - (pusher.transform().position().x + 0.5f);
    ASSERT_GT(gap, 0.5f - 0.01f) << "frame " << i;  // the radius clear of the pusher's face: never inside it
  }
  EXPECT_GT(cc.transform().position().x, 2.0f);
  EXPECT_NEAR(cc.transform().position().y, kRestY, kMargin);
}

}  // namespace
}  // namespace ink::test
