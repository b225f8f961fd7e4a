#pragma once
// Vertex and index buffers with their vertex array, one set per mesh, uploaded on first draw (internal to the GL
// renderer); skinned meshes add bone indices and weights, coloured meshes their vertex colours. Entries of destroyed meshes are freed by sweep().
#include <unordered_map>

#include <epoxy/gl.h>

#include "engine/core/object.hpp"
#include "engine/render/mesh.hpp"

namespace ink::gl {

struct GpuMesh {
  GLuint vao = 0, vertexBuffer = 0, indexBuffer = 0, skinBuffer = 0, colorBuffer = 0;
  size_t vertexCount = 0, indexCount = 0;
};

class MeshCache {
 public:
  MeshCache() = default;
  MeshCache(const MeshCache&) = delete;
  MeshCache& operator=(const MeshCache&) = delete;
  ~MeshCache();

  // Uploads again when the mesh changed its vertex or index count.
  const GpuMesh& get(const Mesh& mesh);
  void sweep();
  size_t size() const { return entries_.size(); }

 private:
  struct Entry {
    Ref<Mesh> mesh;
    GpuMesh gpu;
  };
  static void upload(const Mesh& mesh, GpuMesh& gpu);
  static void uploadSkin(const Mesh& mesh, GpuMesh& gpu);
  static void uploadColors(const Mesh& mesh, GpuMesh& gpu);
  static void release(GpuMesh& gpu);
  std::unordered_map<const Mesh*, Entry> entries_;
};

}  // namespace ink::gl
