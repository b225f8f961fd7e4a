/*
 * Stores material properties by name and reads them from JSON. Lookups return defaults for names
 * that were never set and don't add them, so hasProperty() still tells the two apart.
 * loadMaterialFile() sends each key to the matching setter and throws on malformed values and
 * unknown keys, so a misspelt key isn't silently ignored.
 */
#include "engine/render/material.hpp"

#include <stdexcept>

#include <glm/vec2.hpp>
#include <nlohmann/json.hpp>

#include "engine/io/json_text.hpp"

namespace ink {

Material::Material() { d_.colors["_Color"] = glm::vec4(1.0f); }

glm::vec4 Material::getColor(const std::string& name) const {
  auto it = d_.colors.find(name);
  return it == d_.colors.end() ? glm::vec4(1.0f) : it->second;
}

float Material::getFloat(const std::string& name) const {
  auto it = d_.floats.find(name);
  return it == d_.floats.end() ? 0.0f : it->second;
}

std::string Material::getTexture(const std::string& name) const {
  auto it = d_.textures.find(name);
  return it == d_.textures.end() ? std::string() : it->second;
}

// Not read through getColor(), whose white default would mean an offset of (1, 1) instead of none.
glm::vec4 Material::mainTextureScaleOffset() const {
  auto it = d_.colors.find("_MainTex_ST");
  return it == d_.colors.end() ? glm::vec4(1.0f, 1.0f, 0.0f, 0.0f) : it->second;
}

// Keywords don't count as properties; "_Color" does from the start, because the constructor sets
// it.
bool Material::hasProperty(const std::string& name) const {
  return d_.colors.count(name) || d_.floats.count(name) || d_.textures.count(name);
}

AssetPtr<Material> Material::clone() const {
  auto copy = std::make_shared<Material>();
  copy->shader = shader;
  // Copies the maps by value, so changing the copy leaves the original untouched.
  copy->d_ = d_;
  copy->setName(name() + " (Instance)");
  copy->setPath("");
  return copy;
}

namespace {

glm::vec4 parseColor(const nlohmann::json& j) {
  if (j.is_array() && (j.size() == 3 || j.size() == 4))
    return {j[0].get<float>(), j[1].get<float>(), j[2].get<float>(), j.size() == 4 ? j[3].get<float>() : 1.0f};
  if (j.is_string()) {
    const std::string s = j.get<std::string>();
    if (s.size() == 7 || s.size() == 9) {
      if (s[0] != '#') throw std::runtime_error("colour '" + s + "' must start with #");
      glm::vec4 c(1.0f);
      // Reads two hex digits per channel. Length 7 gives three rounds and leaves alpha at 1,
      // length 9 gives four: "#FF8000" becomes about (1, 0.5, 0, 1).
      for (size_t i = 0; i * 2 + 1 < s.size(); ++i) c[i] = float(std::stoi(s.substr(1 + i * 2, 2), nullptr, 16)) / 255.0f;
      return c;
    }
  }
  throw std::runtime_error("expected a colour [r, g, b, a] or \"#RRGGBB[AA]\", got " + j.dump());
}

glm::vec2 parsePair(const nlohmann::json& j, const std::string& key) {
  if (!j.is_array() || j.size() != 2 || !j[0].is_number() || !j[1].is_number())
    throw std::runtime_error("'" + key + "' is [x, y], got " + j.dump());
  return {j[0].get<float>(), j[1].get<float>()};
}

}  // namespace

AssetPtr<Material> loadMaterialFile(const std::filesystem::path& file) {
  const nlohmann::json j = readJson(file);
  if (!j.is_object()) throw std::runtime_error("a material file holds one object");
  auto m = std::make_shared<Material>();
  // nlohmann::json visits keys in sorted order, not file order. So "_Color" inside "colors"
  // overrides "color", while "emission" comes after "colors" and overrides its "_EmissionColor".
  for (const auto& [key, v] : j.items()) {
    if (key == "shader") m->shader = v.get<std::string>();
    else if (key == "color") m->setColor(parseColor(v));
    else if (key == "texture") m->setMainTexture(v.get<std::string>());
    else if (key == "tiling" || key == "offset") {
      // Starts from the current value so that each key keeps the other's half: offset [0.5, 0] and
      // tiling [2, 2] end as (2, 2, 0.5, 0).
      glm::vec4 st = m->mainTextureScaleOffset();
      const glm::vec2 pair = parsePair(v, key);
      if (key == "tiling") st.x = pair.x, st.y = pair.y;
      else st.z = pair.x, st.w = pair.y;
      m->setMainTextureScaleOffset(st);
    }
    else if (key == "emission") {
      m->setEmissionColor(parseColor(v));
      // Only this key switches the keyword on; setting "_EmissionColor" under "colors" doesn't.
      m->enableKeyword("_EMISSION");
    } else if (key == "floats") for (const auto& [n, f] : v.items()) m->setFloat(n, f.get<float>());
    else if (key == "colors") for (const auto& [n, c] : v.items()) m->setColor(n, parseColor(c));
    else if (key == "textures") for (const auto& [n, t] : v.items()) m->setTexture(n, t.get<std::string>());
    else if (key == "keywords") for (const auto& k : v) m->enableKeyword(k.get<std::string>());
    else throw std::runtime_error("unknown material key '" + key + "'");
  }
  return m;
}

}  // namespace ink
