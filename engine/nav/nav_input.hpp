#pragma once
// The world-space triangles a navigation mesh is baked from, and where they come from in a loaded scene.
#include <array>
#include <cstdint>
#include <vector>

#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>

#include "engine/core/layers.hpp"
#include "engine/nav/nav_settings.hpp"

namespace ink {

class Scene;
class Collider;

struct NavInputGeometry {
  std::vector<glm::vec3> vertices;
  std::vector<int> triangles;  // index triples into `vertices`

  // A box of `size` round `center`, both in the space `toWorld` maps from.
  void addBox(const glm::mat4& toWorld, const glm::vec3& center, const glm::vec3& size);
  void addMesh(const glm::mat4& toWorld, const std::vector<glm::vec3>& vertices, const std::vector<uint32_t>& indices);
  // The collider's solid shape: boxes and triangle meshes as they are; spheres, capsules and meshes without
  // triangles by their bounding box.
  void addCollider(const Collider& collider);
  int triangleCount() const { return static_cast<int>(triangles.size() / 3); }
  bool empty() const { return triangles.empty(); }
};

// Whether the collider belongs in a bake of `layers`: solid, enabled, static (no rigidbody, not a character
// controller), on one of the layers, and not under an object with a NavExclude.
bool isNavObstacle(const Collider& collider, LayerMask layers);

// Every collider of the scene that isNavObstacle accepts.
NavInputGeometry gatherStaticColliders(const Scene& scene, LayerMask layers);

// SHA-256 of the geometry (coordinates rounded to the millimetre, so a last-bit difference in a transform does not
// count) and of the settings: what a stored mesh was baked from.
using NavInputHash = std::array<uint8_t, 32>;
NavInputHash hashNavInput(const NavInputGeometry& geometry, const NavBakeSettings& settings);

}  // namespace ink
