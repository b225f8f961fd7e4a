#pragma once
// Triangle meshes: vertices, optional skin (bones and per-vertex weights) and sub-meshes, one per material slot.
#include <string>
#include <vector>

#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "engine/render/bounds.hpp"
#include "engine/resources/asset.hpp"

namespace ink {

enum class PrimitiveType { Sphere, Capsule, Cylinder, Cube, Plane, Quad };

// Up to four bones per vertex; weights sum to one.
struct BoneWeights {
  glm::ivec4 bones{0};
  glm::vec4 weights{0.0f};
};

struct Skin {
  std::vector<std::string> boneNames;         // the bones' object names, matched under the renderer's root bone
  std::vector<glm::mat4> inverseBindPoses;    // mesh space to each bone's space at bind time
  std::vector<BoneWeights> weights;           // one per vertex
};

struct SubMesh {
  uint32_t firstIndex = 0;
  uint32_t indexCount = 0;
};

class Mesh : public Asset {
 public:
  std::vector<glm::vec3> vertices;
  std::vector<glm::vec3> normals;
  std::vector<glm::vec2> uv;
  std::vector<glm::vec4> colors;  // multiplied into the surface (baked darkening, grime); empty: all white
  std::vector<uint32_t> indices;
  std::vector<SubMesh> subMeshes;  // empty: one sub-mesh of every index
  Skin skin;

  const Bounds& bounds() const { return bounds_; }
  void recalculateBounds();
  int subMeshCount() const { return subMeshes.empty() ? 1 : static_cast<int>(subMeshes.size()); }
  bool isSkinned() const { return !skin.boneNames.empty(); }
  bool hasColors() const { return !colors.empty(); }
  int triangleCount() const { return static_cast<int>(indices.size() / 3); }

  // The shared built-in mesh of a primitive (unit size, centred, as engines make them).
  static AssetPtr<Mesh> primitive(PrimitiveType type);

 private:
  Bounds bounds_;
};

// Builds a fresh primitive mesh.
AssetPtr<Mesh> makePrimitiveMesh(PrimitiveType type);

}  // namespace ink
