/*
 * Keeps GPU copies of meshes keyed by mesh address, and refills a copy when the handle or counts
 * stored beside it no longer match. A lookup returns the stored copy, going first through the
 * upload step if it is stale; that step interleaves the vertex data and adds skin and colour
 * buffers where the mesh has them. Sweeping frees copies whose handle has gone empty, and
 * destruction frees the rest. The GL context must be current for all of this.
 */
#include "engine/render_gl/gl_mesh_cache.hpp"

#include <vector>

namespace ink::gl {

namespace {
struct Vertex {
  glm::vec3 position, normal;
  glm::vec2 uv;
};
}  // namespace

MeshCache::~MeshCache() {
  for (auto& [mesh, entry] : entries_) release(entry.gpu);
}

// The returned reference survives later insertions into the map, but not the sweep() that erases
// its entry.
const GpuMesh& MeshCache::get(const Mesh& mesh) {
  // A first lookup inserts an empty entry, which then counts as stale, so new and changed meshes
  // share one path.
  Entry& entry = entries_[&mesh];
  // A new mesh at the address of a destroyed one: its handle no longer points here.
  const bool stale = entry.mesh.get() != &mesh || entry.gpu.vertexCount != mesh.vertices.size() ||
                     entry.gpu.indexCount != mesh.indices.size();
  if (stale) {
    entry.mesh = Ref<Mesh>(const_cast<Mesh*>(&mesh));
    upload(mesh, entry.gpu);
  }
  return entry.gpu;
}

void MeshCache::sweep() {
  for (auto it = entries_.begin(); it != entries_.end();) {
    if (it->second.mesh) {
      ++it;
      continue;
    }
    // GpuMesh has no destructor, so erasing the entry alone would leak its GL objects.
    release(it->second.gpu);
    it = entries_.erase(it);
  }
}

void MeshCache::upload(const Mesh& mesh, GpuMesh& gpu) {
  // A repeated upload keeps its GL names and only replaces the buffer contents.
  if (!gpu.vao) {
    glGenVertexArrays(1, &gpu.vao);
    glGenBuffers(1, &gpu.vertexBuffer);
    glGenBuffers(1, &gpu.indexBuffer);
  }
  std::vector<Vertex> vertices(mesh.vertices.size());
  for (size_t i = 0; i < vertices.size(); ++i) {
    vertices[i].position = mesh.vertices[i];
    // Normals and uv may be shorter than the positions; the missing ones become straight up and
    // zero.
    vertices[i].normal = i < mesh.normals.size() ? mesh.normals[i] : glm::vec3(0, 1, 0);
    vertices[i].uv = i < mesh.uv.size() ? mesh.uv[i] : glm::vec2(0);
  }
  // Bound first because the vertex array records the index buffer binding and, with each attribute
  // pointer, the array buffer bound at that moment.
  glBindVertexArray(gpu.vao);
  glBindBuffer(GL_ARRAY_BUFFER, gpu.vertexBuffer);
  glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(vertices.size() * sizeof(Vertex)), vertices.data(), GL_STATIC_DRAW);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, gpu.indexBuffer);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(mesh.indices.size() * sizeof(uint32_t)), mesh.indices.data(),
      GL_STATIC_DRAW);
  const auto stride = GLsizei(sizeof(Vertex));
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(Vertex, position)));
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(Vertex, normal)));
  glEnableVertexAttribArray(2);
  glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(Vertex, uv)));
  if (mesh.isSkinned()) uploadSkin(mesh, gpu);
  if (mesh.hasColors()) uploadColors(mesh, gpu);
  // Unbound so that a later index buffer binding cannot change this mesh's vertex array.
  glBindVertexArray(0);
  gpu.vertexCount = mesh.vertices.size();
  gpu.indexCount = mesh.indices.size();
}

// Bones outside the skin get no weight, so the shader never reads past the palette.
void MeshCache::uploadSkin(const Mesh& mesh, GpuMesh& gpu) {
  const int bones = static_cast<int>(mesh.skin.boneNames.size());
  std::vector<BoneWeights> weights(mesh.vertices.size());
  for (size_t i = 0; i < weights.size() && i < mesh.skin.weights.size(); ++i) {
    weights[i] = mesh.skin.weights[i];
    for (int k = 0; k < 4; ++k)
      if (weights[i].bones[k] < 0 || weights[i].bones[k] >= bones) {
        // With 3 bones, index 5 becomes bone 0 at weight 0; the vertex's other weights are not
        // rescaled.
        weights[i].bones[k] = 0;
        weights[i].weights[k] = 0.0f;
      }
  }
  if (!gpu.skinBuffer) glGenBuffers(1, &gpu.skinBuffer);
  glBindBuffer(GL_ARRAY_BUFFER, gpu.skinBuffer);
  glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(weights.size() * sizeof(BoneWeights)), weights.data(), GL_STATIC_DRAW);
  const auto stride = GLsizei(sizeof(BoneWeights));
  glEnableVertexAttribArray(3);
  // The integer form keeps the indices as ints in the shader; glVertexAttribPointer would convert
  // them to floats.
  glVertexAttribIPointer(3, 4, GL_INT, stride, reinterpret_cast<void*>(offsetof(BoneWeights, bones)));
  glEnableVertexAttribArray(4);
  glVertexAttribPointer(4, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(BoneWeights, weights)));
}

// Drawn only by programs built with VERTEX_COLOR, which the forward pass picks for meshes with colours.
void MeshCache::uploadColors(const Mesh& mesh, GpuMesh& gpu) {
  std::vector<glm::vec4> colors(mesh.colors);
  // Vertices without a colour get white, and surplus colours are cut off.
  colors.resize(mesh.vertices.size(), glm::vec4(1.0f));
  if (!gpu.colorBuffer) glGenBuffers(1, &gpu.colorBuffer);
  glBindBuffer(GL_ARRAY_BUFFER, gpu.colorBuffer);
  glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(colors.size() * sizeof(glm::vec4)), colors.data(), GL_STATIC_DRAW);
  glEnableVertexAttribArray(5);
  glVertexAttribPointer(5, 4, GL_FLOAT, GL_FALSE, GLsizei(sizeof(glm::vec4)), nullptr);
}

void MeshCache::release(GpuMesh& gpu) {
  if (!gpu.vao) return;
  glDeleteVertexArrays(1, &gpu.vao);
  glDeleteBuffers(1, &gpu.vertexBuffer);
  glDeleteBuffers(1, &gpu.indexBuffer);
  if (gpu.skinBuffer) glDeleteBuffers(1, &gpu.skinBuffer);
  if (gpu.colorBuffer) glDeleteBuffers(1, &gpu.colorBuffer);
  // Zeroed names make a second release return at the check above.
  gpu = {};
}

}  // namespace ink::gl
