#include "engine/render/gltf_loader.hpp"

#include <stdexcept>

#include <glm/gtc/type_ptr.hpp>
#include <tiny_gltf.h>

#include "engine/app/engine.hpp"
#include "engine/render/gltf_nodes.hpp"
#include "engine/render/mesh.hpp"
#include "engine/scene/template.hpp"

namespace ink {
namespace {

// Reads element `i` of an accessor as up to four floats (normalised integers mapped to 0..1, plain ones as is).
class AccessorReader {
 public:
  AccessorReader(const tinygltf::Model& model, int index) : accessor_(model.accessors.at(index)) {
    const auto& view = model.bufferViews.at(accessor_.bufferView);
    const auto& buffer = model.buffers.at(view.buffer);
    data_ = buffer.data.data() + view.byteOffset + accessor_.byteOffset;
    stride_ = accessor_.ByteStride(view);
    if (stride_ <= 0) throw std::runtime_error("bad accessor stride");
    components_ = tinygltf::GetNumComponentsInType(accessor_.type);
    const size_t end = view.byteOffset + accessor_.byteOffset + (count() ? (count() - 1) * stride_ : 0) +
                       size_t(components_) * tinygltf::GetComponentSizeInBytes(accessor_.componentType);
    if (end > buffer.data.size()) throw std::runtime_error("accessor runs past its buffer");
  }
  size_t count() const { return accessor_.count; }
  glm::vec4 at(size_t i) const {
    glm::vec4 out(0.0f);
    const unsigned char* p = data_ + i * stride_;
    for (int c = 0; c < components_ && c < 4; ++c) out[c] = component(p, c);
    return out;
  }

 private:
  float component(const unsigned char* p, int c) const {
    const bool norm = accessor_.normalized;
    switch (accessor_.componentType) {
      case TINYGLTF_COMPONENT_TYPE_FLOAT: return reinterpret_cast<const float*>(p)[c];
      case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE: return p[c] / (norm ? 255.0f : 1.0f);
      case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT:
        return reinterpret_cast<const uint16_t*>(p)[c] / (norm ? 65535.0f : 1.0f);
      case TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT: return float(reinterpret_cast<const uint32_t*>(p)[c]);
      default: throw std::runtime_error("unsupported accessor component type");
    }
  }
  const tinygltf::Accessor& accessor_;
  const unsigned char* data_ = nullptr;
  size_t stride_ = 0;
  int components_ = 1;
};

int attribute(const tinygltf::Primitive& p, const char* name) {
  auto it = p.attributes.find(name);
  return it == p.attributes.end() ? -1 : it->second;
}

// COLOR_0 is RGB or RGBA (alpha 1 when absent). Primitives without it are white, filled in only once some primitive
// of the mesh has colours, so uncoloured meshes keep no colour array at all.
void readColors(const tinygltf::Model& model, const tinygltf::Primitive& prim, size_t count, Mesh& mesh) {
  const int index = attribute(prim, "COLOR_0");
  const size_t before = mesh.vertices.size() - count;
  if (index < 0) {
    if (mesh.hasColors()) mesh.colors.resize(mesh.vertices.size(), glm::vec4(1.0f));
    return;
  }
  AccessorReader r(model, index);
  if (r.count() != count) throw std::runtime_error("COLOR_0 count differs from POSITION");
  const int type = model.accessors.at(index).type;
  if (type != TINYGLTF_TYPE_VEC3 && type != TINYGLTF_TYPE_VEC4) throw std::runtime_error("COLOR_0 must be VEC3 or VEC4");
  mesh.colors.resize(before, glm::vec4(1.0f));
  for (size_t i = 0; i < count; ++i) {
    glm::vec4 c = r.at(i);
    if (type == TINYGLTF_TYPE_VEC3) c.a = 1.0f;
    mesh.colors.push_back(c);
  }
}

void appendPrimitive(const tinygltf::Model& model, const tinygltf::Primitive& prim, Mesh& mesh) {
  if (prim.mode != TINYGLTF_MODE_TRIANGLES) throw std::runtime_error("only triangle primitives are supported");
  const int posIndex = attribute(prim, "POSITION");
  if (posIndex < 0) throw std::runtime_error("primitive without POSITION");
  const auto base = static_cast<uint32_t>(mesh.vertices.size());
  AccessorReader pos(model, posIndex);
  for (size_t i = 0; i < pos.count(); ++i) mesh.vertices.emplace_back(pos.at(i));
  auto optional = [&](const char* name, auto&& add) {
    const int index = attribute(prim, name);
    if (index < 0) return false;
    AccessorReader r(model, index);
    if (r.count() != pos.count()) throw std::runtime_error(std::string(name) + " count differs from POSITION");
    for (size_t i = 0; i < r.count(); ++i) add(r.at(i));
    return true;
  };
  if (!optional("NORMAL", [&](glm::vec4 v) { mesh.normals.emplace_back(v); }))
    mesh.normals.resize(mesh.vertices.size(), glm::vec3(0, 1, 0));
  if (!optional("TEXCOORD_0", [&](glm::vec4 v) { mesh.uv.emplace_back(v); })) mesh.uv.resize(mesh.vertices.size());
  readColors(model, prim, pos.count(), mesh);
  std::vector<glm::vec4> joints, weights;
  optional("JOINTS_0", [&](glm::vec4 v) { joints.push_back(v); });
  optional("WEIGHTS_0", [&](glm::vec4 v) { weights.push_back(v); });
  if (!joints.empty() && joints.size() == weights.size()) {
    mesh.skin.weights.resize(base);
    for (size_t i = 0; i < joints.size(); ++i) mesh.skin.weights.push_back({glm::ivec4(joints[i]), weights[i]});
  }
  SubMesh sub{static_cast<uint32_t>(mesh.indices.size()), 0};
  if (prim.indices >= 0) {
    AccessorReader idx(model, prim.indices);
    for (size_t i = 0; i < idx.count(); ++i) {
      const auto v = static_cast<uint32_t>(idx.at(i).x);
      if (v >= pos.count()) throw std::runtime_error("index out of range");
      mesh.indices.push_back(base + v);
    }
  } else {
    for (uint32_t i = 0; i < pos.count(); ++i) mesh.indices.push_back(base + i);
  }
  sub.indexCount = static_cast<uint32_t>(mesh.indices.size()) - sub.firstIndex;
  mesh.subMeshes.push_back(sub);
}

void readSkin(const tinygltf::Model& model, const tinygltf::Skin& skin, Mesh& mesh) {
  for (int joint : skin.joints) mesh.skin.boneNames.push_back(model.nodes.at(joint).name);
  if (skin.inverseBindMatrices >= 0) {
    const auto& acc = model.accessors.at(skin.inverseBindMatrices);
    if (acc.type != TINYGLTF_TYPE_MAT4 || acc.componentType != TINYGLTF_COMPONENT_TYPE_FLOAT)
      throw std::runtime_error("inverse bind matrices must be float mat4");
    const auto& view = model.bufferViews.at(acc.bufferView);
    const auto& buffer = model.buffers.at(view.buffer);
    const size_t offset = view.byteOffset + acc.byteOffset;
    if (offset + acc.count * 64 > buffer.data.size()) throw std::runtime_error("bind matrices run past their buffer");
    for (size_t i = 0; i < acc.count; ++i)
      mesh.skin.inverseBindPoses.push_back(glm::make_mat4(reinterpret_cast<const float*>(&buffer.data[offset + i * 64])));
  }
  mesh.skin.inverseBindPoses.resize(mesh.skin.boneNames.size(), glm::mat4(1.0f));
  if (mesh.skin.weights.size() != mesh.vertices.size()) mesh.skin.weights.resize(mesh.vertices.size());
}

}  // namespace

LoadedAsset loadGltfFile(const std::filesystem::path& file) {
  LoadedAsset out = loadGltfMeshes(file);
  if (!out.asset) throw std::runtime_error("glTF file has no mesh");
  return out;
}

LoadedAsset loadGltfMeshes(const std::filesystem::path& file) {
  tinygltf::TinyGLTF gltf;
  tinygltf::Model model;
  std::string err, warn;
  const bool binary = file.extension() == ".glb";
  const bool ok = binary ? gltf.LoadBinaryFromFile(&model, &err, &warn, file.string())
                         : gltf.LoadASCIIFromFile(&model, &err, &warn, file.string());
  if (!ok) throw std::runtime_error("glTF: " + (err.empty() ? std::string("cannot read the file") : err));
  std::vector<int> skinOfMesh(model.meshes.size(), -1);
  for (const auto& node : model.nodes)
    if (node.mesh >= 0 && node.skin >= 0 && size_t(node.mesh) < model.meshes.size()) skinOfMesh[node.mesh] = node.skin;
  LoadedAsset out;
  std::vector<AssetPtr<Mesh>> meshes;
  for (size_t m = 0; m < model.meshes.size(); ++m) {
    auto mesh = std::make_shared<Mesh>();
    mesh->setName(model.meshes[m].name.empty() ? file.stem().string() : model.meshes[m].name);
    for (const auto& prim : model.meshes[m].primitives) appendPrimitive(model, prim, *mesh);
    if (skinOfMesh[m] >= 0) readSkin(model, model.skins.at(skinOfMesh[m]), *mesh);
    mesh->recalculateBounds();
    meshes.push_back(mesh);
    if (!out.asset) out.asset = mesh;
    else out.subAssets.push_back(mesh);
  }
  // The node tree, for templates that place the whole model; it needs an engine to hold its objects.
  if (!meshes.empty() && Engine::tryCurrent()) out.subAssets.push_back(buildNodeTemplate(model, meshes, file.stem().string()));
  return out;
}

}  // namespace ink
