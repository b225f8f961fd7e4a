/*
 * Builds sprites from image files and finds them again by path. The registered loader reads an
 * image's size, creates a texture and attaches as sub-assets the sprites of a neighbouring sheet,
 * or a single one covering the image. loadSprite searches those sub-assets, and the field codec
 * calls it when a sprite field is read. Sprites of one image share its texture, and their rects
 * are held with a bottom-left origin.
 */
#include "engine/ui/sprite.hpp"

#include <fstream>
#include <sstream>
#include <stdexcept>

#include <nlohmann/json.hpp>
#include <stb/stb_image.h>

#include "engine/app/engine.hpp"
#include "engine/io/json_text.hpp"
#include "engine/log/log.hpp"
#include "engine/resources/resources.hpp"

namespace ink::ui {

// The texture size is raised to at least 1 so that an empty texture does not divide by zero. In a
// 256 by 128 texture, rect.min (64, 32) gives (0.25, 0.25).
glm::vec2 Sprite::uvMin() const { return texture ? rect.min / glm::max(texture->size(), glm::vec2(1.0f)) : glm::vec2(0.0f); }
glm::vec2 Sprite::uvMax() const {
  return texture ? rect.max() / glm::max(texture->size(), glm::vec2(1.0f)) : glm::vec2(1.0f);
}

std::shared_ptr<Sprite> Sprite::whole(std::shared_ptr<Texture> texture, std::string name) {
  auto sprite = std::make_shared<Sprite>();
  // The size must be read before the pointer is moved into the sprite below.
  sprite->rect = {{0, 0}, texture ? texture->size() : glm::vec2(0.0f)};
  sprite->texture = std::move(texture);
  sprite->setName(std::move(name));
  return sprite;
}

namespace {
glm::vec2 vec2Of(const nlohmann::json& j, const char* what) {
  if (!j.is_array() || j.size() != 2 || !j[0].is_number() || !j[1].is_number())
    throw std::runtime_error(std::string("\"") + what + "\" must be [x, y]");
  return {j[0].get<float>(), j[1].get<float>()};
}
glm::vec4 vec4Of(const nlohmann::json& j, const char* what) {
  if (!j.is_array() || j.size() != 4) throw std::runtime_error(std::string("\"") + what + "\" must have 4 numbers");
  glm::vec4 v;
  for (int i = 0; i < 4; ++i) {
    if (!j[i].is_number()) throw std::runtime_error(std::string("\"") + what + "\" must have 4 numbers");
    v[i] = j[i].get<float>();
  }
  return v;
}
}  // namespace

// One bad entry throws and discards the sprites already read. Sheet order is kept in the result,
// and it decides which sprite loadSprite returns for a path without a name.
std::vector<std::shared_ptr<Sprite>> readSpriteSheet(const std::string& text, const std::shared_ptr<Texture>& texture) {
  const nlohmann::json doc = parseJsonOrDiscarded(text);
  if (doc.is_discarded()) throw std::runtime_error("sprite sheet is not valid JSON");
  const auto sprites = doc.find("sprites");
  if (sprites == doc.end() || !sprites->is_array()) throw std::runtime_error("sprite sheet needs a \"sprites\" list");
  const float height = texture ? static_cast<float>(texture->height()) : 0.0f;
  std::vector<std::shared_ptr<Sprite>> out;
  for (const auto& s : *sprites) {
    // contains comes before the const operator[], which is undefined for an absent key.
    if (!s.is_object() || !s.contains("name") || !s["name"].is_string() || !s.contains("rect"))
      throw std::runtime_error("each sprite needs a \"name\" and a \"rect\"");
    auto sprite = std::make_shared<Sprite>();
    sprite->setName(s["name"].get<std::string>());
    const glm::vec4 r = vec4Of(s["rect"], "rect");
    // Flips y from a top-left to a bottom-left origin: in an image 256 high, y 20 and height 48
    // give 256 - 20 - 48 = 188.
    sprite->rect = {{r.x, height - r.y - r.w}, {r.z, r.w}};
    if (s.contains("pivot")) sprite->pivot = vec2Of(s["pivot"], "pivot");
    if (s.contains("border")) sprite->border = vec4Of(s["border"], "border");
    if (s.contains("pixelsPerUnit")) sprite->pixelsPerUnit = s["pixelsPerUnit"].get<float>();
    sprite->texture = texture;
    out.push_back(std::move(sprite));
  }
  return out;
}

void registerImageLoaders(Resources& resources) {
  const AssetLoader image = [](const std::filesystem::path& file, const std::string& path) {
    int w = 0, h = 0, channels = 0;
    // stbi_info reads the dimensions without decoding, so the texture's pixel buffer stays empty.
    if (!stbi_info(file.c_str(), &w, &h, &channels)) throw std::runtime_error("not a readable image");
    auto texture = std::make_shared<Texture>(w, h);
    texture->setPath(path);
    texture->setName(file.stem().string());
    LoadedAsset loaded{texture, {}};
    std::filesystem::path sheet = file;
    // Icons.png looks for Icons.sheet.json. A malformed sheet throws out of the loader, so the
    // image fails with it.
    sheet.replace_extension(".sheet.json");
    if (std::ifstream in(sheet); in) {
      std::stringstream text;
      text << in.rdbuf();
      for (auto& s : readSpriteSheet(text.str(), texture)) loaded.subAssets.push_back(std::move(s));
    } else {
      loaded.subAssets.push_back(Sprite::whole(texture, file.stem().string()));
    }
    return loaded;
  };
  for (const char* extension : {".png", ".jpg", ".jpeg"}) resources.registerLoader(extension, image);
}

}  // namespace ink::ui

namespace ink::ui {

std::shared_ptr<Sprite> loadSprite(std::string_view path) {
  Resources& resources = Engine::current().resources();
  // Only the first colon splits the path, so a sprite name may itself contain colons.
  const auto colon = path.find(':');
  const std::string_view file = path.substr(0, colon);
  if (colon == std::string_view::npos) {
    if (auto direct = std::dynamic_pointer_cast<Sprite>(resources.loadAny(file))) return direct;
    for (auto& a : resources.loadSubAssets(file))
      if (auto s = std::dynamic_pointer_cast<Sprite>(a)) return s;
    return nullptr;
  }
  const std::string_view name = path.substr(colon + 1);
  // When names repeat within a sheet, the first match wins.
  for (auto& a : resources.loadSubAssets(file))
    if (auto s = std::dynamic_pointer_cast<Sprite>(a); s && s->name() == name) return s;
  log::error("No sprite '" + std::string(name) + "' in '" + std::string(file) + "'");
  return nullptr;
}

}  // namespace ink::ui

void ink::FieldCodec<std::shared_ptr<ink::ui::Sprite>>::read(std::shared_ptr<ink::ui::Sprite>& v, const DataValue& d,
                                                           LoadContext& ctx) {
  // Reset first, so a null, an empty path or a missing sprite leaves no earlier sprite in the
  // field.
  v.reset();
  if (d.isNull()) return;
  if (!d.isString()) ctx.fail("expected a sprite path, got " + d.kindName());
  if (d.asString().empty()) return;
  v = ui::loadSprite(d.asString());
  if (!v) ctx.warn("missing sprite '" + d.asString() + "'");
}
