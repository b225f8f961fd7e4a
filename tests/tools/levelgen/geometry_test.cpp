// The shell a description makes: holes cut where they belong, colliders merged without losing any space or
// surface, pieces small enough to be lit by their nearest lamps, a ramp that follows its steps.
#include <glm/gtc/quaternion.hpp>

#include "engine/math/mathf.hpp"
#include "tests/tools/levelgen/levelgen_fixture.hpp"
#include "tools/levelgen/geometry/shapes.hpp"

namespace levelgen::test {
namespace {

using nlohmann::json;

// Overlapping rects count twice here, so a sum equal to the expected remainder also tells against
// pieces that cover the same ground.
float area(const std::vector<Rect>& rects) {
  float a = 0;
  for (const Rect& r : rects) a += r.area();
  return a;
}

// The whole is 10 by 6, so 60. The hole over the edge takes only x 8 to 10, 2 * 6 = 12, leaving
// 48. The overlapping pair takes 4 + 4 less the shared 1, so 7, leaving 53.
TEST(LevelShapes, SubtractingHolesLeavesExactlyTheRest) {
  const Rect whole{{0, 10}, {0, 6}};
  struct Case {
    const char* what;
    std::vector<Rect> holes;
    float left;
  } cases[] = {
      {"no hole", {}, 60},
      {"a hole inside", {{{2, 4}, {1, 3}}}, 56},
      {"a hole over the edge counts only inside", {{{8, 12}, {0, 6}}}, 48},
      {"overlapping holes count once", {{{1, 3}, {1, 3}}, {{2, 4}, {2, 4}}}, 53},
      {"a hole outside", {{{20, 22}, {0, 1}}}, 60},
  };
  for (const Case& c : cases) {
    const auto rest = subtract(whole, c.holes);
    EXPECT_NEAR(area(rest), c.left, 1e-3f) << c.what;
    // A remainder of the right size could still lie in the wrong place, so each piece is also held
    // against each hole.
    for (const Rect& r : rest)
      for (const Rect& h : c.holes) EXPECT_FALSE(overlaps(r, h, 1e-4f)) << c.what;
  }
  // The total area says nothing of how the rest is cut up. This hole spans the full depth, so the
  // rest is x 0 to 2 and x 4 to 10, one piece each.
  EXPECT_EQ(subtract(whole, {{{2, 4}, {0, 6}}}).size(), 2u) << "a strip across leaves two pieces, not slivers";
}

TEST(LevelShapes, BoxesThatFormOneBoxMergeAndOthersStay) {
  struct Item {
    Box box;
    int group;
  };
  // The list is taken by value so that it can be moved on into the merge. The member pointer says
  // where an item keeps its box, and the predicate says which items may be joined at all.
  auto merged = [](std::vector<Item> items) {
    return mergeBoxes(std::move(items), &Item::box, [](const Item& a, const Item& b) { return a.group == b.group; });
  };
  EXPECT_EQ(merged({{{{0, 0, 0}, {1, 1, 1}}, 0}, {{{1, 0, 0}, {3, 1, 1}}, 0}}).size(), 1u) << "touching end to end";
  EXPECT_EQ(merged({{{{0, 0, 0}, {1, 1, 1}}, 0}, {{{0, 0, 0}, {1, 1, 1}}, 0}}).size(), 1u) << "duplicates";
  // One box is 1 high and the other 2, so a single box around both would fill space that neither
  // covers.
  EXPECT_EQ(merged({{{{0, 0, 0}, {1, 1, 1}}, 0}, {{{1, 0, 0}, {3, 2, 1}}, 0}}).size(), 2u) << "different heights";
  // The same boxes as in the end to end case: only the group keeps them apart.
  EXPECT_EQ(merged({{{{0, 0, 0}, {1, 1, 1}}, 0}, {{{1, 0, 0}, {3, 1, 1}}, 1}}).size(), 2u) << "other groups";
  // The first two, x 2 to 3 and x 0 to 1, do not touch. They can be joined only by way of the
  // third, x 1 to 2, so the merge has to come back to boxes it has already compared.
  const auto chain = merged({{{{2, 0, 0}, {3, 1, 1}}, 0}, {{{0, 0, 0}, {1, 1, 1}}, 0}, {{{1, 0, 0}, {2, 1, 1}}, 0}});
  ASSERT_EQ(chain.size(), 1u) << "joined through a middle piece that comes last";
  EXPECT_EQ(chain[0].box, (Box{{0, 0, 0}, {3, 1, 1}}));
}

class LevelShell : public LevelgenTest {
 protected:
  // A finding here fails the test with its text, so a mistake in a description shows up as such
  // and not just as odd geometry further on. The level is returned either way.
  GeneratedLevel make(const json& d) {
    Findings f("case.level.json");
    GeneratedLevel g = generate(d, f);
    EXPECT_TRUE(f.empty()) << summary(f);
    return g;
  }
  // True if a box stands between the two points. Walkable kinds are passed over, so floors and
  // thresholds don't count as obstacles, and ramps are not looked at. segmentHit gives a negative
  // number for a miss.
  static bool blocked(const GeneratedLevel& g, glm::vec3 a, glm::vec3 b) {
    for (const ColliderBox& c : g.geometry.boxes)
      if (!isWalkable(c.kind) && segmentHit(a, b, c.box) >= 0) return true;
    return false;
  }
};

// The hall ends at x 10 and the store begins at 10.2, so a segment from x 9 to 11 crosses the wall
// between them. The doorway is 2.2 high, so a segment at y 2.5 must meet the wall over it.
TEST_F(LevelShell, TheSharedWallIsOneSetOfCollidersWithTheDoorwayOpen) {
  const GeneratedLevel g = make(baseLevel());
  // Both rooms border on this wall. If each made its own colliders for it, the same box would turn
  // up twice.
  for (size_t i = 0; i < g.geometry.boxes.size(); ++i)
    for (size_t j = i + 1; j < g.geometry.boxes.size(); ++j)
      EXPECT_FALSE(g.geometry.boxes[i].box == g.geometry.boxes[j].box) << "a collider twice";
  EXPECT_FALSE(blocked(g, {9, 1, 3}, {11, 1, 3})) << "through the doorway";
  EXPECT_TRUE(blocked(g, {9, 1, 1}, {11, 1, 1})) << "beside it";
  EXPECT_TRUE(blocked(g, {9, 2.5f, 3}, {11, 2.5f, 3})) << "above it";
  EXPECT_TRUE(blocked(g, {5, 1, 3}, {5, 1, -1})) << "out through the south wall";
  int thresholds = 0;
  for (const ColliderBox& c : g.geometry.boxes) thresholds += c.kind == ColliderKind::Threshold;
  EXPECT_EQ(thresholds, 1) << "the player crosses the wall's thickness on a threshold";
}

TEST_F(LevelShell, FloorsCarryTheirSurfaceTagsAndHolesLeaveNoFloor) {
  json d = baseLevel();
  d["rooms"][0]["floor"] = "deepInk";
  // Room 1 is the store. The probes below go through the middle of what is added here: the hole at
  // (15, 3) and the pool at (11.5, 4.5).
  d["rooms"][1]["holes"] = json::parse(R"([{"x": [14, 16], "z": [2, 4]}])");
  d["rooms"][1]["pools"] = json::parse(R"([{"x": [11, 12], "z": [4, 5]}])");
  const GeneratedLevel g = make(d);
  // Gives the first walkable box in list order that a drop from y 1 to y -1 meets, not the
  // highest. Boxes whose top lies at -0.05 or lower are left out. The pointer leads into g and
  // lasts as long as g does.
  auto floorAt = [&](float x, float z) -> const ColliderBox* {
    for (const ColliderBox& c : g.geometry.boxes)
      if (isWalkable(c.kind) && segmentHit({x, 1, z}, {x, -1, z}, c.box) >= 0 && c.box.max.y > -0.05f) return &c;
    return nullptr;
  };
  ASSERT_NE(floorAt(5, 3), nullptr);
  EXPECT_EQ(floorAt(5, 3)->tag, "DeepInk");
  ASSERT_NE(floorAt(12, 1), nullptr);
  EXPECT_EQ(floorAt(12, 1)->tag, "") << "plain wood is untagged";
  EXPECT_EQ(floorAt(15, 3), nullptr) << "the hole";
  // The pool's slab stands above the floor's, so the ground the player stands on is the pool.
  float top = -1;
  std::string tag;
  // floorAt would stop at whichever box comes first in the list, so this search compares the tops
  // and keeps the tag of the highest.
  for (const ColliderBox& c : g.geometry.boxes)
    if (segmentHit({11.5f, 1, 4.5f}, {11.5f, -1, 4.5f}, c.box) >= 0 && c.box.max.y > top) {
      top = c.box.max.y;
      tag = c.tag;
    }
  EXPECT_EQ(tag, "Ink");
}

TEST_F(LevelShell, PiecesStaySmallAndCarryWorldUvsAndDarkerCorners) {
  const GeneratedLevel g = make(baseLevel());
  const float limit = 4.0f + 0.2f;  // the default piece size, plus frames standing out of a wall
  for (const RoomGeometry& room : g.geometry.rooms)
    for (const auto& mesh : room.meshes) {
      // Only the sizes along x and z are held to the limit; height is not checked.
      const auto b = mesh.bounds();
      EXPECT_LE(b.size().x, limit) << mesh.name();
      EXPECT_LE(b.size().z, limit) << mesh.name();
      for (const auto& slot : mesh.primitives())
        for (const auto& v : slot.vertices)
          if (mesh.name().starts_with("Floor_")) {
            // Floor UVs are the x and z of the vertex itself, so the texture runs on across the
            // joint between two pieces.
            EXPECT_NEAR(v.uv.x, v.position.x, 1e-4f);
            EXPECT_NEAR(v.uv.y, v.position.z, 1e-4f);
          }
    }
  // The hall's north wall: the corner at its foot is darker than the middle of the wall at eye height.
  float corner = 1, middle = 0;
  for (const auto& mesh : g.geometry.rooms[0].meshes) {
    if (!mesh.name().starts_with("WallN")) continue;
    for (const auto& slot : mesh.primitives())
      for (const auto& v : slot.vertices) {
        if (v.position.x < 0.01f && v.position.y < 0.01f) corner = std::min(corner, v.color.r);
        if (std::abs(v.position.x - 5) < 0.6f && v.position.y > 1.1f && v.position.y < 2.5f) middle = std::max(middle, v.color.r);
      }
  }
  EXPECT_LT(corner, middle * 0.6f);
}

TEST_F(LevelShell, DecalsLieOffTheirSurfaceFacingTheRoomUprightAndWhole) {
  json d = baseLevel();
  d["rooms"][0]["decals"] = json::parse(R"([
    {"on": "north", "at": [3, 1.8], "size": [0.6, 0.9], "material": "M/Poster"},
    {"on": "east", "at": [1.5, 0.5], "size": [0.4, 0.4], "material": "M/Stain"},
    {"on": "floor", "at": [5, 2], "size": [1, 1], "material": "M/Stain"}])");
  const GeneratedLevel g = make(d);
  // A missing name records a failure and gives an empty primitive, and the count of four vertices
  // then ends the test. It is static because the caller gets a reference to it.
  auto decal = [&](const std::string& name) -> const ink::meshlib::Primitive& {
    for (const auto& m : g.geometry.rooms[0].meshes)
      if (m.name() == name) return m.primitives().at(0);
    ADD_FAILURE() << name;
    static const ink::meshlib::Primitive none;
    return none;
  };
  // `axis` is the coordinate that stays fixed over the decal and `plane` its value. On the east
  // wall that is 10 less 0.025 of panelling less a 0.004 gap, 9.971. `right` is the viewer's right
  // when facing the surface.
  struct Case {
    const char* mesh;
    glm::vec3 normal, right;
    int axis;
    float plane;
  } cases[] = {
      {"Decal_0", {0, 0, -1}, {1, 0, 0}, 2, 6 - 0.004f},                // above the wainscot
      {"Decal_1", {-1, 0, 0}, {0, 0, -1}, 0, 10 - 0.025f - 0.004f},     // on the panelling
      {"Decal_2", {0, 1, 0}, {1, 0, 0}, 1, 0.004f},
  };
  for (const Case& c : cases) {
    const auto& p = decal(c.mesh);
    ASSERT_EQ(p.vertices.size(), 4u) << c.mesh;
    const auto& v = p.vertices;
    for (const auto& x : v) {
      EXPECT_NEAR(glm::distance(x.normal, c.normal), 0, 1e-4f) << c.mesh;
      EXPECT_NEAR(x.position[c.axis], c.plane, 1e-4f) << c.mesh;
    }
    // The first and third vertices are opposite corners, so UVs of (0, 0) and (1, 1) there mean
    // the whole picture is shown.
    EXPECT_EQ(v[0].uv, glm::vec2(0, 0));
    EXPECT_EQ(v[2].uv, glm::vec2(1, 1));
    EXPECT_GT(glm::dot(v[1].position - v[0].position, c.right), 0) << c.mesh << ": the picture reads left to right";
    // The cross product of the first triangle's edges, taken in index order, gives the side it
    // faces. Stored normals could be right while the winding is reversed.
    const glm::vec3 n = glm::cross(v[p.indices[1]].position - v[p.indices[0]].position,
                                   v[p.indices[2]].position - v[p.indices[0]].position);
    EXPECT_GT(glm::dot(n, c.normal), 0) << c.mesh << ": wound to face the room";
  }
}

TEST_F(LevelShell, TheRampRunsAlongItsStepsFromHalfAStepUpToTheTop) {
  json d = baseLevel();
  // Ten steps over 3 m along and 1.8 m up are 0.3 deep and 0.18 high. The ramp's top face should
  // run from (12, 0.09) to (14.85, 1.8): a rise of 1.71 over 2.85, the same slope of 0.6 as the
  // flight.
  d["stairs"] = json::parse(R"([{"id": "Up", "from": [12, 0, 1], "to": [15, 1.8, 1], "width": 1.2, "steps": 10}])");
  const GeneratedLevel g = make(d);
  ASSERT_EQ(g.geometry.ramps.size(), 1u);
  const SlopedCollider& r = g.geometry.ramps[0];
  const glm::quat q = ink::quat::euler(r.euler);
  // The ramp's own y is its thickness and its own z its length. Going half of each from the centre
  // gives the two ends of the top face.
  const glm::vec3 up = q * glm::vec3(0, 1, 0), along = q * glm::vec3(0, 0, 1);
  const glm::vec3 top = r.centre + up * (r.size.y * 0.5f);
  const glm::vec3 start = top - along * (r.size.z * 0.5f), end = top + along * (r.size.z * 0.5f);
  EXPECT_NEAR(start.x, 12, 1e-3f);
  EXPECT_NEAR(start.y, 0.09f, 1e-3f) << "half a step: the player steps onto it";
  EXPECT_NEAR(end.x, 15 - 0.15f, 1e-3f);
  EXPECT_NEAR(end.y, 1.8f, 1e-3f);
  EXPECT_NEAR(start.z, 1, 1e-4f);
  EXPECT_EQ(r.tag, "Stairs");
}

}  // namespace
}  // namespace levelgen::test
