/*
 * Shades a mesh by rewriting its vertex colours in place. Each pass visits the vertices through
 * one helper and multiplies their rgb by a factor that comes from position and the pass's
 * settings, leaving alpha alone. The factors ignore the current colour, so passes can run in
 * either order with the same result up to rounding. Grime gets its factor from a hashed lattice
 * blended smoothly over space.
 */
#include "tools/meshlib/vertex_shading.hpp"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>

namespace ink::meshlib {
namespace {

float smooth(float t) {
  t = std::clamp(t, 0.0f, 1.0f);
  return t * t * (3.0f - 2.0f * t);
}

// SplitMix64 of the lattice point and seed: the same on every platform.
float lattice(int64_t x, int64_t y, int64_t z, uint64_t seed) {
  uint64_t h = seed ^ (uint64_t(x) * 0x9E3779B97F4A7C15ull) ^ (uint64_t(y) * 0xC2B2AE3D27D4EB4Full) ^
               (uint64_t(z) * 0x165667B19E3779F9ull);
  h = (h ^ (h >> 30)) * 0xBF58476D1CE4E5B9ull;
  h = (h ^ (h >> 27)) * 0x94D049BB133111EBull;
  h ^= h >> 31;
  // The top 24 bits fit a float exactly, so the quotient stays below 1 instead of rounding up to
  // it.
  return float(h >> 40) / float(1ull << 24);
}

template <class F>
void forEachVertex(MeshBuilder& mesh, F f) {
  for (Primitive& p : mesh.primitives())
    for (Vertex& v : p.vertices) f(v);
}

}  // namespace

void shadeByHeight(MeshBuilder& mesh, float bottom, float top, float low, float high) {
  forEachVertex(mesh, [&](Vertex& v) {
    // An empty or inverted range skips the division and gives every vertex `high`.
    const float t = top > bottom ? smooth((v.position.y - bottom) / (top - bottom)) : 1.0f;
    const float shade = low + (high - low) * t;
    v.color *= glm::vec4(shade, shade, shade, 1.0f);
  });
}

void darkenNearPlanes(MeshBuilder& mesh, std::span<const Plane> planes, float reach, float strength) {
  if (reach <= 0.0f) return;
  forEachVertex(mesh, [&](Vertex& v) {
    float keep = 1.0f;
    for (const Plane& plane : planes) {
      const float d = std::abs(glm::dot(v.position - plane.point, glm::normalize(plane.normal)));
      // Factors multiply: a vertex in a corner on two planes with strength 0.5 keeps 0.5 * 0.5 =
      // 0.25 of its colour.
      keep *= 1.0f - strength * (1.0f - smooth(d / reach));
    }
    v.color *= glm::vec4(keep, keep, keep, 1.0f);
  });
}

float valueNoise(const glm::vec3& p, float cell, uint64_t seed) {
  const glm::vec3 q = p / std::max(cell, 1e-4f);
  // Floor, not truncation, keeps the fraction in [0, 1) below zero: -0.25 gives cell -1 and
  // fraction 0.75.
  const glm::vec3 base = glm::floor(q);
  const glm::vec3 f = q - base;
  const glm::vec3 w(smooth(f.x), smooth(f.y), smooth(f.z));
  const auto x = int64_t(base.x), y = int64_t(base.y), z = int64_t(base.z);
  float sum = 0.0f;
  for (int corner = 0; corner < 8; ++corner) {
    // The three bits of `corner` pick the cell's eight corners; their weights sum to 1.
    const int dx = corner & 1, dy = (corner >> 1) & 1, dz = (corner >> 2) & 1;
    const float weight = (dx ? w.x : 1 - w.x) * (dy ? w.y : 1 - w.y) * (dz ? w.z : 1 - w.z);
    sum += weight * lattice(x + dx, y + dy, z + dz, seed);
  }
  return sum;
}

void addGrime(MeshBuilder& mesh, uint64_t seed, float cell, float coverage, const glm::vec3& tint, float strength) {
  forEachVertex(mesh, [&](Vertex& v) {
    const float n = valueNoise(v.position, cell, seed) * 0.65f + valueNoise(v.position, cell * 0.37f, seed + 1) * 0.35f;
    // With coverage 0.4 grime starts at n = 0.6 and reaches full `strength` at 0.85.
    const float amount = smooth((n - (1.0f - coverage)) / 0.25f) * strength;
    v.color = glm::vec4(glm::mix(glm::vec3(v.color), glm::vec3(v.color) * tint, amount), v.color.a);
  });
}

}  // namespace ink::meshlib
