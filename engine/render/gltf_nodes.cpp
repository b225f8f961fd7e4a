/*
 * Rebuilds a glTF node tree as engine objects and wraps them in a Template. TreeBuilder first
 * records each node's parent, then creates the objects from the top nodes down, and only then adds
 * renderers, because a skinned renderer may refer to a bone placed later than itself. Nodes,
 * parents and objects share the same numbering throughout. A failure during the build destroys the
 * partly built root and is passed on.
 */
#include "engine/render/gltf_nodes.hpp"

#include <algorithm>
#include <stdexcept>

#include <glm/gtc/type_ptr.hpp>
#include <glm/gtx/matrix_decompose.hpp>
#include <tiny_gltf.h>

#include "engine/app/engine.hpp"
#include "engine/core/world.hpp"
#include "engine/render/material.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "engine/render/skinned_mesh_renderer.hpp"
#include "engine/resources/resources.hpp"
#include "engine/scene/template.hpp"

namespace ink {
namespace {

void applyPose(const tinygltf::Node& node, Transform& t) {
  // A full matrix wins over separate translation, rotation and scale. Skew and perspective are
  // split off and dropped, since only position, rotation and scale are set on the transform.
  if (node.matrix.size() == 16) {
    glm::dmat4 m = glm::make_mat4(node.matrix.data());
    glm::dvec3 scale, translation, skew;
    glm::dquat rotation;
    glm::dvec4 perspective;
    if (!glm::decompose(m, scale, rotation, translation, skew, perspective))
      throw std::runtime_error("node '" + node.name + "' has a matrix that is not a pose");
    t.setLocalPosition(glm::vec3(translation));
    t.setLocalRotation(glm::quat(rotation));
    t.setLocalScale(glm::vec3(scale));
    return;
  }
  if (node.translation.size() == 3) t.setLocalPosition({node.translation[0], node.translation[1], node.translation[2]});
  // glm's constructor takes w first, so glTF's identity [0, 0, 0, 1] is passed as (1, 0, 0, 0).
  if (node.rotation.size() == 4)  // glTF lists x, y, z, w
    t.setLocalRotation(glm::quat(float(node.rotation[3]), float(node.rotation[0]), float(node.rotation[1]), float(node.rotation[2])));
  if (node.scale.size() == 3) t.setLocalScale({node.scale[0], node.scale[1], node.scale[2]});
}

// The materials the primitives name, where such a material resource exists.
std::vector<AssetPtr<Material>> materialsOf(const tinygltf::Model& model, const tinygltf::Mesh& mesh) {
  std::vector<AssetPtr<Material>> out;
  Resources& resources = Engine::current().resources();
  for (const auto& prim : mesh.primitives) {
    AssetPtr<Material> m;
    if (prim.material >= 0 && size_t(prim.material) < model.materials.size()) {
      const std::string& name = model.materials[size_t(prim.material)].name;
      if (!name.empty() && resources.exists(name)) m = resources.load<Material>(name);
    }
    // A null entry is kept for a primitive without a usable material. Skipping it would shift
    // later materials onto the wrong sub-meshes.
    out.push_back(std::move(m));
  }
  return out;
}

// The top of the joints' own hierarchy: bones are looked up by name below it.
int skeletonRoot(const tinygltf::Skin& skin, const std::vector<int>& parents) {
  const int count = static_cast<int>(parents.size());
  // A skeleton node named by the skin is taken as it is; -1 tells the caller there is no usable
  // root.
  if (skin.skeleton >= 0) return skin.skeleton < count ? skin.skeleton : -1;
  if (skin.joints.empty() || skin.joints.front() < 0 || skin.joints.front() >= count) return -1;
  // Climbs from the first joint while the parent is a joint too. With joints 7, 6, 5 in a chain
  // and 5 under the plain node 2, it goes 7, 6, 5 and stops there.
  int root = skin.joints.front();
  auto isJoint = [&](int n) { return std::find(skin.joints.begin(), skin.joints.end(), n) != skin.joints.end(); };
  while (parents[size_t(root)] >= 0 && isJoint(parents[size_t(root)])) root = parents[size_t(root)];
  return root;
}

class TreeBuilder {
 public:
  TreeBuilder(const tinygltf::Model& model, const std::vector<AssetPtr<Mesh>>& meshes)
      : model_(model), meshes_(meshes), objects_(model.nodes.size(), nullptr), parents_(model.nodes.size(), -1) {
    for (size_t i = 0; i < model.nodes.size(); ++i)
      for (int c : model.nodes[i].children) {
        // A parent already recorded means two nodes claim the same child, which a tree doesn't
        // allow.
        if (c < 0 || size_t(c) >= model.nodes.size() || parents_[size_t(c)] >= 0)
          throw std::runtime_error("the node tree is not a tree");
        parents_[size_t(c)] = int(i);
      }
  }

  // Two passes: objects_ must be filled before addRenderer() looks up root bones in it. Nodes
  // outside the chosen scene have no object and get no renderer.
  void build(GameObject& root) {
    for (int top : topNodes()) place(top, root.transform());
    for (size_t i = 0; i < model_.nodes.size(); ++i)
      if (objects_[i]) addRenderer(model_.nodes[i], *objects_[i]);
  }

 private:
  std::vector<int> topNodes() const {
    std::vector<int> tops;
    if (!model_.scenes.empty()) {
      // Without a default scene the first one is used. Files without scenes start from the nodes
      // that have no parent.
      const int s = model_.defaultScene >= 0 ? model_.defaultScene : 0;
      tops = model_.scenes.at(size_t(s)).nodes;
    } else {
      for (size_t i = 0; i < parents_.size(); ++i)
        if (parents_[i] < 0) tops.push_back(int(i));
    }
    return tops;
  }

  void place(int index, Transform& parent) {
    // The constructor checked only child lists. A scene can still name a node twice, or name both
    // a node and its child, and the second placing is stopped here.
    if (index < 0 || size_t(index) >= model_.nodes.size() || objects_[size_t(index)])
      throw std::runtime_error("the node tree is not a tree");
    const tinygltf::Node& node = model_.nodes[size_t(index)];
    GameObject& o = Engine::current().world().createTemplateObject(node.name.empty() ? "Node" + std::to_string(index) : node.name);
    // Recorded before the children are placed, so a path leading back to this node is caught
    // instead of recursing forever.
    objects_[size_t(index)] = &o;
    o.transform().setParent(&parent, false);
    applyPose(node, o.transform());
    for (int child : node.children) place(child, o.transform());
  }

  void addRenderer(const tinygltf::Node& node, GameObject& o) {
    if (node.mesh < 0 || size_t(node.mesh) >= meshes_.size()) return;
    const AssetPtr<Mesh>& mesh = meshes_[size_t(node.mesh)];
    std::vector<AssetPtr<Material>> materials = materialsOf(model_, model_.meshes[size_t(node.mesh)]);
    // A mesh can be skinned through another node's skin; a node without a valid skin of its own
    // gets the plain renderer below.
    if (mesh->isSkinned() && node.skin >= 0 && size_t(node.skin) < model_.skins.size()) {
      auto& r = o.addComponent<SkinnedMeshRenderer>();
      r.sharedMesh = mesh;
      const int root = skeletonRoot(model_.skins[size_t(node.skin)], parents_);
      // The root may lie outside the placed scene; rootBone is then left as it was.
      if (root >= 0 && objects_[size_t(root)]) r.rootBone = &objects_[size_t(root)]->transform();
      r.setSharedMaterials(std::move(materials));
      return;
    }
    o.addComponent<MeshFilter>().mesh = mesh;
    o.addComponent<MeshRenderer>().setSharedMaterials(std::move(materials));
  }

  // Held by reference, so the model and the mesh list must outlive the builder.
  const tinygltf::Model& model_;
  const std::vector<AssetPtr<Mesh>>& meshes_;
  std::vector<GameObject*> objects_;
  std::vector<int> parents_;
};

}  // namespace

std::shared_ptr<Template> buildNodeTemplate(const tinygltf::Model& model, const std::vector<AssetPtr<Mesh>>& meshes,
                                            const std::string& name) {
  // Comes before the root is created: if the child lists are faulty, the constructor throws with
  // nothing yet in the world to clean up.
  TreeBuilder builder(model, meshes);
  World& world = Engine::current().world();
  GameObject& root = world.createTemplateObject(name);
  try {
    builder.build(root);
  } catch (...) {
    // Placed nodes hang below root, so root is the only object handed over for destruction.
    world.destroyNow(root);
    throw;
  }
  auto t = std::make_shared<Template>(root);
  t->setName(name);
  return t;
}

}  // namespace ink
