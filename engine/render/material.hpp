#pragma once
// Surface description for the renderer: a shader kind and named colour, float and texture properties.
// The usual names: "_Color" (colour), "_MainTex" (texture path), "_EmissionColor" (emission).
#include <filesystem>
#include <map>
#include <set>
#include <string>

#include <glm/vec4.hpp>

#include "engine/resources/asset.hpp"

namespace ink {

class Material : public Asset {
 public:
  Material();
  std::string shader = "Standard";

  glm::vec4 color() const { return getColor("_Color"); }
  void setColor(const glm::vec4& c) { setColor("_Color", c); }
  std::string mainTexture() const { return getTexture("_MainTex"); }
  void setMainTexture(std::string path) { setTexture("_MainTex", std::move(path)); }
  glm::vec4 emissionColor() const { return getColor("_EmissionColor"); }
  // The main texture's tiling (xy) and offset (zw), "_MainTex_ST": (1, 1, 0, 0) unless set. UVs are multiplied by the
  // tiling, then offset.
  glm::vec4 mainTextureScaleOffset() const;
  void setMainTextureScaleOffset(const glm::vec4& st) { setColor("_MainTex_ST", st); }
  void setEmissionColor(const glm::vec4& c) { setColor("_EmissionColor", c); }

  // Missing names read as white (colours), 0 (floats) and "" (textures), as engines do.
  glm::vec4 getColor(const std::string& name) const;
  void setColor(const std::string& name, const glm::vec4& c) { d_.colors[name] = c; }
  float getFloat(const std::string& name) const;
  void setFloat(const std::string& name, float v) { d_.floats[name] = v; }
  std::string getTexture(const std::string& name) const;
  void setTexture(const std::string& name, std::string path) { d_.textures[name] = std::move(path); }
  bool hasProperty(const std::string& name) const;

  void enableKeyword(const std::string& k) { d_.keywords.insert(k); }
  void disableKeyword(const std::string& k) { d_.keywords.erase(k); }
  bool isKeywordEnabled(const std::string& k) const { return d_.keywords.count(k) > 0; }

  // A copy for one renderer ("Wall (Instance)"), not tied to a resource path.
  AssetPtr<Material> clone() const;

 private:
  struct Properties {
    std::map<std::string, glm::vec4> colors;
    std::map<std::string, float> floats;
    std::map<std::string, std::string> textures;
    std::set<std::string> keywords;
  };
  Properties d_;
};

// Reads a .mat file: {"shader": "Standard", "color": [r,g,b,a] | "#RRGGBB", "texture": "Textures/Wall",
// "tiling": [x, y], "offset": [x, y], "emission": [...], "floats": {"_Glossiness": 0.5}, "colors": {...},
// "textures": {...}, "keywords": [...]}.
AssetPtr<Material> loadMaterialFile(const std::filesystem::path& file);

}  // namespace ink
