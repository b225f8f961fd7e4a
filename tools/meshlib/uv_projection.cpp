#include "tools/meshlib/uv_projection.hpp"

#include <cmath>

#include "tools/meshlib/mesh_builder.hpp"

namespace ink::meshlib {

glm::vec2 planarUv(const glm::vec3& p, const glm::vec3& n) {
  const glm::vec3 a = glm::abs(n);
  if (a.y >= a.x && a.y >= a.z) return {p.x, n.y >= 0.0f ? p.z : -p.z};
  // Seen from the side it faces, +x lies to the right of a -z facing wall and so on (left-handed, y up).
  if (a.x >= a.z) return {n.x >= 0.0f ? p.z : -p.z, p.y};
  return {n.z >= 0.0f ? -p.x : p.x, p.y};
}

void projectBox(MeshBuilder& mesh, float scale, const glm::vec3& offset) {
  for (Primitive& p : mesh.primitives())
    for (Vertex& v : p.vertices) v.uv = planarUv((v.position + offset) * scale, v.normal);
}

void projectPlanar(MeshBuilder& mesh, int axis, float scale, const glm::vec3& offset) {
  glm::vec3 n(0.0f);
  n[axis] = 1.0f;
  for (Primitive& p : mesh.primitives())
    for (Vertex& v : p.vertices) v.uv = planarUv((v.position + offset) * scale, n);
}

}  // namespace ink::meshlib
