// Baked shading in vertex colours: floors darker than ceilings, darkening near planes, grime fixed by its seed.
#include <gtest/gtest.h>

#include "tools/meshlib/shapes.hpp"
#include "tools/meshlib/vertex_shading.hpp"

namespace ink::test {
namespace {

using namespace meshlib;

MeshBuilder tallBox() {
  MeshBuilder m;
  addBox(m, {1, 2, 1});
  // glm takes columns, so the last group is the translation: the centred box of height 2 moves up
  // by 1.
  m.transform(glm::mat4{{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {0, 1, 0, 1}});  // from y = 0 to 2
  return m;
}

TEST(VertexShading, HeightAndPlanesDarkenTheRightVertices) {
  MeshBuilder m = tallBox();
  // The shade runs from 0.5 at y = 0 to 1 at y = 2. The box has vertices at those two heights
  // only, so the check sees the ends of the ramp and nothing between.
  shadeByHeight(m, 0.0f, 2.0f, 0.5f);
  for (const Vertex& v : m.primitives()[0].vertices) {
    EXPECT_FLOAT_EQ(v.color.a, 1.0f);
    EXPECT_FLOAT_EQ(v.color.r, v.position.y < 1.0f ? 0.5f : 1.0f);
  }
  MeshBuilder n = tallBox();
  const Plane floor{{0, 0, 0}, {0, 1, 0}};
  // Vertices on the plane lose the full 0.4 and end at 0.6. Those at y = 2 are beyond the reach of
  // 0.5 and stay white.
  darkenNearPlanes(n, std::span(&floor, 1), 0.5f, 0.4f);
  for (const Vertex& v : n.primitives()[0].vertices) EXPECT_FLOAT_EQ(v.color.g, v.position.y < 1.0f ? 0.6f : 1.0f);
}

TEST(VertexShading, GrimeIsTheSameForTheSameSeedAndStaysInRange) {
  auto grimy = [](uint64_t seed) {
    MeshBuilder m;
    addLathe(m, {{{0, 0}, {1, 0}, {1, 3}, {0, 3}}, 32});
    addGrime(m, seed, 0.5f, 0.6f, {0.3f, 0.25f, 0.2f}, 0.8f);
    std::vector<glm::vec4> colours;
    for (const Vertex& v : m.primitives()[0].vertices) colours.push_back(v.color);
    return colours;
  };
  const auto a = grimy(7), b = grimy(7), c = grimy(8);
  EXPECT_EQ(a, b);
  EXPECT_NE(a, c);
  int touched = 0;
  for (const glm::vec4& col : a) {
    EXPECT_GE(col.r, 0.3f * 0.2f);
    EXPECT_LE(col.r, 1.0f);
    touched += col.r < 0.99f;
  }
  // Together with the next line this asks for patches: some vertices must be visibly dirty, but
  // not all of them.
  EXPECT_GT(touched, 0);
  EXPECT_LT(touched, int(a.size()));
  // The last sample puts both x and y below zero, so the range is checked there too.
  for (float x : {0.1f, 3.7f, -12.25f}) {
    const float n = valueNoise({x, x * 0.5f, 1.0f}, 0.3f, 5);
    EXPECT_GE(n, 0.0f);
    EXPECT_LE(n, 1.0f);
  }
}

}  // namespace
}  // namespace ink::test
