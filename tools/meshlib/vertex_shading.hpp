#pragma once
// Baked shading in vertex colours, which the renderer multiplies into the surface (there is no baked lighting):
// darker towards floors and corners, and seeded patches of grime. Only vertices carry it, so large flat faces
// need enough vertices (split them) to show a gradient.
#include <cstdint>
#include <span>

#include <glm/vec3.hpp>

#include "tools/meshlib/mesh_builder.hpp"

namespace ink::meshlib {

// Multiplies colours by `low` at y <= bottom rising smoothly to `high` at y >= top.
void shadeByHeight(MeshBuilder& mesh, float bottom, float top, float low, float high = 1.0f);

struct Plane {
  glm::vec3 point{0.0f};
  glm::vec3 normal{0.0f, 1.0f, 0.0f};
};
// Darkens vertices within `reach` of any plane (a wall meeting the floor, a room's corner): by `strength` on the
// plane, fading to nothing at `reach`; several planes close by darken more.
void darkenNearPlanes(MeshBuilder& mesh, std::span<const Plane> planes, float reach, float strength);

// Seeded value noise in [0, 1] over space, `cell` metres across; the same everywhere for the same seed.
float valueNoise(const glm::vec3& p, float cell, uint64_t seed);
// Blends colours towards `tint` where two octaves of noise rise above `coverage` (0 none .. 1 everywhere).
void addGrime(MeshBuilder& mesh, uint64_t seed, float cell, float coverage, const glm::vec3& tint, float strength);

}  // namespace ink::meshlib
