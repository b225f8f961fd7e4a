/*
 * Turns flat rectangles and boxes into shaded triangles. A box becomes six rectangles; a rectangle
 * is cut into cells whose corners are placed through the frame, and the shade function gives each
 * corner its grey. The grime value is a pure function of position that shade functions can mix in,
 * so coinciding corners match without any stored state.
 */
#include "tools/levelgen/geometry/surface_grid.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include <glm/geometric.hpp>

namespace levelgen {

namespace {
// Cuts may come unsorted or lie outside the range. Those within 0.001 of an end are dropped, as
// they would make sliver cells.
std::vector<float> cutsInside(float lo, float hi, const std::vector<float>& cuts) {
  std::vector<float> out{lo};
  for (float c : cuts)
    if (c > lo + 1e-3f && c < hi - 1e-3f) out.push_back(c);
  out.push_back(hi);
  std::sort(out.begin(), out.end());
  out.erase(std::unique(out.begin(), out.end()), out.end());
  return out;
}

glm::vec4 shaded(const Shade& shade, const glm::vec3& p) {
  // An empty function means no shading.
  const float s = shade ? shade(p) : 1.0f;
  return {s, s, s, 1.0f};
}
}  // namespace

float grime(const glm::vec3& p) {
  // Integer hash of the position in centimetres: no floating-point state, same bytes everywhere.
  auto q = [](float f) { return uint32_t(int32_t(std::lround(f * 100.0f))); };
  // Negative coordinates wrap to large unsigned values, which is well defined. Points that round
  // to the same centimetre share a value.
  uint32_t h = q(p.x) * 73856093u ^ q(p.y) * 19349663u ^ q(p.z) * 83492791u;
  h ^= h >> 13;
  h *= 0x5bd1e995u;
  h ^= h >> 15;
  return float(h & 0xffff) / 65535.0f;
}

void emitRect(MeshBuilder& mesh, const std::string& material, const SurfaceFrame& f, const GridRect& r, const std::vector<float>& uCuts,
              const std::vector<float>& vCuts, const Shade& shade, glm::vec2 uvOffset) {
  // Returns before the material is selected, so an empty or reversed rectangle leaves the mesh
  // untouched.
  if (r.u1 - r.u0 < 1e-4f || r.v1 - r.v0 < 1e-4f) return;
  const auto us = cutsInside(r.u0, r.u1, uCuts), vs = cutsInside(r.v0, r.v1, vCuts);
  mesh.material(material);
  // Counter-clockwise seen from the normal's side (as glTF expects): swap the winding when u x v points away.
  const bool flip = glm::dot(glm::cross(f.uAxis, f.vAxis), f.normal) < 0;
  for (size_t i = 0; i + 1 < us.size(); ++i)
    for (size_t j = 0; j + 1 < vs.size(); ++j) {
      auto vert = [&](float u, float v) {
        const glm::vec3 p = f.at(u, v);
        ink::meshlib::Vertex x;
        x.position = p;
        x.normal = f.normal;
        x.uv = glm::vec2(u, v) + uvOffset;
        x.color = shaded(shade, p);
        return mesh.vertex(x);
      };
      uint32_t a = vert(us[i], vs[j]), b = vert(us[i + 1], vs[j]), c = vert(us[i + 1], vs[j + 1]),
               d = vert(us[i], vs[j + 1]);
      // Exchanging b and d turns both triangles over: a-d-c and a-c-b.
      if (flip) std::swap(b, d);
      mesh.triangle(a, b, c);
      mesh.triangle(a, c, d);
    }
}

void emitBox(MeshBuilder& mesh, const std::string& material, const glm::vec3& lo, const glm::vec3& hi, const Shade& shade) {
  struct Face {
    int normalAxis, u, v;
  };
  // On the four upright faces v is the height. The axes stay the same for both signs, so emitRect
  // flips the winding on one face of each pair.
  const Face faces[] = {{0, 2, 1}, {1, 0, 2}, {2, 0, 1}};
  for (const Face& face : faces)
    for (float sign : {1.0f, -1.0f}) {
      SurfaceFrame f;
      f.origin = glm::vec3(0);
      // Only the normal axis is offset, so u and v are world coordinates and the UVs run on
      // between neighbouring boxes.
      f.origin[face.normalAxis] = sign > 0 ? hi[face.normalAxis] : lo[face.normalAxis];
      f.uAxis = f.vAxis = f.normal = glm::vec3(0);
      f.uAxis[face.u] = 1;
      f.vAxis[face.v] = 1;
      f.normal[face.normalAxis] = sign;
      emitRect(mesh, material, f, {lo[face.u], hi[face.u], lo[face.v], hi[face.v]}, {}, {}, shade);
    }
}

}  // namespace levelgen
