#pragma once
// Skinned nodes. A node with parts and "skin": {"root": "Hips"} becomes a skinned mesh whose joints are the node
// "Hips" and every node under it, in the model's order. Each part follows one joint ("bone": "Spine"), or blends
// from one joint to another up the model's height ("blend": {"from": "Hips", "to": "Spine", "bottom": 0.8,
// "top": 1.1}); parts with neither follow the root. Joints may be declared after the mesh that uses them.
#include <string>
#include <vector>

#include <glm/mat4x4.hpp>

#include "tools/meshlib/model.hpp"
#include "tools/toolkit/recipe.hpp"

namespace ink::tools {

class NodeSkin {
 public:
  // `node` is the skinned node's recipe entry; `toModel` its pose in the model.
  NodeSkin(const RecipeNode& node, int nodeIndex, const glm::mat4& toModel);
  // Weights `placed` (a part already placed in the node) by the part's "bone" or "blend".
  void bindPart(const RecipeNode& part, meshlib::MeshBuilder& placed);
  // Once every node exists: turns joint names into joints, adds the skin and points the node at it.
  void finish(meshlib::Model& model, meshlib::MeshBuilder& mesh) const;

 private:
  int jointSlot(const std::string& name, const RecipeNode& where);
  RecipeNode node_;
  int nodeIndex_;
  glm::mat4 toModel_;
  std::string root_;
  std::vector<std::pair<std::string, RecipeNode>> names_;  // joint names the parts used, with where they did
};

// "bone" and "blend" on a part whose node has no "skin".
void rejectBones(const RecipeNode& part);

}  // namespace ink::tools
