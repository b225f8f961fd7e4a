/*
 * Expands scene JSON into a tree of nodes and answers questions about it by component type and
 * field path. The constructor builds everything; each expanded template gets its own Scope, and
 * each field remembers the scope it was written in. References are resolved only when asked for,
 * by targets, so they may point at nodes that come later in the file. The tree owns its nodes and
 * scopes, and the pointers it hands out last only as long as it does.
 */
#include "tools/levelgen/check/scene_tree.hpp"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/math/mathf.hpp"

namespace levelgen {

using nlohmann::json;

// A field with no recorded writer falls back to the scope that created the component, which can be
// null for a component made outside SceneTree.
const Scope* TreeComponent::scope(const std::string& field) const {
  auto it = scopeOf.find(field);
  return it == scopeOf.end() ? defaultScope : it->second;
}

const TreeComponent* TreeNode::component(const std::string& type) const {
  for (const TreeComponent& c : components)
    if (c.type == type) return &c;
  return nullptr;
}

// Follows "Door/Handle" one name at a time. An empty path gives this node, the first of several
// children with the same name wins, and a missing step gives null.
TreeNode* TreeNode::child(const std::string& path) {
  TreeNode* at = this;
  size_t from = 0;
  while (at && from < path.size()) {
    const auto slash = path.find('/', from);
    const std::string name = path.substr(from, slash == std::string::npos ? std::string::npos : slash - from);
    from = slash == std::string::npos ? path.size() : slash + 1;
    TreeNode* next = nullptr;
    for (const auto& c : at->children)
      if (c->name == name) {
        next = c.get();
        break;
      }
    at = next;
  }
  return at;
}

std::string TreeNode::path() const { return parent ? parent->path() + "/" + name : name; }

// Scale applies first, then rotation, then translation. Nothing is cached: each call multiplies up
// to the root.
glm::mat4 TreeNode::world() const {
  const glm::mat4 local = glm::translate(glm::mat4(1), position) * glm::mat4_cast(rotation) * glm::scale(glm::mat4(1), scale);
  return parent ? parent->world() * local : local;
}

glm::vec3 TreeNode::worldPosition() const { return glm::vec3(world()[3]); }

// Combines rotations only, so a parent's scale has no effect here, unlike in world().
glm::quat TreeNode::worldRotation() const { return parent ? parent->worldRotation() * rotation : rotation; }

// Compares all 16 matrix entries, so a shift, a turn or a scale other than 1 each fail it.
bool TreeNode::hasIdentityWorldFrame(float tolerance) const {
  const glm::mat4 w = world();
  for (int c = 0; c < 4; ++c)
    for (int r = 0; r < 4; ++r)
      if (std::fabs(w[c][r] - (c == r ? 1.0f : 0.0f)) > tolerance) return false;
  return true;
}

namespace {

// Leaves out untouched unless the key holds exactly three numbers, so a default or template value
// survives.
bool readVec(const json& data, const char* key, glm::vec3& out) {
  auto it = data.find(key);
  if (it == data.end() || !it->is_array() || it->size() != 3) return false;
  for (int i = 0; i < 3; ++i)
    if (!(*it)[size_t(i)].is_number()) return false;
  out = {(*it)[0].get<float>(), (*it)[1].get<float>(), (*it)[2].get<float>()};
  return true;
}

// Writes only the keys that are present. For a template instance it runs after the template is
// built, so the instance's values win and the rest stay.
void applyCommon(TreeNode& n, const json& data, Scope& scope, bool sceneScope) {
  if (data.contains("name") && data["name"].is_string()) n.name = data["name"].get<std::string>();
  if (data.contains("id") && data["id"].is_string()) {
    n.id = data["id"].get<std::string>();
    // A template root can have an id in its own file and another from the instance. n.id keeps the
    // later one, but each scope still finds the node by the id its file uses.
    scope.ids[n.id] = &n;
    if (sceneScope) n.element = n.id;
  }
  if (data.contains("tag") && data["tag"].is_string()) n.tag = data["tag"].get<std::string>();
  if (data.contains("layer")) n.layer = data["layer"].is_string() ? data["layer"].get<std::string>() : data["layer"].dump();
  if (data.contains("active") && data["active"].is_boolean()) n.active = data["active"].get<bool>();
  readVec(data, "position", n.position);
  readVec(data, "scale", n.scale);
  // Four numbers are x, y, z, w, while the glm constructor takes w first, hence index 3 in front:
  // [0, 0, 0, 1] is no rotation. Three numbers are Euler angles.
  if (auto r = data.find("rotation"); r != data.end() && r->is_array() && r->size() == 4)
    n.rotation = glm::normalize(glm::quat((*r)[3].get<float>(), (*r)[0].get<float>(), (*r)[1].get<float>(), (*r)[2].get<float>()));
  else if (glm::vec3 e; readVec(data, "rotation", e))
    n.rotation = ink::quat::euler(e);
}

// Without overrides each entry adds a new component, so a node may hold two of a type. With
// overrides an entry may reach a descendant through "path" and is laid over the component of that
// type, or added if there is none.
void addComponents(TreeNode& n, const json& data, const Scope& scope, bool overrides) {
  auto list = data.find("components");
  if (list == data.end() || !list->is_array()) return;
  for (const json& entry : *list) {
    if (!entry.is_object() || !entry.contains("type") || !entry["type"].is_string()) continue;
    TreeNode* owner = &n;
    if (overrides && entry.contains("path") && entry["path"].is_string()) owner = n.child(entry["path"].get<std::string>());
    // An override whose path names no node is dropped.
    if (!owner) continue;
    const std::string type = entry["type"].get<std::string>();
    TreeComponent* target = nullptr;
    if (overrides)
      for (TreeComponent& c : owner->components)
        if (c.type == type) target = &c;
    if (!target) {
      owner->components.push_back({type, json::object(), {}, &scope});
      // Taken after push_back, which may move the vector's elements.
      target = &owner->components.back();
    }
    for (const auto& [k, v] : entry.items()) {
      if (k == "type" || k == "path") continue;
      // A value is replaced whole, so an overriding list does not merge with the template's. Its
      // scope changes with it: this field's references now resolve in the overriding file, the
      // other fields' still in the template.
      target->fields[k] = v;
      target->scopeOf[k] = &scope;
    }
  }
}

// Nodes without a scene id take the one of their nearest ancestor, so nodes inside a template can
// be traced to the instance that placed them.
void inheritElements(TreeNode& n, const std::string& element) {
  if (n.element.empty()) n.element = element;
  for (const auto& c : n.children) inheritElements(*c, n.element);
}

}  // namespace

SceneTree::SceneTree(const SceneJson& scene, Templates& templates) : templates_(templates) {
  // The scene's scope must come first: build and element find it through front(). Scopes are held
  // by pointer because components keep their addresses while this vector grows.
  scopes_.push_back(std::make_unique<Scope>());
  Scope& top = *scopes_.front();
  const json doc = json::parse(scene.dump());
  if (doc.contains("objects") && doc["objects"].is_array())
    for (const json& o : doc["objects"]) {
      roots_.push_back(build(o, nullptr, top, 0));
      top.roots.push_back(roots_.back().get());
    }
  for (const auto& r : roots_) inheritElements(*r, "");
}

std::unique_ptr<TreeNode> SceneTree::build(const json& data, TreeNode* parent, Scope& scope, int depth) {
  auto node = std::make_unique<TreeNode>();
  node->parent = parent;
  const bool sceneScope = &scope == scopes_.front().get();
  const json* tmpl = nullptr;
  // Depth grows with nested children as well as templates. From 8 on a template is no longer
  // expanded, which stops one that names itself from recursing forever.
  if (auto t = data.find("template"); t != data.end() && t->is_string() && depth < 8) tmpl = templates_.load(t->get<std::string>());
  if (tmpl) {
    scopes_.push_back(std::make_unique<Scope>());
    Scope& inner = *scopes_.back();
    // Replaces the empty node made above, so the parent is passed again.
    node = build(*tmpl, parent, inner, depth + 1);
    inner.roots.push_back(node.get());  // references inside the template use its own root name
  } else {
    node->name = data.value("name", std::string("GameObject"));
  }
  applyCommon(*node, data, scope, sceneScope);
  // Runs before the instance's own children are added, so an override path can reach only nodes
  // that came from the template.
  addComponents(*node, data, scope, tmpl != nullptr);
  if (auto children = data.find("children"); children != data.end() && children->is_array())
    for (const json& c : *children) node->children.push_back(build(c, node.get(), scope, depth + 1));
  return node;
}

TreeNode* SceneTree::resolve(const Scope& scope, const std::string& path) const {
  if (path.starts_with("#")) {
    const auto slash = path.find('/');
    // For "#door/Handle" the slash is at 5, so 4 characters from index 1 give "door".
    auto it = scope.ids.find(path.substr(1, slash == std::string::npos ? std::string::npos : slash - 1));
    if (it == scope.ids.end()) return nullptr;
    return slash == std::string::npos ? it->second : it->second->child(path.substr(slash + 1));
  }
  const auto slash = path.find('/');
  const std::string root = path.substr(0, slash);
  for (TreeNode* r : scope.roots) {
    // With a single root the name is not compared, so "Door/Handle" inside a template still works
    // after an instance renames its root.
    if (r->name != root && scope.roots.size() > 1) continue;
    return slash == std::string::npos ? r : r->child(path.substr(slash + 1));
  }
  return nullptr;
}

std::vector<std::pair<TreeNode*, const TreeComponent*>> SceneTree::withComponent(const std::string& type) const {
  std::vector<std::pair<TreeNode*, const TreeComponent*>> out;
  forEach([&](TreeNode& n) {
    for (const TreeComponent& c : n.components)
      if (c.type == type) out.emplace_back(&n, &c);
  });
  return out;
}

namespace {
// The values at a member path inside `object`: "a", "a[]" (each element), "a[].b" (member b of each element).
void collectValues(const json& object, std::string_view path, std::vector<const json*>& out) {
  // "m_GateButtons[].Button" splits into the head "m_GateButtons", whose elements are gathered,
  // and the rest "Button", looked up in each element that is an object.
  const auto dot = path.find('.');
  std::string head(path.substr(0, dot));
  const bool list = head.ends_with("[]");
  if (list) head.resize(head.size() - 2);
  auto it = object.find(head);
  if (it == object.end()) return;
  std::vector<const json*> here;
  // Without "[]" an array is passed on as one value; with "[]" anything but an array gives
  // nothing.
  if (!list) here.push_back(&*it);
  else if (it->is_array())
    for (const json& e : *it) here.push_back(&e);
  for (const json* v : here) {
    if (dot == std::string_view::npos) out.push_back(v);
    else if (v->is_object()) collectValues(*v, path.substr(dot + 1), out);
  }
}
}  // namespace

std::vector<const json*> SceneTree::values(const TreeComponent& component, const std::string& fieldPath) const {
  std::vector<const json*> out;
  collectValues(component.fields, fieldPath, out);
  return out;
}

std::vector<TreeNode*> SceneTree::targets(const TreeComponent& component, const std::string& fieldPath) const {
  std::vector<TreeNode*> out;
  // Scopes are recorded per top-level field, so "m_GateButtons[].Button" is looked up as
  // "m_GateButtons".
  const std::string head = fieldPath.substr(0, fieldPath.find_first_of("[."));
  const Scope* scope = component.scope(head);
  if (!scope) return out;
  for (const json* v : values(component, fieldPath))
    if (v->is_object() && v->contains("ref") && (*v)["ref"].is_string())
      if (TreeNode* t = resolve(*scope, (*v)["ref"].get<std::string>())) out.push_back(t);
  return out;
}

// Searches the scene's own ids only; ids written inside templates are not found.
TreeNode* SceneTree::element(const std::string& id) const {
  auto it = scopes_.front()->ids.find(id);
  return it == scopes_.front()->ids.end() ? nullptr : it->second;
}

}  // namespace levelgen
