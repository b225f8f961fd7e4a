/*
 * Helpers that put values into the scene's JSON form. Numbers are rounded so that tiny
 * floating-point differences do not show in the output, and "@" references from the description
 * become "ref" objects.
 */
#include "tools/levelgen/scene/scene_json.hpp"

#include <cmath>

namespace levelgen {

// Four decimals; the comparison also turns -0.0 into 0.0, so -0.00001 is written as 0.0 and not as
// "-0.0".
double fixed(double v) {
  const double r = std::round(v * 10000.0) / 10000.0;
  return r == 0 ? 0.0 : r;
}

namespace {
// Six decimals, for colours and free field values: 0.1234567 becomes 0.123457.
double fine(double v) {
  const double r = std::round(v * 1e6) / 1e6;
  return r == 0 ? 0.0 : r;
}

bool isWhole(double v) { return std::fabs(v - std::round(v)) < 1e-9 && std::fabs(v) < 1e15; }
}  // namespace

SceneJson vec(const glm::vec3& v) { return SceneJson::array({fixed(v.x), fixed(v.y), fixed(v.z)}); }

SceneJson colour(const glm::vec4& c) { return SceneJson::array({fine(c.r), fine(c.g), fine(c.b), fine(c.a)}); }

// Recurses through arrays and objects, so references are found at any depth. "@door#Leaf" becomes
// {"ref": "#door/Leaf"}, while "@@door" is an escape for the plain text "@door".
SceneJson translateValue(const nlohmann::json& value) {
  switch (value.type()) {
    case nlohmann::json::value_t::string: {
      const std::string s = value.get<std::string>();
      if (s.starts_with("@@")) return s.substr(1);
      if (!s.starts_with("@")) return s;
      std::string path(1, '#');  // built in steps: GCC 12 warns falsely (-Wrestrict) on "#" + std::string
      path += s.substr(1);
      // The search starts at 1 to pass the "#" just put in front.
      if (const auto hash = path.find('#', 1); hash != std::string::npos) path[hash] = '/';
      return SceneJson{{"ref", path}};
    }
    case nlohmann::json::value_t::number_float: {
      const double v = value.get<double>();
      return isWhole(v) ? SceneJson(v) : SceneJson(fine(v));
    }
    case nlohmann::json::value_t::array: {
      SceneJson out = SceneJson::array();
      for (const auto& e : value) out.push_back(translateValue(e));
      return out;
    }
    case nlohmann::json::value_t::object: {
      SceneJson out = SceneJson::object();
      for (const auto& [k, v] : value.items()) out[k] = translateValue(v);
      return out;
    }
    default: return SceneJson(value);
  }
}

void collectRefs(const nlohmann::json& value, std::vector<std::string>& ids) {
  if (value.is_string()) {
    const std::string s = value.get<std::string>();
    // Keeps only the element's id: "@door#Leaf" and "@door" both add "door". Repeats are not
    // removed.
    if (s.starts_with("@") && !s.starts_with("@@")) ids.push_back(s.substr(1, s.find('#') == std::string::npos ? std::string::npos : s.find('#') - 1));
  } else if (value.is_array() || value.is_object()) {
    for (const auto& e : value) collectRefs(e, ids);
  }
}

SceneJson object(const std::string& name, const std::string& id) {
  SceneJson o = SceneJson::object();
  o["name"] = name;
  if (!id.empty()) o["id"] = id;
  return o;
}

void setPose(SceneJson& o, const glm::vec3& position, const glm::vec3& euler, const glm::vec3& scale) {
  // Default values are left out, so an object at the origin, unturned and unscaled, gets no pose
  // keys.
  if (position != glm::vec3(0)) o["position"] = vec(position);
  if (euler != glm::vec3(0)) o["rotation"] = vec(euler);
  if (scale != glm::vec3(1)) o["scale"] = vec(scale);
}

}  // namespace levelgen
