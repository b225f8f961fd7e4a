#pragma once
// Texture coordinates in world units (1 = 1 m), so one material tiles at the same size on every mesh. Walls read
// upright (v grows upwards: the renderer puts an image's top row at v = 1) and unmirrored from the side they face.
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace ink::meshlib {

class MeshBuilder;

// `p` projected on the plane its face's dominant axis picks (the floor plane for up and down faces).
glm::vec2 planarUv(const glm::vec3& p, const glm::vec3& normal);

// Replaces every vertex's UV by its box projection: planarUv of (position + offset) * scale.
void projectBox(MeshBuilder& mesh, float scale = 1.0f, const glm::vec3& offset = glm::vec3(0.0f));
// Planar projection along one axis (0 x, 1 y, 2 z) for every vertex, whatever its normal: decals, posters.
void projectPlanar(MeshBuilder& mesh, int axis, float scale = 1.0f, const glm::vec3& offset = glm::vec3(0.0f));

}  // namespace ink::meshlib
