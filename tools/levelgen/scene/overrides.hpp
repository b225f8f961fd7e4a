#pragma once
// Component entries of an object from "[Child/Path/]Type" -> fields maps: what levelgen itself sets (a trigger's
// flags, a lamp's colour) first, the description's own fields over it. On a template instance a bare type goes to
// the one node of the template that carries it.
#include <string>
#include <utility>
#include <vector>

#include "tools/levelgen/check/findings.hpp"
#include "tools/levelgen/description/level.hpp"
#include "tools/levelgen/scene/scene_json.hpp"
#include "tools/levelgen/scene/templates.hpp"

namespace levelgen {

using FieldEntries = std::vector<std::pair<std::string, nlohmann::json>>;

class OverrideWriter {
 public:
  OverrideWriter(Templates& templates, Findings& findings) : templates_(templates), findings_(findings) {}

  // The "components" list for an instance of `templatePath` (empty template path: a plain object).
  SceneJson components(const std::string& templatePath, const std::string& id, const FieldEntries& generated,
                       const FieldOverrides& description);

 private:
  // Where a "[Path/]Type" key's component lives in the template; false (with a finding) when it cannot be told.
  bool place(const std::string& templatePath, const std::string& id, const std::string& key, std::string& path,
             std::string& type);

  Templates& templates_;
  Findings& findings_;
};

}  // namespace levelgen
