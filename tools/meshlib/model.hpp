#pragma once
// A model as written to glTF: meshes, a tree of named nodes placing them, and skins for figures with bones.
// Node names are what scenes and templates address ("Door#Leaf" is the mesh of that name; the node of the same
// name carries its pivot), so they are unique within a model.
#include <optional>
#include <string>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>

#include "tools/meshlib/mesh_builder.hpp"

namespace ink::meshlib {

struct Node {
  std::string name;
  glm::vec3 translation{0.0f};
  glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
  glm::vec3 scale{1.0f};
  int mesh = -1;  // index into Model::meshes
  int skin = -1;  // index into Model::skins (with a skinned mesh)
  std::vector<int> children;
};

// Joints are nodes of the same model; inverse binds map mesh space to each joint's space at bind time
// (identity when left empty).
struct Skin {
  std::string name;
  std::vector<int> joints;
  std::vector<glm::mat4> inverseBinds;
  int skeleton = -1;  // the common root joint, when there is one
};

struct Model {
  std::vector<MeshBuilder> meshes;
  std::vector<Node> nodes;
  std::vector<int> roots;  // the scene's top-level nodes; empty: every node that is nobody's child
  std::vector<Skin> skins;

  // Adds a node (under `parent`, or at the top when -1) and returns its index.
  int addNode(Node node, int parent = -1);
  // Adds a mesh with a node of its name at `translation` and returns the node's index.
  int addMeshNode(MeshBuilder mesh, const glm::vec3& translation = glm::vec3(0.0f), int parent = -1);
  std::optional<int> findNode(const std::string& name) const;
  std::vector<int> topLevelNodes() const;
  // The node's transform relative to the model's root.
  glm::mat4 worldMatrix(int node) const;
  int parentOf(int node) const;
};

}  // namespace ink::meshlib
