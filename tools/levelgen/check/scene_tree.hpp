#pragma once
// The generated scene as the game will hold it, read as data: template instances expanded into their nodes, the
// instance's overrides applied on top, references resolved the way the loader resolves them (within the file that
// wrote them), world poses computed. The rules read fields from here by name.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>
#include <nlohmann/json.hpp>

#include "tools/levelgen/scene/scene_json.hpp"
#include "tools/levelgen/scene/templates.hpp"

namespace levelgen {

struct TreeNode;

// One file's naming context: its top-level objects and its ids.
struct Scope {
  std::vector<TreeNode*> roots;
  std::map<std::string, TreeNode*> ids;
};

struct TreeComponent {
  std::string type;
  nlohmann::json fields = nlohmann::json::object();
  std::map<std::string, const Scope*> scopeOf;  // the file each field was written in
  const Scope* defaultScope = nullptr;
  const Scope* scope(const std::string& field) const;
};

struct TreeNode {
  std::string name, id, tag = "Untagged", layer = "Default";
  bool active = true;
  glm::vec3 position{0}, scale{1};
  glm::quat rotation{1, 0, 0, 0};
  std::vector<TreeComponent> components;
  std::vector<std::unique_ptr<TreeNode>> children;
  TreeNode* parent = nullptr;
  std::string element;  // the description id of this node or its nearest ancestor that has one

  const TreeComponent* component(const std::string& type) const;
  TreeNode* child(const std::string& path);
  std::string path() const;  // names from the top, "/" between
  glm::mat4 world() const;
  glm::vec3 worldPosition() const;
  glm::quat worldRotation() const;
  bool hasIdentityWorldFrame(float tolerance = 1e-3f) const;  // its own transform included
};

class SceneTree {
 public:
  SceneTree(const SceneJson& scene, Templates& templates);

  const std::vector<std::unique_ptr<TreeNode>>& roots() const { return roots_; }
  // Every node holding a component of `type`, in scene order.
  std::vector<std::pair<TreeNode*, const TreeComponent*>> withComponent(const std::string& type) const;
  // The nodes a field names, following a path of members: "m_Door", "m_Waypoints[]", "m_GateButtons[].Button".
  // Values that are not references, or that name nothing, are left out.
  std::vector<TreeNode*> targets(const TreeComponent& component, const std::string& fieldPath) const;
  // The raw values at a field path (references unresolved).
  std::vector<const nlohmann::json*> values(const TreeComponent& component, const std::string& fieldPath) const;
  // An element's node by description id.
  TreeNode* element(const std::string& id) const;
  template <class Visit>
  void forEach(Visit visit) const {
    for (const auto& r : roots_) visitAll(*r, visit);
  }

 private:
  template <class Visit>
  static void visitAll(TreeNode& n, Visit& visit) {
    visit(n);
    for (const auto& c : n.children) visitAll(*c, visit);
  }
  std::unique_ptr<TreeNode> build(const nlohmann::json& data, TreeNode* parent, Scope& scope, int depth);
  TreeNode* resolve(const Scope& scope, const std::string& path) const;

  Templates& templates_;
  std::vector<std::unique_ptr<Scope>> scopes_;
  std::vector<std::unique_ptr<TreeNode>> roots_;
};

}  // namespace levelgen
