/*
 * Loads template JSON once per normalized path and answers lookups by node path, id or component
 * type. The id and type lookups load the root and pass a visitor to walk, which calls load again
 * for nested templates and builds paths that leave out the root's name. poseOf instead steps down
 * the child lists itself, one name at a time. Returned pointers lead into cache_, whose entries
 * are neither replaced nor removed, so they last as long as the Templates object.
 */
#include "tools/levelgen/scene/templates.hpp"

#include <algorithm>

#include "engine/io/atomic_file.hpp"
#include "engine/math/mathf.hpp"

namespace levelgen {

using nlohmann::json;

// A failed load is cached as null too, so a missing or broken file is tried once. Each document
// has its own allocation in a map, so loading a nested template in the middle of a walk leaves
// pointers into other documents valid.
const json* Templates::load(const std::string& path) {
  const std::string key = ContentIndex::normalize(path);
  if (auto it = cache_.find(key); it != cache_.end()) return it->second.get();
  std::unique_ptr<json> parsed;
  if (auto file = content_.find(path, {".prefab"}))
    if (auto text = ink::readWholeFile(file->file)) {
      // With exceptions turned off, bad JSON comes back as a discarded value instead of throwing.
      json j = json::parse(*text, nullptr, false);
      if (!j.is_discarded() && j.is_object()) parsed = std::make_unique<json>(std::move(j));
    }
  return cache_.emplace(key, std::move(parsed)).first->second.get();
}

namespace {

// Visits every node of a template object tree, nested template instances expanded, with its path below the root.
template <class Visit>
void walk(Templates& t, const json& node, const std::string& path, int depth, Visit& visit) {
  // Expanding a template and going down to a child both add one to the depth, so the limit counts
  // them together.
  if (depth > 8) return;  // templates that place themselves
  // A nested instance is its template's tree with the instance's own entries over it.
  if (auto tp = node.find("template"); tp != node.end() && tp->is_string())
    if (const json* nested = t.load(tp->get<std::string>())) walk(t, *nested, path, depth + 1, visit);
  // The nested template has already been visited at this same path, so a visitor can see one path
  // twice, the instance's own node last. Visitors that overwrite their result therefore prefer the
  // instance.
  visit(node, path);
  if (auto children = node.find("children"); children != node.end() && children->is_array())
    for (const json& c : *children) {
      // An instance without a name of its own goes by the name of its template's root.
      std::string name = c.value("name", std::string());
      if (name.empty())
        if (auto tp = c.find("template"); tp != c.end() && tp->is_string())
          if (const json* nested = t.load(tp->get<std::string>())) name = nested->value("name", std::string());
      walk(t, c, path.empty() ? name : path + "/" + name, depth + 1, visit);
    }
}

glm::vec3 vec(const json& node, const char* key, glm::vec3 fallback) {
  auto it = node.find(key);
  if (it == node.end() || !it->is_array() || it->size() != 3) return fallback;
  return {it->at(0).get<float>(), it->at(1).get<float>(), it->at(2).get<float>()};
}

}  // namespace

// Component entries that carry a "path" key are passed over. The search through the results keeps
// a path from being listed twice when both a nested template and its instance hold the type.
std::vector<std::string> Templates::pathsWith(const std::string& path, const std::string& type) {
  std::vector<std::string> out;
  const json* root = load(path);
  if (!root) return out;
  auto visit = [&](const json& node, const std::string& p) {
    if (auto comps = node.find("components"); comps != node.end() && comps->is_array())
      for (const json& c : *comps)
        if (c.is_object() && c.value("type", std::string()) == type && !c.contains("path") &&
            std::find(out.begin(), out.end(), p) == out.end())
          out.push_back(p);
  };
  walk(*this, *root, "", 0, visit);
  return out;
}

// The walk does not stop at a match, so the last node with the id decides the path.
std::optional<std::string> Templates::pathOfId(const std::string& path, const std::string& id) {
  std::optional<std::string> found;
  const json* root = load(path);
  if (!root) return found;
  auto visit = [&](const json& node, const std::string& p) {
    if (node.value("id", std::string()) == id) found = p;
  };
  walk(*this, *root, "", 0, visit);
  return found;
}

// Only the id is looked up; the child part is appended unchecked. For "#Door/Hinge/Leaf" the slash
// is at 5, so the id is "Door" and the rest "Hinge/Leaf". With Door at "Frame" the result is
// "Frame/Hinge/Leaf", and with Door as the root it is "Hinge/Leaf".
std::optional<std::string> Templates::pathOfRef(const std::string& path, const std::string& ref) {
  const auto slash = ref.find('/');
  if (ref.starts_with("#")) {
    auto base = pathOfId(path, ref.substr(1, slash == std::string::npos ? std::string::npos : slash - 1));
    if (!base || slash == std::string::npos) return base;
    return base->empty() ? ref.substr(slash + 1) : *base + "/" + ref.substr(slash + 1);
  }
  return slash == std::string::npos ? std::string() : ref.substr(slash + 1);  // below the template's root name
}

// The last match wins, so an instance's entry hides the nested template's entry of the same type.
// The two are not merged.
const json* Templates::component(const std::string& path, const std::string& childPath, const std::string& type) {
  const json* found = nullptr;
  const json* root = load(path);
  if (!root) return nullptr;
  auto visit = [&](const json& node, const std::string& p) {
    if (p != childPath) return;
    if (auto comps = node.find("components"); comps != node.end() && comps->is_array())
      for (const json& c : *comps)
        if (c.is_object() && c.value("type", std::string()) == type) found = &c;
  };
  walk(*this, *root, "", 0, visit);
  return found;
}

std::optional<Templates::Pose> Templates::poseOf(const std::string& path, const std::string& childPath) {
  const json* node = load(path);
  if (!node) return std::nullopt;
  Pose pose;
  size_t start = 0;
  while (start < childPath.size()) {
    const size_t slash = childPath.find('/', start);
    const std::string name = childPath.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
    start = slash == std::string::npos ? childPath.size() : slash + 1;
    const json* next = nullptr;
    if (auto children = node->find("children"); children != node->end() && children->is_array())
      for (const json& c : *children)
        if (c.value("name", std::string()) == name) next = &c;
    if (!next) return std::nullopt;
    const glm::vec3 euler = vec(*next, "rotation", glm::vec3(0));
    // The offset is turned by the rotation gathered from the parents, so this must come before the
    // node's own rotation is added. Under a parent at (0, 0, 2) turned half a circle about y, a
    // child at (1, 0, 0) lands at (-1, 0, 2).
    pose.position += pose.rotation * vec(*next, "position", glm::vec3(0));
    pose.rotation = pose.rotation * ink::quat::euler(euler);
    node = next;
  }
  return pose;
}

}  // namespace levelgen
