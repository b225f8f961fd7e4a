/*
 * Collects triangles in slots, one for each material name, and transforms, merges and measures
 * them. Choosing a material sets the current slot, and later vertices, triangles and faces go
 * there. Indices count from the start of their own slot, so an index returned for a vertex is only
 * meaningful while that slot is current. Merging and transforming reverse the winding under a
 * mirroring matrix, so triangles keep facing the way their normals point.
 */
#include "tools/meshlib/mesh_builder.hpp"

#include <algorithm>
#include <stdexcept>

#include <glm/geometric.hpp>
#include <glm/matrix.hpp>

#include "tools/meshlib/uv_projection.hpp"

namespace ink::meshlib {

void Box3::add(const glm::vec3& p) {
  // The first point sets both corners, so the box does not stretch to include the origin.
  if (empty) {
    min = max = p;
    empty = false;
    return;
  }
  min = glm::min(min, p);
  max = glm::max(max, p);
}

glm::vec3 transformPoint(const glm::mat4& m, const glm::vec3& p) { return glm::vec3(m * glm::vec4(p, 1.0f)); }

glm::vec3 transformNormal(const glm::mat4& m, const glm::vec3& n) {
  // The inverse transpose keeps normals perpendicular under uneven scale: with a scale of (2, 1,
  // 1) the direction (1, 1, 0) becomes (0.5, 1, 0) before it is normalized. If the result has
  // almost no length, the old normal is kept.
  const glm::vec3 t = glm::transpose(glm::inverse(glm::mat3(m))) * n;
  const float length = glm::length(t);
  return length > 1e-12f ? t / length : n;
}

// Selects the slot of that name, or adds it at the end, so returning to an earlier material
// continues its slot.
MeshBuilder& MeshBuilder::material(std::string_view material) {
  for (size_t i = 0; i < primitives_.size(); ++i)
    if (primitives_[i].material == material) {
      current_ = i;
      return *this;
    }
  primitives_.push_back(Primitive{std::string(material), {}, {}});
  current_ = primitives_.size() - 1;
  return *this;
}

const std::string& MeshBuilder::currentMaterial() const {
  static const std::string none;
  return primitives_.empty() ? none : primitives_[current_].material;
}

Primitive& MeshBuilder::current() {
  // Drawing before a material is chosen opens an unnamed slot, which append later merges into the
  // receiver's current material.
  if (primitives_.empty()) material("");
  return primitives_[current_];
}

uint32_t MeshBuilder::vertex(const Vertex& v) {
  Primitive& p = current();
  p.vertices.push_back(v);
  return static_cast<uint32_t>(p.vertices.size() - 1);
}

void MeshBuilder::triangle(uint32_t a, uint32_t b, uint32_t c) {
  Primitive& p = current();
  const auto n = static_cast<uint32_t>(p.vertices.size());
  if (a >= n || b >= n || c >= n) throw std::logic_error("triangle index past the slot's vertices");
  p.indices.insert(p.indices.end(), {a, b, c});
}

// The corners may run either way round; outward only decides which side is the front. The polygon
// must be planar and convex, because it is cut into a fan from its first corner.
void MeshBuilder::face(std::span<const glm::vec3> corners, const glm::vec3& outward) {
  if (corners.size() < 3) return;
  glm::vec3 normal(0.0f);  // Newell's method: robust for any planar polygon
  for (size_t i = 0; i < corners.size(); ++i) {
    const glm::vec3& a = corners[i];
    const glm::vec3& b = corners[(i + 1) % corners.size()];
    normal += glm::vec3((a.y - b.y) * (a.z + b.z), (a.z - b.z) * (a.x + b.x), (a.x - b.x) * (a.y + b.y));
  }
  if (glm::length(normal) < 1e-12f) return;  // degenerate: nothing to see
  normal = glm::normalize(normal);
  const bool flip = glm::dot(normal, outward) < 0.0f;
  if (flip) normal = -normal;
  // Every face gets new vertices, so neighbouring faces share no normals and edges stay hard.
  const uint32_t first = static_cast<uint32_t>(current().vertices.size());
  for (const glm::vec3& c : corners) vertex(Vertex{c, normal, planarUv(c, normal)});
  // Four corners give (0, 1, 2) and (0, 2, 3), or (0, 2, 1) and (0, 3, 2) when flipped.
  for (uint32_t i = 1; i + 1 < corners.size(); ++i) {
    if (flip) triangle(first, first + i + 1, first + i);
    else triangle(first, first + i, first + i + 1);
  }
}

void MeshBuilder::quad(const glm::vec3& a, const glm::vec3& b, const glm::vec3& c, const glm::vec3& d,
                       const glm::vec3& outward) {
  const glm::vec3 corners[] = {a, b, c, d};
  face(corners, outward);
}

void MeshBuilder::append(const MeshBuilder& other, const glm::mat4& m) {
  const bool mirrored = glm::determinant(glm::mat3(m)) < 0.0f;
  const size_t keep = current_;
  // A copy, because adding a slot in the loop can move the primitives and leave a reference
  // dangling.
  const std::string into = currentMaterial();
  for (const Primitive& src : other.primitives_) {
    material(src.material.empty() ? into : src.material);
    Primitive& dst = current();
    // Source indices shift by the vertices already there: with 100 in the slot, index 3 becomes
    // 103.
    const auto base = static_cast<uint32_t>(dst.vertices.size());
    for (Vertex v : src.vertices) {
      v.position = transformPoint(m, v.position);
      v.normal = transformNormal(m, v.normal);
      dst.vertices.push_back(v);
    }
    for (size_t i = 0; i + 2 < src.indices.size(); i += 3) {
      const uint32_t a = base + src.indices[i], b = base + src.indices[i + 1], c = base + src.indices[i + 2];
      if (mirrored) dst.indices.insert(dst.indices.end(), {a, c, b});
      else dst.indices.insert(dst.indices.end(), {a, b, c});
    }
  }
  // Returns to the slot that was current before the merge; a builder that had none ends on its
  // first.
  if (!primitives_.empty()) current_ = std::min(keep, primitives_.size() - 1);
  skinned = skinned || other.skinned;
}

void MeshBuilder::transform(const glm::mat4& m) {
  const bool mirrored = glm::determinant(glm::mat3(m)) < 0.0f;
  for (Primitive& p : primitives_) {
    for (Vertex& v : p.vertices) {
      v.position = transformPoint(m, v.position);
      v.normal = transformNormal(m, v.normal);
    }
    // Swapping two corners of each triangle undoes the reversal that mirroring causes.
    if (mirrored)
      for (size_t i = 0; i + 2 < p.indices.size(); i += 3) std::swap(p.indices[i + 1], p.indices[i + 2]);
  }
}

// Multiplies into the existing colour, so repeated tints add up: 0.5 twice leaves 0.25.
void MeshBuilder::tint(const glm::vec4& tint, bool allSlots) {
  for (size_t i = 0; i < primitives_.size(); ++i)
    if (allSlots || i == current_)
      for (Vertex& v : primitives_[i].vertices) v.color *= tint;
}

// Vertices that no triangle uses do not count here, though bounds() includes them.
bool MeshBuilder::empty() const { return triangleCount() == 0; }

size_t MeshBuilder::vertexCount() const {
  size_t n = 0;
  for (const Primitive& p : primitives_) n += p.vertices.size();
  return n;
}

size_t MeshBuilder::triangleCount() const {
  size_t n = 0;
  for (const Primitive& p : primitives_) n += p.indices.size() / 3;
  return n;
}

Box3 MeshBuilder::bounds() const {
  Box3 box;
  for (const Primitive& p : primitives_)
    for (const Vertex& v : p.vertices) box.add(v.position);
  return box;
}

}  // namespace ink::meshlib
