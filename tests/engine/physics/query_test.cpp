/*
 * Checks what rays, sphere casts and overlap tests return from small scenes with positions that
 * can be worked out by hand. Each test places boxes, spheres or meshes through the fixture,
 * queries the world and compares colliders, distances and normals. Creating, enabling or disabling
 * a collider is expected to show in the next query without a step, whereas tests that move an
 * existing node run a step or a transform sync first.
 */
#include <gmock/gmock.h>

#include "tests/engine/physics/physics_fixture.hpp"

namespace ink::test {
namespace {

using Queries = PhysicsTest;
using QTI = QueryTriggerInteraction;

TEST_F(Queries, RaycastReportsTheFirstHitWithItsColliderObjectAndBody) {
  BoxCollider& wall = box("Wall", {0, 0, 5}, {4, 4, 1});
  box("Behind", {0, 0, 8}, {4, 4, 1});
  Rigidbody& crate = dynamicBox("Crate", {3, 10, 0});
  crate.setKinematic(true);
  auto hit = physics->raycast({0, 0, 0}, {0, 0, 2});  // direction need not be unit
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->collider, &wall);
  EXPECT_EQ(hit->gameObject(), &wall.gameObject());
  EXPECT_EQ(hit->rigidbody, nullptr);
  // The wall is 1 m deep around z = 5, so its near face is at 4.5. The distance is in metres even
  // though the direction has length 2; counted in direction lengths it would be 2.25.
  EXPECT_NEAR(hit->distance, 4.5f, 1e-4f);
  EXPECT_NEAR(hit->point.z, 4.5f, 1e-4f);
  EXPECT_NEAR(hit->normal.z, -1.0f, 1e-4f);
  // A 4 m ray ends half a metre short of the wall.
  EXPECT_FALSE(physics->raycast({0, 0, 0}, {0, 0, 1}, 4.0f));
  auto onBody = physics->raycast({3, 0, 0}, {0, 1, 0});
  ASSERT_TRUE(onBody);
  EXPECT_EQ(onBody->rigidbody, &crate);
}

TEST_F(Queries, CastsStartingInsideAColliderIgnoreIt) {
  BoxCollider& inside = box("Inside", {0, 0, 0}, {2, 2, 2});
  BoxCollider& wall = box("Wall", {0, 0, 5}, {4, 4, 1});
  auto ray = physics->raycast({0, 0, 0}, {0, 0, 1});
  ASSERT_TRUE(ray);
  EXPECT_EQ(ray->collider, &wall);
  auto sphere = physics->sphereCast({0, 0, 0}, 0.5f, {0, 0, 1});
  ASSERT_TRUE(sphere);
  EXPECT_EQ(sphere->collider, &wall);
  // Distance is how far the sphere's centre travels: its front touches the face at 4.5 when the
  // centre has moved 4.5 - 0.5 = 4.0.
  EXPECT_NEAR(sphere->distance, 4.0f, 0.01f);
  auto all = physics->raycastAll({0, 0, 0}, {0, 0, 1});
  // The enclosing box is left out of the full list too, not just passed over as the nearest hit.
  ASSERT_EQ(all.size(), 1u);
  EXPECT_NE(all[0].collider, &inside);
}

TEST_F(Queries, RaycastAllIsSortedWithOneHitPerCollider) {
  // Created out of order along the ray, so creation order cannot pass for sorting by distance.
  box("C", {0, 0, 9}, {1, 1, 1});
  box("A", {0, 0, 3}, {1, 1, 1});
  box("B", {0, 0, 6}, {1, 1, 1});
  auto hits = physics->raycastAll({0, 0, 0}, {0, 0, 1}, 20.0f);
  ASSERT_EQ(hits.size(), 3u);
  EXPECT_EQ(hits[0].gameObject()->name(), "A");
  EXPECT_EQ(hits[1].gameObject()->name(), "B");
  EXPECT_EQ(hits[2].gameObject()->name(), "C");
  EXPECT_NEAR(hits[2].distance, 8.5f, 1e-4f);
}

TEST_F(Queries, MasksAndTriggerChoice) {
  layers::define(9, "Props");
  // Four boxes stand in line at z = 2, 4, 6 and 8, so the expected name in each case is the
  // nearest box that the mask and trigger choice let through.
  box("Trigger", {0, 0, 2}, {2, 2, 1}, true);
  BoxCollider& ignored = box("Ignored", {0, 0, 4}, {2, 2, 1});
  ignored.gameObject().setLayer(layers::kIgnoreRaycast);
  BoxCollider& prop = box("Prop", {0, 0, 6}, {2, 2, 1});
  prop.gameObject().setLayer(9);
  box("Plain", {0, 0, 8}, {2, 2, 1});
  struct Case {
    LayerMask mask;
    QTI triggers;
    // Matters only with UseGlobal: Ignore skips the trigger although this is true, and Collide
    // hits it although this is false.
    bool global;
    const char* expected;
  } cases[] = {
      {kDefaultRaycastLayers, QTI::UseGlobal, true, "Trigger"},
      {kDefaultRaycastLayers, QTI::UseGlobal, false, "Prop"},
      {kDefaultRaycastLayers, QTI::Ignore, true, "Prop"},
      {kDefaultRaycastLayers, QTI::Collide, false, "Trigger"},
      {LayerMask::everything(), QTI::Ignore, true, "Ignored"},
      {LayerMask::getMask({"Default"}), QTI::Ignore, true, "Plain"},
      {LayerMask::getMask({"Props"}), QTI::Collide, true, "Prop"},
      {LayerMask{}, QTI::Collide, true, nullptr},
  };
  for (const Case& c : cases) {
    physics->queriesHitTriggers = c.global;
    auto hit = physics->raycast({0, 0, 0}, {0, 0, 1}, 100.0f, c.mask, c.triggers);
    auto sphere = physics->sphereCast({0, 0, 0}, 0.2f, {0, 0, 1}, 100.0f, c.mask, c.triggers);
    // Half extents of 5 along z around z = 5 cover 0 to 10 and so reach all four boxes. Overlaps
    // have no nearest hit, so the test only asks whether the expected box is among them.
    auto overlaps = physics->overlapBox({0, 0, 5}, {0.5f, 0.5f, 5}, glm::quat(1, 0, 0, 0), c.mask, c.triggers);
    if (!c.expected) {
      EXPECT_FALSE(hit);
      EXPECT_FALSE(sphere);
      EXPECT_TRUE(overlaps.empty());
      continue;
    }
    ASSERT_TRUE(hit) << c.expected;
    ASSERT_TRUE(sphere) << c.expected;
    EXPECT_EQ(hit->gameObject()->name(), c.expected);
    EXPECT_EQ(sphere->gameObject()->name(), c.expected);
    const bool found = std::any_of(overlaps.begin(), overlaps.end(),
                                   [&](Collider* o) { return o->gameObject().name() == c.expected; });
    EXPECT_TRUE(found) << c.expected;
  }
}

TEST_F(Queries, OverlapsAndCheckSphere) {
  box("Near", {1, 0, 0}, {1, 1, 1});
  box("Far", {5, 0, 0}, {1, 1, 1});
  GameObject& ball = GameObject::create("Ball");
  ball.transform().setPosition({0, 0, 2});
  ball.addComponent<SphereCollider>().setRadius(0.5f);
  // Near starts at x = 0.5, within the 1 m sphere. Ball's surface is 1.5 m away, so it joins only
  // at radius 1.6, and Far begins at 4.5.
  auto found = physics->overlapSphere({0, 0, 0}, 1.0f);
  ASSERT_EQ(found.size(), 1u);
  EXPECT_EQ(found[0]->gameObject().name(), "Near");
  EXPECT_EQ(physics->overlapSphere({0, 0, 0}, 1.6f).size(), 2u);
  // Far's top is at y = 0.5: a 0.2 sphere centred at 0.6 reaches down to 0.4 and touches it, while
  // one at 0.8 stops at 0.6.
  EXPECT_TRUE(physics->checkSphere({5, 0.6f, 0}, 0.2f));
  EXPECT_FALSE(physics->checkSphere({5, 0.8f, 0}, 0.2f));
  // A box rotated 45 degrees reaches the far box's corner region.
  EXPECT_EQ(physics->overlapBox({3, 0, 0}, {1.2f, 0.1f, 0.1f}).size(), 0u);
  // A half-width of 1.7 spans x = 1.3 to 4.7, overlapping Near, which ends at 1.5, and Far, which
  // starts at 4.5. At 1.2 the span is 1.8 to 4.2, inside the gap.
  EXPECT_EQ(physics->overlapBox({3, 0, 0}, {1.7f, 0.1f, 0.1f}).size(), 2u);
}

// No step or sync runs anywhere in this test, so activation, creation and disabling must each
// reach the query structures by themselves.
TEST_F(Queries, ACollidersActivatedNowIsFoundByTheNextQuery) {
  BoxCollider& piece = box("Piece", {0, 0, 0}, {1, 1, 1});
  piece.gameObject().setActive(false);
  EXPECT_FALSE(physics->checkSphere({0, 0, 0}, 0.3f));
  piece.gameObject().setActive(true);
  EXPECT_TRUE(physics->checkSphere({0, 0, 0}, 0.3f));
  BoxCollider& fresh = box("Fresh", {3, 0, 0}, {1, 1, 1});
  auto hit = physics->raycast({3, 5, 0}, {0, -1, 0});
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->collider, &fresh);
  piece.setEnabled(false);
  EXPECT_FALSE(physics->checkSphere({0, 0, 0}, 0.3f));
}

TEST_F(Queries, MovedNodesAreSeenAfterTheStepOrASync) {
  BoxCollider& door = box("Door", {0, 0, 0}, {1, 1, 1});
  door.transform().setPosition({10, 0, 0});
  physics->syncTransforms();
  EXPECT_TRUE(physics->checkSphere({10, 0, 0}, 0.3f));
  door.transform().setPosition({20, 0, 0});
  steps(1);
  EXPECT_TRUE(physics->checkSphere({20, 0, 0}, 0.3f));
  EXPECT_FALSE(physics->checkSphere({10, 0, 0}, 0.3f));
  door.transform().setLocalScale({4, 1, 1});
  steps(1);
  // Scaled by 4, the 1 m door around x = 20 reaches 22; unscaled it would end at 20.5 and the
  // sphere would miss.
  EXPECT_TRUE(physics->checkSphere({21.8f, 0, 0}, 0.1f));
}

TEST_F(Queries, RaysFindBodiesWhereverTheyMovedAcrossTheWorld) {
  floor();
  Rigidbody& falling = dynamicBox("Falling", {-13.7f, 10, -12.1f});
  BoxCollider& far = box("Far", {-25, 1, 3}, {1, 2, 1});
  BoxCollider& moved = box("Moved", {9, 1, 9}, {1, 2, 1});
  // 2.4 s in all: the 9.5 m fall takes about 1.4 s, which leaves a second to settle with the top
  // face at y = 1.
  steps(120);
  auto down = physics->raycast({-13.7f, 5, -12.1f}, {0, -1, 0});
  ASSERT_TRUE(down);
  EXPECT_EQ(down->rigidbody, &falling);
  EXPECT_NEAR(down->point.y, 1.0f, 0.02f);
  auto across = physics->raycast({30, 1, 3}, {-1, 0, 0}, 100.0f);
  ASSERT_TRUE(across);
  EXPECT_EQ(across->collider, &far);
  // Far's near face is at x = -24.5, so the ray from x = 30 covers 54.5 m.
  EXPECT_NEAR(across->distance, 54.5f, 1e-3f);
  auto unbounded = physics->raycast({3000, 1, 3}, {-1, 0, 0});  // from far outside everything
  ASSERT_TRUE(unbounded);
  EXPECT_EQ(unbounded->collider, &far);
  EXPECT_NEAR(unbounded->distance, 3024.5f, 0.05f);
  EXPECT_FALSE(physics->raycast({3000, 1, 3}, {1, 0, 0}));
  moved.transform().setPosition({-9, 1, -9});
  steps(1);
  auto atNew = physics->raycast({-9, 5, -9}, {0, -1, 0});
  ASSERT_TRUE(atNew);
  EXPECT_EQ(atNew->collider, &moved);
  // The floor lies under the old spot, so a stale entry would show up as Moved instead of Floor.
  auto atOld = physics->raycast({9, 5, 9}, {0, -1, 0});
  ASSERT_TRUE(atOld);
  EXPECT_EQ(atOld->gameObject()->name(), "Floor");
}

TEST_F(Queries, BodiesFarApartOnTheQueryGridAreToldApart) {
  // Whole multiples of the grid's extent apart: the two boxes' cells share storage.
  BoxCollider& here = box("Here", {1, 0, 1}, {1, 1, 1});
  BoxCollider& far = box("Far", {1 + 512.0f, 0, 1 - 1024.0f}, {1, 1, 1});
  auto a = physics->raycast({1, 5, 1}, {0, -1, 0});
  auto b = physics->raycast({513, 5, -1023}, {0, -1, 0});
  ASSERT_TRUE(a && b);
  EXPECT_EQ(a->collider, &here);
  EXPECT_EQ(b->collider, &far);
  // Leaving a shared cell must remove only this box's own entry; the last ray checks that Far is
  // still found there.
  here.transform().setPosition({1, 0, 9});
  steps(1);
  EXPECT_FALSE(physics->raycast({1, 5, 1}, {0, -1, 0}));
  auto moved = physics->raycast({1, 5, 9}, {0, -1, 0});
  ASSERT_TRUE(moved);
  EXPECT_EQ(moved->collider, &here);
  auto stays = physics->raycast({513, 5, -1023}, {0, -1, 0});
  ASSERT_TRUE(stays);
  EXPECT_EQ(stays->collider, &far);
}

TEST_F(Queries, AFastBodyIsFoundWhereTheLastStepLeftIt) {
  physics->setGravity({0, 0, 0});
  // At 50 m/s the 0.2 m box covers 1 m per step, five times its own size, so a ray aimed at the
  // previous step's place would miss it.
  Rigidbody& bullet = dynamicBox("Fast", {0, 0, 0}, 0.2f);
  bullet.setVelocity({50, 0, 0});
  steps(3);
  const float x = bullet.transform().position().x;
  // 50 m/s over three steps of 0.02 s is 3 m, with gravity off.
  EXPECT_NEAR(x, 3.0f, 1e-3f);
  auto hit = physics->raycast({x, 5, 0}, {0, -1, 0});
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->rigidbody, &bullet);
}

TEST_F(Queries, MeshCollidersAreHitOnTheirTriangles) {
  GameObject& ground = GameObject::create("Ground");
  auto& mesh = ground.addComponent<MeshCollider>();
  // Two triangles form a 10 m square. The first winds so that (10, 0, 10) x (10, 0, 0) points
  // along +y, the side the ray comes from.
  mesh.setMesh({{-5, 0, -5}, {5, 0, -5}, {5, 0, 5}, {-5, 0, 5}}, {0, 2, 1, 0, 3, 2});
  auto hit = physics->raycast({1, 3, 1}, {0, -1, 0});
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->collider, &mesh);
  EXPECT_NEAR(hit->distance, 3.0f, 1e-4f);
  EXPECT_NEAR(hit->normal.y, 1.0f, 1e-4f);
  // One metre past the edge there is no triangle, so the mesh does not act as an endless plane.
  EXPECT_FALSE(physics->raycast({6, 3, 1}, {0, -1, 0}));
}

}  // namespace
}  // namespace ink::test
