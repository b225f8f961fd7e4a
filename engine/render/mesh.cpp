/*
 * Computes mesh bounds, and builds each built-in shape on first request, then shares it.
 */
#include "engine/render/mesh.hpp"

#include <array>

namespace ink {

void Mesh::recalculateBounds() {
  if (vertices.empty()) {
    bounds_ = {};
    return;
  }
  glm::vec3 lo = vertices[0], hi = vertices[0];
  for (const glm::vec3& v : vertices) {
    lo = glm::min(lo, v);
    hi = glm::max(hi, v);
  }
  bounds_ = Bounds::fromMinMax(lo, hi);
}

AssetPtr<Mesh> Mesh::primitive(PrimitiveType type) {
  // One slot per PrimitiveType value; adding a value needs a larger array.
  static std::array<AssetPtr<Mesh>, 6> cache;
  AssetPtr<Mesh>& slot = cache[static_cast<int>(type)];
  if (!slot) slot = makePrimitiveMesh(type);
  return slot;
}

}  // namespace ink
