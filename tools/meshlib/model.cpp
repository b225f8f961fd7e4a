/*
 * Grows a model's node tree and answers questions about it. Links run downwards only, as child
 * indices, so parentOf has to scan the nodes' child lists, and topLevelNodes and worldMatrix are
 * built on that search.
 */
#include "tools/meshlib/model.hpp"

#include <stdexcept>

#include <glm/gtc/matrix_transform.hpp>

namespace ink::meshlib {

int Model::addNode(Node node, int parent) {
  // Checked before the push, so a node cannot be made its own parent; a negative parent leaves it
  // unattached.
  if (parent >= static_cast<int>(nodes.size())) throw std::logic_error("parent node does not exist");
  nodes.push_back(std::move(node));
  const int index = static_cast<int>(nodes.size()) - 1;
  if (parent >= 0) nodes[parent].children.push_back(index);
  return index;
}

int Model::addMeshNode(MeshBuilder mesh, const glm::vec3& translation, int parent) {
  Node node;
  node.name = mesh.name();
  node.translation = translation;
  node.mesh = static_cast<int>(meshes.size());
  meshes.push_back(std::move(mesh));
  return addNode(std::move(node), parent);
}

std::optional<int> Model::findNode(const std::string& name) const {
  for (size_t i = 0; i < nodes.size(); ++i)
    if (nodes[i].name == name) return static_cast<int>(i);
  return std::nullopt;
}

int Model::parentOf(int node) const {
  for (size_t i = 0; i < nodes.size(); ++i)
    for (int c : nodes[i].children)
      if (c == node) return static_cast<int>(i);
  return -1;
}

std::vector<int> Model::topLevelNodes() const {
  // A filled roots list wins outright, and addNode does not extend it.
  if (!roots.empty()) return roots;
  std::vector<int> out;
  for (size_t i = 0; i < nodes.size(); ++i)
    if (parentOf(static_cast<int>(i)) < 0) out.push_back(static_cast<int>(i));
  return out;
}

glm::mat4 Model::worldMatrix(int node) const {
  glm::mat4 m(1.0f);
  for (int n = node; n >= 0; n = parentOf(n)) {
    const Node& at = nodes.at(n);
    // Climbing from node to root, each parent's matrix goes on the left; within one node scale
    // applies first, then rotation, then translation.
    m = glm::translate(glm::mat4(1.0f), at.translation) * glm::mat4_cast(at.rotation) *
        glm::scale(glm::mat4(1.0f), at.scale) * m;
  }
  return m;
}

}  // namespace ink::meshlib
