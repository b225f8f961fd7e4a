// The parametric shapes: sizes, winding and normals, convex shapes facing out, UVs in metres, outlines with holes.
#include <functional>

#include <glm/gtc/matrix_transform.hpp>

#include <gtest/gtest.h>

#include "tests/tools/meshlib/mesh_checks.hpp"
#include "tools/meshlib/shapes.hpp"
#include "tools/meshlib/uv_projection.hpp"

namespace ink::test {
namespace {

using namespace meshlib;

// One row of the shape table: build fills an empty mesh, whose bounds must then match min and max
// on each axis.
struct ShapeCase {
  const char* name;
  std::function<void(MeshBuilder&)> build;
  glm::vec3 min, max;
  bool convex;  // around the middle of its bounds
};

// The bounds also fix where each origin is: boxes are centred, cylinders and lathes stand on y =
// 0, and prisms are centred on z only. Round shapes use side counts divisible by four so that
// corners land on both axes. A 24-sided cylinder with its corners off the axes would reach just
// 0.5 * cos(7.5 degrees) = 0.496, outside the tolerance of 0.002.
const ShapeCase kShapes[] = {
    {"box", [](MeshBuilder& m) { addBox(m, {2, 1, 0.5f}); }, {-1, -0.5f, -0.25f}, {1, 0.5f, 0.25f}, true},
    {"bevelled box", [](MeshBuilder& m) { addBox(m, {2, 1, 0.5f}, 0.05f); }, {-1, -0.5f, -0.25f}, {1, 0.5f, 0.25f}, true},
    {"cylinder", [](MeshBuilder& m) { addCylinder(m, 0.5f, 2.0f, 24); }, {-0.5f, 0, -0.5f}, {0.5f, 2, 0.5f}, true},
    {"cone", [](MeshBuilder& m) { addCylinder(m, 0.5f, 1.0f, 12, 0.0f); }, {-0.5f, 0, -0.5f}, {0.5f, 1, 0.5f}, true},
    {"torus", [](MeshBuilder& m) { addTorus(m, 1.0f, 0.25f, 24, 8); }, {-1.25f, -0.25f, -1.25f}, {1.25f, 0.25f, 1.25f}, false},
    {"lathe", [](MeshBuilder& m) { addLathe(m, {{{0, 0}, {0.4f, 0}, {0.5f, 0.5f}, {0.4f, 1}, {0, 1}}, 16}); },
     {-0.5f, 0, -0.5f}, {0.5f, 1, 0.5f}, true},
    {"bent tube", [](MeshBuilder& m) { addTube(m, {{{0, 0, 0}, {0, 2, 0}, {1, 2, 0}}, 0.1f, 8, 0.3f}); },
     {-0.1f, 0, -0.1f}, {1, 2.1f, 0.1f}, false},
    {"moulding round a corner",
     [](MeshBuilder& m) { addSweep(m, {{{0, 0}, {0.05f, 0}, {0.05f, 0.1f}, {0, 0.1f}}, {{0, 0, 0}, {0, 0, 2}, {2, 0, 2}}, true}); },
     {0, 0, 0}, {2, 0.1f, 2}, false},
    {"prism", [](MeshBuilder& m) { addPrism(m, {{{0, 0}, {1, 0}, {1, 1}, {0, 1}}}, 0.2f); }, {0, 0, -0.1f}, {1, 1, 0.1f}, true},
    {"concave prism", [](MeshBuilder& m) { addPrism(m, {{{0, 0}, {2, 0}, {2, 2}, {1, 0.5f}, {0, 2}}}, 0.1f); },
     {0, 0, -0.05f}, {2, 2, 0.05f}, false},
};

TEST(MeshShapes, EachShapeHasItsSizeAndFacesTheWayItsNormalsSay) {
  for (const ShapeCase& c : kShapes) {
    SCOPED_TRACE(c.name);
    MeshBuilder mesh;
    c.build(mesh);
    // An empty mesh would pass the winding checks, which only count bad triangles.
    ASSERT_GT(mesh.triangleCount(), 0u);
    // A fatal assertion inside this helper ends the helper and not the test, so the bounds below
    // are still compared.
    expectWellFormed(mesh, c.name);
    const Box3 box = mesh.bounds();
    for (int i = 0; i < 3; ++i) {
      EXPECT_NEAR(box.min[i], c.min[i], 2e-3f) << "axis " << i;
      EXPECT_NEAR(box.max[i], c.max[i], 2e-3f) << "axis " << i;
    }
    // Looking away from the middle holds only for convex shapes. The inner side of a torus, for
    // one, rightly faces its centre.
    if (c.convex) {
      EXPECT_EQ(facesLookingInwards(mesh, (box.min + box.max) * 0.5f), 0);
    }
  }
}

TEST(MeshShapes, ABevelCutsEveryEdgeAndCorner) {
  MeshBuilder plain, bevelled;
  addBox(plain, glm::vec3(1.0f));
  addBox(bevelled, glm::vec3(1.0f), 0.1f);
  EXPECT_EQ(plain.triangleCount(), 12u);
  // The six faces keep two triangles each, the twelve edges each become a strip of two, and the
  // eight corners become one triangle each: 12 + 24 + 8 = 44.
  EXPECT_EQ(bevelled.triangleCount(), 12u + 12u * 2u + 8u);
  MeshBuilder clamped;
  // Opposite bevels meet once each takes half of the thinnest side, 0.05 here. The bevel has to be
  // limited to that, or faces would turn inside out and the box would outgrow its size.
  addBox(clamped, {1, 0.1f, 1}, 5.0f);  // far more than the thin side allows
  expectWellFormed(clamped, "clamped bevel");
  EXPECT_NEAR(clamped.bounds().size().y, 0.1f, 1e-5f);
}

TEST(MeshShapes, UvsAreMetresAlongTheSurface) {
  MeshBuilder box;
  addBox(box, {3, 2, 1});
  float widest = 0.0f;
  // Looks only at the face towards -z, which is 3 m wide; the side faces have widths of their own.
  for (const Vertex& v : box.primitives()[0].vertices)
    if (v.normal.z < -0.9f) widest = std::max(widest, std::abs(v.uv.x));
  EXPECT_NEAR(widest, 1.5f, 1e-5f) << "a 3 m face spans 3 UV units about its middle";

  MeshBuilder tube;
  addTube(tube, {{{0, 0, 0}, {0, 0, 4}}, 0.5f, 8, 0.0f, 6, false});
  float along = 0.0f, around = 0.0f;
  for (const Vertex& v : tube.primitives()[0].vertices) {
    along = std::max(along, v.uv.y);
    around = std::max(around, v.uv.x);
  }
  EXPECT_NEAR(along, 4.0f, 1e-4f);
  // Expects the true circumference, 2 * pi * 0.5 = 3.1416; the flat sides of an octagon would add
  // up to only 3.06. Reaching the full length also needs a second column of vertices at the seam,
  // as a shared one would have to go back to 0.
  EXPECT_NEAR(around, 2.0f * 3.14159265f * 0.5f, 1e-3f);
}

TEST(MeshShapes, WallUvsReadUprightAndUnmirroredFromTheFrontOfEachWall) {
  // Seen from the side a face looks out of, u grows to the viewer's right and v upwards.
  struct Wall {
    // The right-hand directions assume a left-handed space with y up: a viewer in front of a wall
    // that faces -z looks along +z and has +x on the right.
    glm::vec3 normal, right;
  };
  for (const Wall& w : {Wall{{0, 0, -1}, {1, 0, 0}}, Wall{{0, 0, 1}, {-1, 0, 0}}, Wall{{1, 0, 0}, {0, 0, 1}},
                        Wall{{-1, 0, 0}, {0, 0, -1}}}) {
    // Steps one metre right and one metre up along the wall. Subtracting the UV of the origin
    // leaves only direction and scale, so a constant offset would not matter.
    const glm::vec2 at = planarUv(w.right + glm::vec3(0, 1, 0), w.normal) - planarUv(glm::vec3(0.0f), w.normal);
    EXPECT_FLOAT_EQ(at.x, 1.0f);
    EXPECT_FLOAT_EQ(at.y, 1.0f);
  }
}

TEST(MeshShapes, AnOutlineWithAHoleLeavesTheHoleOpen) {
  MeshBuilder frame;
  // Both loops run the same way round, so the hole is told apart by its place after the outer loop
  // and not by its winding.
  const std::vector<glm::vec2> outer{{0, 0}, {2, 0}, {2, 2}, {0, 2}}, inner{{0.5f, 0.5f}, {1.5f, 0.5f}, {1.5f, 1.5f}, {0.5f, 1.5f}};
  addPrism(frame, {outer, inner}, 0.1f);
  expectWellFormed(frame, "frame");
  float frontArea = 0.0f;
  const Primitive& p = frame.primitives()[0];
  for (size_t i = 0; i + 2 < p.indices.size(); i += 3) {
    const Vertex &a = p.vertices[p.indices[i]], &b = p.vertices[p.indices[i + 1]], &c = p.vertices[p.indices[i + 2]];
    // Counts a triangle only if all three normals point to +z, which leaves out the back and the
    // sides. A filled hole would make the sum 4 instead of 3.
    if (a.normal.z > 0.9f && b.normal.z > 0.9f && c.normal.z > 0.9f)
      frontArea += glm::length(glm::cross(b.position - a.position, c.position - a.position)) * 0.5f;
  }
  EXPECT_NEAR(frontArea, 4.0f - 1.0f, 1e-4f);
  // The hole's sides face into the hole: a point in its middle sees their fronts.
  int holeSidesFacingOut = 0;
  // Picks side vertices between 0.4 and 1.6, which takes in the hole's walls at 0.5 and 1.5 and
  // leaves out the outer ones at 0 and 2. At (0.5, 0.5) a normal of (1, 0, 0) against the way to
  // the middle, (0.5, 0.5, 0), gives 0.5, so it faces in; a negative result would face the solid.
  for (const Vertex& v : p.vertices)
    if (std::abs(v.normal.z) < 0.1f && v.position.x > 0.4f && v.position.x < 1.6f && v.position.y > 0.4f &&
        v.position.y < 1.6f && glm::dot(v.normal, glm::vec3(1, 1, 0) - v.position * glm::vec3(1, 1, 0)) < 0.0f)
      ++holeSidesFacingOut;
  EXPECT_EQ(holeSidesFacingOut, 0);
}

TEST(MeshShapes, AppendPlacesCopiesAndAMirrorKeepsTheFacesOutward) {
  MeshBuilder part;
  part.material("Materials/A");
  addBox(part, glm::vec3(1.0f));
  MeshBuilder whole;
  whole.append(part, glm::translate(glm::mat4(1.0f), glm::vec3(2, 0, 0)));
  // A scale of -1 reverses the turn of every triangle, so append has to swap the index order of
  // this copy. Otherwise expectWellFormed would find its triangles wound against their normals.
  whole.append(part, glm::scale(glm::translate(glm::mat4(1.0f), glm::vec3(-2, 0, 0)), glm::vec3(-1, 1, 1)));
  // Both copies bring the slot "Materials/A", so they merge into one primitive.
  EXPECT_EQ(whole.primitives().size(), 1u);
  EXPECT_EQ(whole.triangleCount(), 24u);
  expectWellFormed(whole, "mirrored copy");
  EXPECT_FLOAT_EQ(whole.bounds().min.x, -2.5f);
  EXPECT_FLOAT_EQ(whole.bounds().max.x, 2.5f);
}

}  // namespace
}  // namespace ink::test
