// Binary glTF through tinygltf: one buffer, one view per attribute stream, one primitive per slot.
#include <cstring>
#include <sstream>
#include <stdexcept>

#include <tiny_gltf.h>

#include "tools/levelgen/geometry/mesh_data.hpp"

namespace levelgen {

namespace {

// Collects all meshes into one tinygltf model. Entries refer to each other by their position in
// the model's vectors, so things are only appended; removing or reordering one would break earlier
// references.
class GlbBuilder {
 public:
  // Buffer 0 and scene 0 must exist before anything is added, because view() and add() address
  // them by fixed index.
  GlbBuilder() {
    model_.asset.version = "2.0";
    model_.asset.generator = "levelgen";
    model_.buffers.emplace_back();
    model_.scenes.emplace_back();
    model_.defaultScene = 0;
  }

  void add(const MeshData& mesh) {
    tinygltf::Mesh out;
    out.name = mesh.name();
    const auto& v = mesh.vertices();
    std::vector<float> pos, nrm, uv, col;
    for (const Vertex& x : v) {
      pos.insert(pos.end(), {x.position.x, x.position.y, x.position.z});
      nrm.insert(nrm.end(), {x.normal.x, x.normal.y, x.normal.z});
      uv.insert(uv.end(), {x.uv.x, x.uv.y});
      col.insert(col.end(), {x.colour.r, x.colour.g, x.colour.b, x.colour.a});
    }
    // Only positions pass the mesh along, so only their accessor gets minimum and maximum values.
    const int posAcc = accessor(pos, TINYGLTF_TYPE_VEC3, v.size(), TINYGLTF_TARGET_ARRAY_BUFFER, &mesh);
    const int nrmAcc = accessor(nrm, TINYGLTF_TYPE_VEC3, v.size(), TINYGLTF_TARGET_ARRAY_BUFFER, nullptr);
    const int uvAcc = accessor(uv, TINYGLTF_TYPE_VEC2, v.size(), TINYGLTF_TARGET_ARRAY_BUFFER, nullptr);
    const int colAcc = accessor(col, TINYGLTF_TYPE_VEC4, v.size(), TINYGLTF_TARGET_ARRAY_BUFFER, nullptr);
    // The slots share the four vertex accessors and differ just in indices and material, so a mesh
    // with three slots still stores its vertices once.
    for (const MeshSlot& slot : mesh.slots()) {
      tinygltf::Primitive p;
      p.mode = TINYGLTF_MODE_TRIANGLES;
      p.attributes = {{"POSITION", posAcc}, {"NORMAL", nrmAcc}, {"TEXCOORD_0", uvAcc}, {"COLOR_0", colAcc}};
      p.indices = indexAccessor(slot.indices);
      p.material = material(slot.material);
      out.primitives.push_back(std::move(p));
    }
    model_.meshes.push_back(std::move(out));
    tinygltf::Node node;
    node.name = mesh.name();
    node.mesh = int(model_.meshes.size() - 1);
    model_.nodes.push_back(std::move(node));
    model_.scenes[0].nodes.push_back(int(model_.nodes.size() - 1));
  }

  std::string bytes() {
    tinygltf::TinyGLTF writer;
    std::ostringstream out;
    // The two flags are tinygltf's pretty-print, off, and write-binary, on, which selects GLB
    // instead of JSON text.
    if (!writer.WriteGltfSceneToStream(&model_, out, false, true)) throw std::runtime_error("cannot encode glTF");
    return out.str();
  }

 private:
  int view(const void* data, size_t bytes, int target) {
    auto& buf = model_.buffers[0].data;
    while (buf.size() % 4) buf.push_back(0);
    // Taken after the padding, so the view starts on a multiple of 4 as glTF needs for float and
    // 32-bit index data; a buffer of 10 bytes would be padded to 12 first.
    const size_t offset = buf.size();
    buf.resize(offset + bytes);
    // An empty vector may hand over a null pointer, which memcpy must not receive even for zero
    // bytes.
    if (bytes) std::memcpy(buf.data() + offset, data, bytes);
    tinygltf::BufferView bv;
    bv.buffer = 0;
    bv.byteOffset = offset;
    bv.byteLength = bytes;
    bv.target = target;
    model_.bufferViews.push_back(bv);
    return int(model_.bufferViews.size() - 1);
  }

  int accessor(const std::vector<float>& data, int type, size_t count, int target, const MeshData* bounds) {
    tinygltf::Accessor a;
    a.bufferView = view(data.data(), data.size() * sizeof(float), target);
    a.componentType = TINYGLTF_COMPONENT_TYPE_FLOAT;
    a.type = type;
    // Counts elements, not floats: 24 positions are 72 floats and 288 bytes, but count is 24.
    a.count = count;
    if (bounds && count) {  // glTF requires POSITION bounds
      const glm::vec3 lo = bounds->boundsMin(), hi = bounds->boundsMax();
      a.minValues = {lo.x, lo.y, lo.z};
      a.maxValues = {hi.x, hi.y, hi.z};
    }
    model_.accessors.push_back(a);
    return int(model_.accessors.size() - 1);
  }

  int indexAccessor(const std::vector<uint32_t>& indices) {
    tinygltf::Accessor a;
    a.bufferView = view(indices.data(), indices.size() * sizeof(uint32_t), TINYGLTF_TARGET_ELEMENT_ARRAY_BUFFER);
    // Indices are written as 32-bit, matching the source vector, so meshes with more than 65,535
    // vertices need no splitting.
    a.componentType = TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT;
    a.type = TINYGLTF_TYPE_SCALAR;
    a.count = indices.size();
    model_.accessors.push_back(a);
    return int(model_.accessors.size() - 1);
  }

  // Materials carry only the name of the engine material the scene assigns, for people reading the file.
  int material(const std::string& name) {
    // Reuses an entry of the same name, so slots of different meshes with one material share one
    // index.
    for (size_t i = 0; i < model_.materials.size(); ++i)
      if (model_.materials[i].name == name) return int(i);
    tinygltf::Material m;
    m.name = name;
    model_.materials.push_back(m);
    return int(model_.materials.size() - 1);
  }

  tinygltf::Model model_;
};

}  // namespace

// Empty meshes are skipped, so node numbers can differ from positions in model.meshes: if the
// second mesh is empty, the third becomes node 1.
std::string encodeGlb(const Model& model) {
  GlbBuilder b;
  for (const MeshData& m : model.meshes)
    if (!m.empty()) b.add(m);
  return b.bytes();
}

}  // namespace levelgen
