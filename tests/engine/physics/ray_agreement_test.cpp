// The ray query's shortcuts (the body grid, lone boxes tested from their cached pose, the triangle grids of meshes)
// must answer exactly what testing every body through Bullet answers, on a busy scene and many random rays.
#include <gmock/gmock.h>

#include "engine/math/random.hpp"
#include "engine/physics/internal/world_impl.hpp"
#include "tests/engine/physics/physics_fixture.hpp"

namespace ink::test {
namespace {

// Each test draws rays over one random scene and compares the public query with reference(), which
// tests each body. Scene and rays share the engine's generator, so one more draw in build()
// changes all that follows.
class RayAgreement : public PhysicsTest {
 protected:
  void SetUp() override {
    PhysicsTest::SetUp();
    layers::define(9, "Props");
    build();
    // 0.8 s of falling covers about 3.1 m, so props dropped from higher up can still be in the air
    // when the rays are cast.
    steps(40);  // props fall, some come to rest on the ground or the walls
  }

  void build() {
    Random& rng = engine->random();
    auto spot = [&](float y) { return glm::vec3(rng.range(-20.0f, 20.0f), y, rng.range(-20.0f, 20.0f)); };
    // The two meshes are 90 m and 6 m across, one for each way of filing a mesh.
    ground(rng, "Ground", 90, 1.0f, {0, 0, 0});
    ground(rng, "Mound", 12, 0.5f, {-8, 1.2f, 6});
    // Every fifth wall is a trigger and every third is on layer 9, so walls 0, 15, 30 and 45 are
    // both, and masks and trigger choices get tested together.
    for (int i = 0; i < 60; ++i) {
      BoxCollider& wall = box("Wall" + std::to_string(i), spot(rng.range(0.0f, 2.0f)),
                              {rng.range(0.3f, 4.0f), rng.range(0.5f, 3.0f), rng.range(0.2f, 2.0f)}, i % 5 == 0);
      wall.transform().setEulerAngles({rng.range(-30.0f, 30.0f), rng.range(0.0f, 360.0f), rng.range(-30.0f, 30.0f)});
      if (i % 3 == 0) wall.gameObject().setLayer(9);
    }
    for (int i = 0; i < 30; ++i) {
      Rigidbody& prop = dynamicBox("Prop" + std::to_string(i), spot(rng.range(1.0f, 6.0f)), rng.range(0.2f, 1.0f));
      prop.transform().setEulerAngles({rng.range(0.0f, 90.0f), rng.range(0.0f, 90.0f), 0});
      if (i % 4 == 0) prop.gameObject().setLayer(9);
    }
    for (int i = 0; i < 10; ++i) {
      GameObject& o = GameObject::create("Ball" + std::to_string(i));
      o.transform().setPosition(spot(1.0f));
      o.addComponent<SphereCollider>().setRadius(rng.range(0.2f, 1.0f));
      // Odd balls get a body and fall; even ones stay static.
      if (i % 2) o.addComponent<Rigidbody>();
    }
    for (int i = 0; i < 6; ++i) {
      GameObject& o = GameObject::create("Cart" + std::to_string(i));
      o.transform().setPosition(spot(1.5f));
      o.transform().setEulerAngles({0, rng.range(0.0f, 360.0f), 0});
      // One kinematic body carries two boxes and a capsule through its children, so rays must also
      // name the right part of a compound.
      o.addComponent<Rigidbody>().setKinematic(true);
      for (float z : {-1.0f, 1.0f}) {
        GameObject& part = GameObject::create("Part");
        part.transform().setParent(&o.transform(), false);
        // Set after parenting, so the offset is measured in the cart's turned frame.
        part.transform().setLocalPosition({0, 0, z});
        part.addComponent<BoxCollider>().setSize({1.0f, 0.6f, 0.8f});
      }
      GameObject& pole = GameObject::create("Pole");
      pole.transform().setParent(&o.transform(), false);
      pole.addComponent<CapsuleCollider>().setCenter({0, 1, 0});
    }
    for (int i = 0; i < 3; ++i) controller(spot(1.1f));
  }

  // A bumpy square of `n` x `n` quads of `quad` metres centred on `centre`: wider than the query grid files by cell
  // (the level's ground), or small enough to be filed like any body.
  static void ground(Random& rng, const std::string& name, int n, float quad, const glm::vec3& centre) {
    std::vector<glm::vec3> vertices;
    std::vector<uint32_t> indices;
    const float half = n * quad * 0.5f;
    // There are n + 1 vertices per side, and neighbouring quads share them along with their random
    // heights, so the bumpy surface has no cracks.
    for (int z = 0; z <= n; ++z)
      for (int x = 0; x <= n; ++x) vertices.push_back({x * quad - half, rng.range(-0.2f, 0.2f), z * quad - half});
    for (int z = 0; z < n; ++z)
      for (int x = 0; x < n; ++x) {
        // `c` is one row further in z than `a`. With n = 12, the quad at x = 0, z = 1 has a = 13,
        // b = 14, c = 26 and d = 27. Both triangles wind to face up.
        const uint32_t a = z * (n + 1) + x, b = a + 1, c = a + n + 1, d = c + 1;
        indices.insert(indices.end(), {a, c, b, b, c, d});
      }
    GameObject& o = GameObject::create(name);
    o.transform().setPosition(centre);
    o.addComponent<MeshCollider>().setMesh(std::move(vertices), std::move(indices));
  }

  struct Ray {
    glm::vec3 origin, direction;
    float length;
    LayerMask mask;
    QueryTriggerInteraction triggers;
  };
  Ray randomRay() {
    Random& rng = engine->random();
    // The default mask is listed twice, so it is picked for about half the rays; the last two
    // leave out layer 9 or keep nothing else. The index draws below pass the array sizes as upper
    // bounds and rely on range() excluding them.
    const LayerMask masks[] = {kDefaultRaycastLayers, kDefaultRaycastLayers, LayerMask{~(1u << 9)}, LayerMask{1u << 9}};
    const QueryTriggerInteraction choices[] = {QueryTriggerInteraction::Collide, QueryTriggerInteraction::Ignore};
    Ray r;
    r.origin = glm::vec3(rng.range(-26.0f, 26.0f), rng.range(-0.5f, 4.0f), rng.range(-26.0f, 26.0f));
    r.direction = rng.onUnitSphere();
    if (rng.value() < 0.7f) r.direction.y = -std::abs(r.direction.y) * 0.3f;  // mostly across the scene, as sight lines
    // Flattening y shortens the vector. It must be unit again because reference() ends its ray at
    // origin + direction * length, and same() turns fractions into metres with that length.
    r.direction = glm::normalize(r.direction);
    r.length = rng.range(0.5f, 40.0f);
    r.mask = masks[rng.range(0, 4)];
    r.triggers = choices[rng.range(0, 2)];
    return r;
  }
  // Callers take front() as the nearest hit and compare whole lists index by index, so they rely
  // on this result being sorted along the ray.
  std::vector<physics::SweepHit> reference(const Ray& r) {
    physics::QueryFilter filter{r.mask, r.triggers == QueryTriggerInteraction::Collide};
    return physics->impl().rayAllEveryBody(r.origin, r.origin + r.direction * r.length, filter);
  }
  // Allows 1 mm in distance and about 2.5 degrees between normals; the collider must be the same
  // one. The reference reports a fraction of the ray, hence the multiplication.
  static bool same(const RaycastHit& hit, const physics::SweepHit& expected, float length) {
    return hit.collider == expected.collider && std::abs(hit.distance - expected.fraction * length) <= 1e-3f &&
           glm::dot(hit.normal, expected.normal) > 0.999f;
  }
};

TEST_F(RayAgreement, NearestHitsMatchTestingEveryBody) {
  int hits = 0, disagreements = 0;
  for (int i = 0; i < 3000; ++i) {
    const Ray r = randomRay();
    const auto fast = physics->raycast(r.origin, r.direction, r.length, r.mask, r.triggers);
    const auto slow = reference(r);
    if (fast) ++hits;
    // Agreement means that both miss, or that both hit and the nearest hits match.
    const bool agree = slow.empty() ? !fast : fast && same(*fast, slow.front(), r.length);
    // Only the first five mismatches are described; later ones are just counted, so a broken
    // shortcut does not flood the output.
    if (!agree && ++disagreements <= 5)
      ADD_FAILURE() << "ray " << i << " from " << r.origin.x << "," << r.origin.y << "," << r.origin.z << " hit "
                    << (fast ? fast->gameObject()->name() : "nothing") << ", every body: "
                    << (slow.empty() ? "nothing" : slow.front().collider->gameObject().name());
  }
  EXPECT_EQ(disagreements, 0);
  EXPECT_GT(hits, 1000);  // the scene is busy enough for the comparison to mean something
}

TEST_F(RayAgreement, AllHitsMatchTestingEveryBody) {
  int disagreements = 0, several = 0;
  for (int i = 0; i < 1000; ++i) {
    const Ray r = randomRay();
    const auto fast = physics->raycastAll(r.origin, r.direction, r.length, r.mask, r.triggers);
    const auto slow = reference(r);
    several += fast.size() > 1;
    bool agree = fast.size() == slow.size();
    // Compared position by position, so the same hits in another order also count as a
    // disagreement.
    for (size_t k = 0; agree && k < fast.size(); ++k) agree = same(fast[k], slow[k], r.length);
    disagreements += !agree;
  }
  EXPECT_EQ(disagreements, 0);
  // Guards against passing on rays that meet at most one collider, where order would never be
  // tested.
  EXPECT_GT(several, 60);
}

TEST_F(RayAgreement, MovedAndRebuiltBoxesAreSeenWhereTheyNowAre) {
  // Lone boxes keep their pose for rays: moving, scaling, resizing and re-parenting must refresh it.
  BoxCollider& door = box("Door", {30, 1, 0}, {1, 2, 0.2f});
  // Casts 39 rays along +z, 13 across and 3 high, over a span wider than the door, so its edges
  // are tested by misses as well as hits.
  auto check = [&](const char* what) {
    for (float y : {0.2f, 1.0f, 1.8f})
      for (float x = 27.0f; x <= 33.0f; x += 0.5f) {
        const Ray r{{x, y, -5}, {0, 0, 1}, 10.0f, kDefaultRaycastLayers, QueryTriggerInteraction::Collide};
        const auto fast = physics->raycast(r.origin, r.direction, r.length);
        const auto slow = reference(r);
        EXPECT_EQ(fast.has_value(), !slow.empty()) << what << " at " << x << "," << y;
        if (fast && !slow.empty()) {
          EXPECT_TRUE(same(*fast, slow.front(), r.length)) << what << " at " << x;
        }
      }
  };
  check("placed");
  door.transform().setPosition({31, 1, 1});
  door.transform().setEulerAngles({0, 40, 0});
  // Moved nodes need a sync or a step before rays see them; the resize and the added body below
  // are checked without either.
  physics->syncTransforms();
  check("moved");
  door.transform().setLocalScale({2, 1, 1});
  steps(1);
  check("scaled");
  door.setSize({0.5f, 1, 3});
  check("resized");
  door.gameObject().addComponent<Rigidbody>().setKinematic(true);
  // With the centre off the node's origin, the box no longer sits at the body's own position, so a
  // pose taken from the body alone would be wrong.
  door.setCenter({0.5f, 0, 0});
  check("carried by a body");
}

}  // namespace
}  // namespace ink::test
