/*
 * Builds an object's component list in two steps: the generated fields and the description's are
 * merged by key, then each key is resolved to a type and a node of the template. A key that cannot
 * be resolved adds a finding and drops its whole entry, while the remaining entries are still
 * written.
 */
#include "tools/levelgen/scene/overrides.hpp"

namespace levelgen {

namespace {
std::string joined(const std::vector<std::string>& paths) {
  std::string out;
  for (const std::string& p : paths) out += (out.empty() ? "" : ", ") + (p.empty() ? std::string("(root)") : p);
  return out;
}
}  // namespace

// Splits at the last slash: "Body/Arm/Light" gives path "Body/Arm" and type "Light". Both outputs
// are set even when it returns false.
bool OverrideWriter::place(const std::string& templatePath, const std::string& id, const std::string& key,
                           std::string& path, std::string& type) {
  const auto slash = key.rfind('/');
  type = slash == std::string::npos ? key : key.substr(slash + 1);
  path = slash == std::string::npos ? "" : key.substr(0, slash);
  if (templatePath.empty()) {
    if (!path.empty()) {
      findings_.add(id, "field-path", "\"" + key + "\": a plain object has no children to put fields on");
      return false;
    }
    return true;
  }
  // A path that was written out is taken at its word, without a search of the template.
  if (slash != std::string::npos) return true;
  const auto found = templates_.pathsWith(templatePath, type);
  if (found.size() > 1) {
    findings_.add(id, "field-path", "\"" + key + "\": " + templatePath + " has " + type + " on " + joined(found) +
                                        "; name the node (\"Path/" + type + "\")");
    return false;
  }
  // When no node carries the type, the path stays empty and the entry is written without one.
  if (found.size() == 1) path = found.front();
  return true;
}

SceneJson OverrideWriter::components(const std::string& templatePath, const std::string& id,
                                     const FieldEntries& generated, const FieldOverrides& description) {
  // Merge by key, keeping the order keys first appear in: generated ones, then the description's.
  FieldEntries merged = generated;
  for (const auto& [key, fields] : description.entries) {
    auto it = std::find_if(merged.begin(), merged.end(), [&](const auto& e) { return e.first == key; });
    if (it == merged.end()) {
      merged.emplace_back(key, fields);
      continue;
    }
    // Merging goes field by field, so generated fields that the description does not mention
    // survive.
    for (const auto& [name, value] : fields.items()) it->second[name] = value;
  }
  SceneJson list = SceneJson::array();
  for (const auto& [key, fields] : merged) {
    std::string path, type;
    if (!place(templatePath, id, key, path, type)) continue;
    SceneJson entry = SceneJson::object();
    entry["type"] = type;
    if (!path.empty()) entry["path"] = path;
    for (const auto& [name, value] : fields.items()) {
      if (name == "type" || name == "path") {
        findings_.add(id, "field-path", "\"" + key + "\": \"" + name + "\" is set by the key, not as a field");
        continue;
      }
      entry[name] = translateValue(value);
    }
    list.push_back(std::move(entry));
  }
  return list;
}

}  // namespace levelgen
