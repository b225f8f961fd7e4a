/*
 * Shared helpers for the rule tables: field defaults per component type, string lists and field
 * paths. FieldDefaults has to be read before value can fall back on it.
 */
#include "tools/levelgen/check/rule.hpp"

namespace levelgen {

void FieldDefaults::read(const RecipeNode& table) {
  table.onlyKeys({"components", "comment"});
  RecipeNode comps = table.at("components");
  for (const std::string& type : comps.keys()) {
    comps.at(type).requireObject();
    // Replaces the whole entry of a type, so a second table does not merge with the first.
    defaults_[type] = comps.at(type).json();
  }
}

nlohmann::json FieldDefaults::value(const TreeComponent& component, const std::string& field) const {
  // A field present on the component wins even when its value is null.
  if (auto it = component.fields.find(field); it != component.fields.end()) return *it;
  if (auto t = defaults_.find(component.type); t != defaults_.end())
    if (auto it = t->find(field); it != t->end()) return *it;
  return nullptr;
}

std::vector<std::string> readStrings(const RecipeNode& node, std::string_view key) {
  std::vector<std::string> out;
  if (!node.has(key)) return out;
  RecipeNode list = node.at(key);
  for (size_t i = 0; i < list.size(); ++i) out.push_back(list.at(i).text());
  return out;
}

// A path with neither bracket nor dot comes back whole.
std::string headField(const std::string& path) { return path.substr(0, path.find_first_of("[.")); }

}  // namespace levelgen
