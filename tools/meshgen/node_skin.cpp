/*
 * Binds a node's mesh to joints in two stages. While parts are built, bindPart stores provisional
 * slot numbers in the vertices, handed out by jointSlot as names come up. Once every node exists,
 * finish gathers the real joints, swaps the slots for joint indices and adds the skin to the
 * model. It must run once per mesh, as it rewrites the indices in place.
 */
#include "tools/meshgen/node_skin.hpp"

#include <algorithm>
#include <functional>

#include <glm/matrix.hpp>

namespace ink::tools {

NodeSkin::NodeSkin(const RecipeNode& node, int nodeIndex, const glm::mat4& toModel)
    : node_(node), nodeIndex_(nodeIndex), toModel_(toModel) {
  const RecipeNode skin = node.at("skin");
  skin.onlyKeys({"root", "comment"});
  root_ = skin.text("root");
  // The root is registered first and so holds slot 0, which is where parts without "bone" or
  // "blend" end up.
  jointSlot(root_, skin);
}

// The first mention of a name keeps its recipe entry, so a later error about that joint points
// there.
int NodeSkin::jointSlot(const std::string& name, const RecipeNode& where) {
  for (size_t i = 0; i < names_.size(); ++i)
    if (names_[i].first == name) return int(i);
  names_.emplace_back(name, where);
  return int(names_.size()) - 1;
}

void NodeSkin::bindPart(const RecipeNode& part, meshlib::MeshBuilder& placed) {
  if (part.has("bone") && part.has("blend")) part.fail("blend", "a part follows one \"bone\" or a \"blend\", not both");
  int from = 0, to = 0;
  float bottom = 0.0f, top = 1.0f;
  if (part.has("bone")) from = to = jointSlot(part.text("bone"), part.at("bone"));
  if (part.has("blend")) {
    const RecipeNode b = part.at("blend");
    b.onlyKeys({"from", "to", "bottom", "top", "comment"});
    from = jointSlot(b.text("from"), b.at("from"));
    to = jointSlot(b.text("to"), b.at("to"));
    bottom = float(b.number("bottom"));
    top = float(b.number("top"));
    if (top <= bottom) b.fail("top", "must be above \"bottom\"");
  }
  placed.skinned = true;
  for (auto& p : placed.primitives())
    for (auto& v : p.vertices) {
      // Part vertices are in the node's space, but blend heights are given in the model's.
      const float y = glm::vec3(toModel_ * glm::vec4(v.position, 1.0f)).y;
      // Between 0.8 and 1.1, a vertex at height 0.95 gets t = 0.5 and follows both joints equally.
      // Below the range it follows "from" alone, above it "to" alone.
      const float t = from == to ? 0.0f : std::clamp((y - bottom) / (top - bottom), 0.0f, 1.0f);
      v.joints = glm::uvec4(uint32_t(from), uint32_t(to), 0, 0);
      v.weights = from == to ? glm::vec4(1, 0, 0, 0) : glm::vec4(1.0f - t, t, 0, 0);
    }
}

void NodeSkin::finish(meshlib::Model& model, meshlib::MeshBuilder& mesh) const {
  const auto root = model.findNode(root_);
  if (!root) node_.at("skin").fail("root", "no node is named \"" + root_ + "\"");
  meshlib::Skin skin;
  skin.name = model.nodes[nodeIndex_].name;
  skin.skeleton = *root;
  // Lists a node before its children and finishes one child's subtree before the next.
  std::function<void(int)> collect = [&](int n) {
    skin.joints.push_back(n);
    for (int c : model.nodes[n].children) collect(c);
  };
  collect(*root);
  // A mesh moved by a joint that is the mesh's own node would depend on itself.
  if (std::find(skin.joints.begin(), skin.joints.end(), nodeIndex_) != skin.joints.end())
    node_.at("skin").fail("root", "the skinned node must not be one of its own joints");
  // The parts used joints by their order of first mention; the skin lists them in the model's order.
  std::vector<uint32_t> remap;
  // With slots Hips, Spine and joints Hips, Leg, Spine, remap becomes 0, 2. The root is checked
  // here like any other name.
  for (const auto& [name, where] : names_) {
    const auto n = model.findNode(name);
    const auto at = n ? std::find(skin.joints.begin(), skin.joints.end(), *n) : skin.joints.end();
    if (at == skin.joints.end()) where.fail("\"" + name + "\" is not a joint under \"" + root_ + "\"");
    remap.push_back(uint32_t(at - skin.joints.begin()));
  }
  // bindPart fills only the first two joint entries; the other two stay 0 with zero weight.
  for (auto& p : mesh.primitives())
    for (auto& v : p.vertices)
      for (int k = 0; k < 2; ++k) v.joints[k] = remap[v.joints[k]];
  const glm::mat4 meshPose = model.worldMatrix(nodeIndex_);
  // Takes a vertex from mesh space to the joint's space in the rest pose. Multiplied by the
  // joint's unmoved world matrix it gives back meshPose, so the skinned mesh rests exactly where
  // the node puts it.
  for (int j : skin.joints) skin.inverseBinds.push_back(glm::inverse(model.worldMatrix(j)) * meshPose);
  model.nodes[nodeIndex_].skin = int(model.skins.size());
  model.skins.push_back(std::move(skin));
}

void rejectBones(const RecipeNode& part) {
  for (const char* key : {"bone", "blend"})
    if (part.has(key)) part.fail(key, "needs the node's \"skin\" to name its joints");
}

}  // namespace ink::tools
