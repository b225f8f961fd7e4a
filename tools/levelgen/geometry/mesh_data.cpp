/*
 * Collects vertices in one shared array and, per material, the triangle indices that point into
 * it. Callers fetch a slot number first and pass it to each quad; empty slots are dropped last,
 * because erasing them shifts the numbers.
 */
#include "tools/levelgen/geometry/mesh_data.hpp"

#include <algorithm>
#include <limits>

#include <glm/common.hpp>

namespace levelgen {

int MeshData::slot(const std::string& material) {
  for (size_t i = 0; i < slots_.size(); ++i)
    if (slots_[i].material == material) return int(i);
  slots_.push_back({material, {}});
  return int(slots_.size() - 1);
}

// Splits along a-c into a-b-c and a-c-d, which keeps the corner order; a slot number out of range
// makes at() throw.
void MeshData::quad(int slot, const Vertex& a, const Vertex& b, const Vertex& c, const Vertex& d) {
  const auto base = uint32_t(vertices_.size());
  vertices_.insert(vertices_.end(), {a, b, c, d});
  auto& idx = slots_.at(size_t(slot)).indices;
  idx.insert(idx.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
}

void MeshData::dropEmptySlots() {
  slots_.erase(std::remove_if(slots_.begin(), slots_.end(), [](const MeshSlot& s) { return s.indices.empty(); }),
               slots_.end());
}

// With no vertices this stays at the largest float and boundsMax at the lowest, so min exceeds
// max.
glm::vec3 MeshData::boundsMin() const {
  glm::vec3 m(std::numeric_limits<float>::max());
  for (const Vertex& v : vertices_) m = glm::min(m, v.position);
  return m;
}

glm::vec3 MeshData::boundsMax() const {
  glm::vec3 m(std::numeric_limits<float>::lowest());
  for (const Vertex& v : vertices_) m = glm::max(m, v.position);
  return m;
}

}  // namespace levelgen
