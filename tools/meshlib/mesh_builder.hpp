#pragma once
// Triangle meshes as the content tools build them: vertices with normals, UVs in world units (1 = 1 m), colours
// and optional skin weights, grouped into material slots. A slot becomes one primitive of a glTF mesh, which the
// engine loads as one sub-mesh drawn with the renderer's material of the same index.
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

namespace ink::meshlib {

struct Vertex {
  glm::vec3 position{0.0f};
  glm::vec3 normal{0.0f, 1.0f, 0.0f};
  glm::vec2 uv{0.0f};
  glm::vec4 color{1.0f};
  glm::uvec4 joints{0u};     // skinned meshes only: indices into the skin's joints
  glm::vec4 weights{0.0f};   // sum to one on a skinned mesh
};

// One material slot: `material` is the engine material's resource path ("Materials/Studio/Planks"), written as the
// glTF material's name so the scene side can list the renderer's materials in slot order.
struct Primitive {
  std::string material;
  std::vector<Vertex> vertices;
  std::vector<uint32_t> indices;  // triangles
};

struct Box3 {
  glm::vec3 min{0.0f}, max{0.0f};
  bool empty = true;
  void add(const glm::vec3& p);
  glm::vec3 size() const { return empty ? glm::vec3(0.0f) : max - min; }
};

class MeshBuilder {
 public:
  explicit MeshBuilder(std::string name = {}) : name_(std::move(name)) {}

  const std::string& name() const { return name_; }
  void setName(std::string name) { name_ = std::move(name); }

  // Selects the slot for `material` (made on first use, in order of first use); later geometry goes there.
  MeshBuilder& material(std::string_view material);
  const std::string& currentMaterial() const;

  uint32_t vertex(const Vertex& v);
  // A vertex of the current slot.
  const Vertex& at(uint32_t index) const { return primitives_.at(current_).vertices.at(index); }
  void triangle(uint32_t a, uint32_t b, uint32_t c);
  // A flat polygon (convex, corners in order) facing `outward`: the winding is chosen so the face normal points
  // that way. UVs are the corners projected on the face's dominant plane, in metres.
  void face(std::span<const glm::vec3> corners, const glm::vec3& outward);
  void quad(const glm::vec3& a, const glm::vec3& b, const glm::vec3& c, const glm::vec3& d, const glm::vec3& outward);

  // Appends every slot of `other` (matched by material; its unnamed slot goes into the current one), positions and
  // normals transformed by `m`. Shapes are built into a bare builder and placed this way.
  void append(const MeshBuilder& other, const glm::mat4& m = glm::mat4(1.0f));
  // Moves, turns or scales everything built so far (a negative determinant flips the winding back).
  void transform(const glm::mat4& m);
  // Multiplies every vertex colour of the current slot (or all slots) by `tint`.
  void tint(const glm::vec4& tint, bool allSlots = true);

  std::vector<Primitive>& primitives() { return primitives_; }
  const std::vector<Primitive>& primitives() const { return primitives_; }
  bool empty() const;
  size_t vertexCount() const;
  size_t triangleCount() const;
  Box3 bounds() const;
  bool skinned = false;  // write JOINTS_0 / WEIGHTS_0

 private:
  Primitive& current();
  std::string name_;
  std::vector<Primitive> primitives_;
  size_t current_ = 0;
};

// Transforms a point or a direction (normals by the inverse transpose, renormalised).
glm::vec3 transformPoint(const glm::mat4& m, const glm::vec3& p);
glm::vec3 transformNormal(const glm::mat4& m, const glm::vec3& n);

}  // namespace ink::meshlib
