#pragma once
// A triangle mesh being built: vertices with normal, UV and colour, and one index list per material slot. This is
// all the room builder asks of a mesh library, so the writer behind it can change without touching the builder.
#include <string>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

namespace levelgen {

struct Vertex {
  glm::vec3 position;
  glm::vec3 normal;
  glm::vec2 uv;
  glm::vec4 colour{1.0f};
};

struct MeshSlot {
  std::string material;  // resource path; the renderer's material list follows the slot order
  std::vector<uint32_t> indices;
};

class MeshData {
 public:
  explicit MeshData(std::string name) : name_(std::move(name)) {}

  const std::string& name() const { return name_; }
  const std::vector<Vertex>& vertices() const { return vertices_; }
  const std::vector<MeshSlot>& slots() const { return slots_; }
  bool empty() const { return vertices_.empty(); }

  // The slot drawn with `material`, added at the end the first time.
  int slot(const std::string& material);
  // A quad a-b-c-d (counter-clockwise seen from the side `normal` points to).
  void quad(int slot, const Vertex& a, const Vertex& b, const Vertex& c, const Vertex& d);
  // Forgets slots that received no triangles (slot numbers handed out before no longer hold).
  void dropEmptySlots();

  glm::vec3 boundsMin() const;
  glm::vec3 boundsMax() const;

 private:
  std::string name_;
  std::vector<Vertex> vertices_;
  std::vector<MeshSlot> slots_;
};

// A model file: named meshes, each placed at the origin under a node of the same name.
struct Model {
  std::vector<MeshData> meshes;
};

// The bytes of a binary glTF (.glb) holding `model`: positions, normals, TEXCOORD_0 and COLOR_0, one primitive per
// slot. Deterministic: the same model gives the same bytes.
std::string encodeGlb(const Model& model);

}  // namespace levelgen
