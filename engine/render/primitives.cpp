// Built-in meshes: the sizes common engines use (unit cube, 10 x 10 plane, unit quad facing -Z, cylinder and capsule
// two units tall with radius 0.5, sphere of diameter 1). Front faces wind clockwise seen from outside (left-handed).
#include <cmath>
#include <functional>

#include "engine/math/mathf.hpp"
#include "engine/render/mesh.hpp"

namespace ink {
namespace {

// The three arrays must stay the same length, since one index addresses all of them.
void addVertex(Mesh& m, glm::vec3 p, glm::vec3 n, glm::vec2 uv) {
  m.vertices.push_back(p);
  m.normals.push_back(n);
  m.uv.push_back(uv);
}

// A grid of (cols+1) x (rows+1) vertices from `point(u, v)`, triangulated clockwise for outward normals.
void addGrid(Mesh& m, int cols, int rows, const std::function<void(float u, float v, glm::vec3& p, glm::vec3& n)>& point) {
  // Indices are offset by the vertices already present, so several grids can be joined in one
  // mesh, as the cylinder does with its side and two caps.
  const auto base = static_cast<uint32_t>(m.vertices.size());
  for (int r = 0; r <= rows; ++r)
    for (int c = 0; c <= cols; ++c) {
      // Both counts must be at least 1, or these divisions are by zero.
      const float u = float(c) / float(cols), v = float(r) / float(rows);
      glm::vec3 p, n;
      point(u, v, p, n);
      addVertex(m, p, n, {u, v});
    }
  const auto stride = static_cast<uint32_t>(cols + 1);
  for (int r = 0; r < rows; ++r)
    for (int c = 0; c < cols; ++c) {
      // The corners are a, b one step along u, d one step along v, and e diagonal to a. A single
      // cell in an empty mesh gives the triangles 0, 2, 1 and 1, 2, 3.
      const uint32_t a = base + r * stride + c, b = a + 1, d = a + stride, e = d + 1;
      m.indices.insert(m.indices.end(), {a, d, b, b, d, e});
    }
}

// Seen from outside, uAxis must point right and vAxis up: the cross product of vAxis and uAxis has
// to equal the normal, or the face winds backwards.
void addFace(Mesh& m, glm::vec3 normal, glm::vec3 uAxis, glm::vec3 vAxis) {
  addGrid(m, 1, 1, [&](float u, float v, glm::vec3& p, glm::vec3& n) {
    p = normal * 0.5f + uAxis * (u - 0.5f) + vAxis * (v - 0.5f);
    n = normal;
  });
}

// Each face gets its own four vertices, 24 in total, because corners shared between faces could
// not hold three different normals.
void makeCube(Mesh& m) {
  const glm::vec3 x(1, 0, 0), y(0, 1, 0), z(0, 0, 1);
  addFace(m, z, -x, y);
  addFace(m, -z, x, y);
  addFace(m, x, z, y);
  addFace(m, -x, -z, y);
  addFace(m, y, x, z);
  addFace(m, -y, -x, z);
}

// A surface of revolution around Y: `profile(v)` gives radius, height and the normal's (radial, up) parts.
void addLathe(Mesh& m, int segments, int rings, const std::function<void(float v, float& r, float& y, glm::vec2& n)>& profile) {
  addGrid(m, segments, rings, [&](float u, float v, glm::vec3& p, glm::vec3& n) {
    float r, h;
    glm::vec2 pn;
    profile(v, r, h, pn);
    // The negative angle makes u run to the right as seen from outside, which addGrid's winding
    // needs when v runs upwards. The first and last columns coincide in position but keep separate
    // u values of 0 and 1, so a texture closes at the seam.
    const float a = -u * 2.0f * math::kPi;
    const glm::vec3 radial(std::sin(a), 0.0f, std::cos(a));
    p = radial * r + glm::vec3(0, h, 0);
    n = glm::normalize(radial * pn.x + glm::vec3(0, pn.y, 0));
  });
}

void addDisc(Mesh& m, float y, float radius, bool up, int segments) {
  addGrid(m, segments, 1, [&](float u, float v, glm::vec3& p, glm::vec3& n) {
    // Reversing the sweep for the lower disc makes it face down. At v = 0 the whole row collapses
    // onto the centre, so one triangle of each cell has no area.
    const float a = (up ? u : -u) * 2.0f * math::kPi;
    p = glm::vec3(std::sin(a) * radius * v, y, std::cos(a) * radius * v);
    n = glm::vec3(0, up ? 1.0f : -1.0f, 0);
  });
}

void makeSphere(Mesh& m, float radius, float yOffsetTop, float yOffsetBottom, int rings) {
  addLathe(m, 24, rings, [&](float v, float& r, float& y, glm::vec2& n) {
    const float phi = v * math::kPi;  // 0 at the bottom pole
    r = std::sin(phi) * radius;
    const float c = -std::cos(phi);
    // The offsets pull the two halves apart. For the capsule, radius 0.5 with offsets of 0.5 and
    // -0.5 puts the poles at 1 and -1, and the band where the offset switches forms the straight
    // side.
    y = c * radius + (c >= 0 ? yOffsetTop : yOffsetBottom);
    n = {std::sin(phi), c};
  });
}

}  // namespace

AssetPtr<Mesh> makePrimitiveMesh(PrimitiveType type) {
  auto m = std::make_shared<Mesh>();
  switch (type) {
    case PrimitiveType::Cube: makeCube(*m); m->setName("Cube"); break;
    case PrimitiveType::Plane:
      addGrid(*m, 10, 10, [](float u, float v, glm::vec3& p, glm::vec3& n) {
        p = {(u - 0.5f) * 10.0f, 0.0f, (v - 0.5f) * 10.0f};
        n = {0, 1, 0};
      });
      m->setName("Plane");
      break;
    case PrimitiveType::Quad:
      addGrid(*m, 1, 1, [](float u, float v, glm::vec3& p, glm::vec3& n) {
        p = {u - 0.5f, v - 0.5f, 0.0f};
        n = {0, 0, -1};
      });
      m->setName("Quad");
      break;
    case PrimitiveType::Cylinder:
      // The side has purely horizontal normals and shares no vertices with the caps, which keeps
      // the rim sharp in shading.
      addLathe(*m, 24, 1, [](float v, float& r, float& y, glm::vec2& n) { r = 0.5f; y = v * 2.0f - 1.0f; n = {1, 0}; });
      addDisc(*m, 1.0f, 0.5f, true, 24);
      addDisc(*m, -1.0f, 0.5f, false, 24);
      m->setName("Cylinder");
      break;
    case PrimitiveType::Capsule: makeSphere(*m, 0.5f, 0.5f, -0.5f, 16); m->setName("Capsule"); break;
    case PrimitiveType::Sphere: makeSphere(*m, 0.5f, 0.0f, 0.0f, 16); m->setName("Sphere"); break;
  }
  // Must come after the shape is built, as the bounds depend on its vertices.
  m->recalculateBounds();
  return m;
}

}  // namespace ink
