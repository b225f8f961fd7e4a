/*
 * Turns glTF meshes into engine meshes. gltfMeshes() makes one Mesh per glTF mesh, and
 * appendPrimitive() adds each primitive's data to the end of that mesh's shared arrays and records
 * its index range as a sub-mesh. readSkin() runs after the last primitive, because it pads the
 * weights to the final vertex count. Buffer data is read through Accessor, which checks its bounds
 * first. Within a primitive the positions must go in first, since the fills for missing attributes
 * are sized by the vertex array.
 */
#include "engine/render/gltf_loader.hpp"

#include <glm/gtc/type_ptr.hpp>
#include <stdexcept>
#include <tiny_gltf.h>

#include "engine/app/engine.hpp"
#include "engine/render/gltf_model.hpp"
#include "engine/render/gltf_nodes.hpp"
#include "engine/render/mesh.hpp"
#include "engine/scene/template.hpp"

namespace ink {
namespace {

// Far beyond any model of the game; a file claiming more is damaged or hostile, and would exhaust memory.
constexpr size_t kMaxVertices = size_t(1) << 24;
// Both limits fit in 32 bits, so the casts to uint32_t in appendPrimitive() lose nothing.
constexpr size_t kMaxIndices = size_t(1) << 26;

using gltf::Accessor;

int attribute(const tinygltf::Primitive& p, const char* name) {
  auto it = p.attributes.find(name);
  return it == p.attributes.end() ? -1 : it->second;
}

// Components the accessor lacks stay 0 and those past the fourth are dropped: a VEC3 (1, 2, 3)
// gives (1, 2, 3, 0).
glm::vec4 element(const Accessor& a, size_t i) {
  glm::vec4 out(0.0f);
  for (int c = 0; c < a.components() && c < 4; ++c) out[c] = a.asFloat(i, c);
  return out;
}

// An optional vertex attribute, one element per vertex; false when the primitive has none.
template <class Add>
bool readAttribute(const tinygltf::Model& model, const tinygltf::Primitive& prim, const char* name, size_t vertices,
                   Add&& add) {
  const int index = attribute(prim, name);
  if (index < 0) return false;
  Accessor a(model, index, name);
  // The arrays run parallel to the vertices, so a wrong count here would also shift the data of
  // primitives appended later.
  if (a.count() != vertices) throw std::runtime_error(std::string("glTF: ") + name + " count differs from POSITION");
  for (size_t i = 0; i < a.count(); ++i) add(a, i);
  return true;
}

// COLOR_0 is RGB or RGBA (alpha 1 when absent). Primitives without it are white, filled in only once some primitive
// of the mesh has colours, so uncoloured meshes keep no colour array at all.
void readColors(const tinygltf::Model& model, const tinygltf::Primitive& prim, size_t count, Mesh& mesh) {
  if (attribute(prim, "COLOR_0") < 0) {
    // The primitive's vertices are already in the mesh, so this pads its share with white and
    // keeps colours and vertices the same length.
    if (mesh.hasColors()) mesh.colors.resize(mesh.vertices.size(), glm::vec4(1.0f));
    return;
  }
  // Whitens the earlier primitives that had no colours. With 4 uncoloured vertices before and 3
  // coloured ones now, the size is 7 - 3 = 4, and the pushes below land at 4 to 6.
  mesh.colors.resize(mesh.vertices.size() - count, glm::vec4(1.0f));
  readAttribute(model, prim, "COLOR_0", count, [&](const Accessor& a, size_t i) {
    if (a.type() != TINYGLTF_TYPE_VEC3 && a.type() != TINYGLTF_TYPE_VEC4)
      throw std::runtime_error("glTF: COLOR_0 must be VEC3 or VEC4");
    glm::vec4 c = element(a, i);
    // element() left the missing alpha at 0, which would make the colour transparent.
    if (a.type() == TINYGLTF_TYPE_VEC3) c.a = 1.0f;
    mesh.colors.push_back(c);
  });
}

void readSkinWeights(const tinygltf::Model& model, const tinygltf::Primitive& prim, size_t base, size_t vertices,
                     Mesh& mesh) {
  // Joints and weights only mean something together, so one without the other is ignored.
  if (attribute(prim, "JOINTS_0") < 0 || attribute(prim, "WEIGHTS_0") < 0) return;
  // Gives vertices of earlier unskinned primitives zero weights, so that this primitive's entries
  // start at its first vertex.
  mesh.skin.weights.resize(base);
  readAttribute(model, prim, "JOINTS_0", vertices, [&](const Accessor& a, size_t i) {
    a.require(TINYGLTF_TYPE_VEC4, {TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE, TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT});
    BoneWeights w{};
    for (int c = 0; c < 4; ++c) w.bones[c] = int(a.asUint(i, c));
    mesh.skin.weights.push_back(w);
  });
  readAttribute(model, prim, "WEIGHTS_0", vertices, [&](const Accessor& a, size_t i) {
    // The entry exists because the joints pass has just pushed one per vertex; the two passes
    // can't be swapped.
    mesh.skin.weights[base + i].weights = element(a, i);
  });
}

void appendPrimitive(const tinygltf::Model& model, const tinygltf::Primitive& prim, Mesh& mesh) {
  if (prim.mode != TINYGLTF_MODE_TRIANGLES) throw std::runtime_error("glTF: only triangle primitives are supported");
  const int posIndex = attribute(prim, "POSITION");
  if (posIndex < 0) throw std::runtime_error("glTF: primitive without POSITION");
  // Position of this primitive's first vertex in the shared array. It must be taken before any
  // vertex is added.
  const size_t base = mesh.vertices.size();
  Accessor pos(model, posIndex, "POSITION");
  // Subtracting can't wrap below zero, as this same check kept base within the limit for each
  // earlier primitive.
  if (pos.count() > kMaxVertices - base) throw std::runtime_error("glTF: a mesh has more vertices than supported");
  for (size_t i = 0; i < pos.count(); ++i) mesh.vertices.emplace_back(element(pos, i));
  // Without normals, the resize gives just the new vertices an upward one; earlier entries are
  // kept.
  if (!readAttribute(model, prim, "NORMAL", pos.count(), [&](const Accessor& a, size_t i) { mesh.normals.emplace_back(element(a, i)); }))
    mesh.normals.resize(mesh.vertices.size(), glm::vec3(0, 1, 0));
  if (!readAttribute(model, prim, "TEXCOORD_0", pos.count(), [&](const Accessor& a, size_t i) { mesh.uv.emplace_back(element(a, i)); }))
    mesh.uv.resize(mesh.vertices.size());
  readColors(model, prim, pos.count(), mesh);
  readSkinWeights(model, prim, base, pos.count(), mesh);
  SubMesh sub{static_cast<uint32_t>(mesh.indices.size()), 0};
  if (prim.indices >= 0) {
    Accessor idx(model, prim.indices, "indices");
    idx.require(TINYGLTF_TYPE_SCALAR, {TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE, TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT,
                                       TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT});
    if (idx.count() > kMaxIndices - mesh.indices.size()) throw std::runtime_error("glTF: a mesh has more indices than supported");
    for (size_t i = 0; i < idx.count(); ++i) {
      // File indices count from the primitive's own first vertex, so they are checked against its
      // count and then moved by base: index 2 with base 100 becomes 102.
      const uint32_t v = idx.asUint(i, 0);
      if (v >= pos.count()) throw std::runtime_error("glTF: index out of range");
      mesh.indices.push_back(static_cast<uint32_t>(base + v));
    }
  } else {
    if (pos.count() > kMaxIndices - mesh.indices.size()) throw std::runtime_error("glTF: a mesh has more indices than supported");
    // A primitive without indices uses its vertices in order, so consecutive numbers are written
    // for it.
    for (size_t i = 0; i < pos.count(); ++i) mesh.indices.push_back(static_cast<uint32_t>(base + i));
  }
  sub.indexCount = static_cast<uint32_t>(mesh.indices.size()) - sub.firstIndex;
  // Pushed even when the range is empty, so sub-mesh n stays primitive n and matches the material
  // list built in the same order.
  mesh.subMeshes.push_back(sub);
}

// Bone names keep the order of skin.joints, because the vertices' bone numbers are positions in
// that list.
void readSkin(const tinygltf::Model& model, const tinygltf::Skin& skin, Mesh& mesh) {
  for (int joint : skin.joints) {
    if (joint < 0 || size_t(joint) >= model.nodes.size()) throw std::runtime_error("glTF: a skin names a missing joint node");
    mesh.skin.boneNames.push_back(model.nodes[size_t(joint)].name);
  }
  if (skin.inverseBindMatrices >= 0) {
    Accessor binds(model, skin.inverseBindMatrices, "inverse bind matrices");
    binds.require(TINYGLTF_TYPE_MAT4, {TINYGLTF_COMPONENT_TYPE_FLOAT});
    // Matrices beyond the number of joints are ignored; joints beyond the number of matrices get
    // identity from the resize below.
    for (size_t i = 0; i < binds.count() && i < skin.joints.size(); ++i) {
      float m[16];
      for (int c = 0; c < 16; ++c) m[c] = binds.asFloat(i, c);
      // glTF and glm both store matrices by column, so the 16 floats need no transpose.
      mesh.skin.inverseBindPoses.push_back(glm::make_mat4(m));
    }
  }
  mesh.skin.inverseBindPoses.resize(mesh.skin.boneNames.size(), glm::mat4(1.0f));
  // Vertices after the last skinned primitive have no entry yet; they get zero weights here.
  if (mesh.skin.weights.size() != mesh.vertices.size()) mesh.skin.weights.resize(mesh.vertices.size());
}

}  // namespace

LoadedAsset loadGltfFile(const std::filesystem::path& file) {
  LoadedAsset out = loadGltfMeshes(file);
  if (!out.asset) throw std::runtime_error("glTF file has no mesh");
  return out;
}

LoadedAsset loadGltfMeshes(const std::filesystem::path& file) {
  tinygltf::Model model;
  gltf::readModel(file, model);
  return gltfMeshes(model, file.stem().string());
}

LoadedAsset gltfMeshes(const tinygltf::Model& model, const std::string& name) {
  // glTF puts the skin on the node, not the mesh. When several nodes use one mesh with different
  // skins, the last node in file order decides.
  std::vector<int> skinOfMesh(model.meshes.size(), -1);
  for (const auto& node : model.nodes)
    if (node.mesh >= 0 && node.skin >= 0 && size_t(node.mesh) < model.meshes.size()) skinOfMesh[size_t(node.mesh)] = node.skin;
  LoadedAsset out;
  std::vector<AssetPtr<Mesh>> meshes;
  // Meshes stay in file order, since buildNodeTemplate() looks them up by the nodes' mesh numbers.
  for (size_t m = 0; m < model.meshes.size(); ++m) {
    auto mesh = std::make_shared<Mesh>();
    mesh->setName(model.meshes[m].name.empty() ? name : model.meshes[m].name);
    for (const auto& prim : model.meshes[m].primitives) appendPrimitive(model, prim, *mesh);
    if (skinOfMesh[m] >= 0) {
      if (size_t(skinOfMesh[m]) >= model.skins.size()) throw std::runtime_error("glTF: a node names a missing skin");
      readSkin(model, model.skins[size_t(skinOfMesh[m])], *mesh);
    }
    mesh->recalculateBounds();
    meshes.push_back(mesh);
    if (!out.asset) out.asset = mesh;
    else out.subAssets.push_back(mesh);
  }
  // The node tree, for templates that place the whole model; it needs an engine to hold its objects.
  if (!meshes.empty() && Engine::tryCurrent()) out.subAssets.push_back(buildNodeTemplate(model, meshes, name));
  return out;
}

}  // namespace ink
