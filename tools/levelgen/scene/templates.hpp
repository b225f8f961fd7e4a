#pragma once
// Template files (`*.prefab`) read as data: which of a template's nodes carry a component type, and where a node
// sits in the template, so instances can be given overrides by component type alone.
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>
#include <nlohmann/json.hpp>

#include "tools/levelgen/scene/content_index.hpp"

namespace levelgen {

class Templates {
 public:
  explicit Templates(const ContentIndex& content) : content_(content) {}

  // The parsed template, or null when there is none at `path` (or it is not valid JSON).
  const nlohmann::json* load(const std::string& path);
  // Paths below the template's root ("" for the root itself, "Hinge/Leaf" below) of the nodes holding a component
  // of `type`, nested templates included, in file order.
  std::vector<std::string> pathsWith(const std::string& path, const std::string& type);
  // The pose of a node in the template root's frame (the root's own transform left out).
  struct Pose {
    glm::vec3 position{0};
    glm::quat rotation{1, 0, 0, 0};
  };
  std::optional<Pose> poseOf(const std::string& path, const std::string& childPath);
  // The path of the template node with `id` ("" for the root), if any.
  std::optional<std::string> pathOfId(const std::string& path, const std::string& id);
  // The path a reference written inside the template names: "#id[/Child]" or "Root/Child".
  std::optional<std::string> pathOfRef(const std::string& path, const std::string& ref);
  // A component's entry on a node of the template ("" for the root), or null.
  const nlohmann::json* component(const std::string& path, const std::string& childPath, const std::string& type);

 private:
  const ContentIndex& content_;
  std::map<std::string, std::unique_ptr<nlohmann::json>> cache_;  // null entries: missing or unreadable
};

}  // namespace levelgen
