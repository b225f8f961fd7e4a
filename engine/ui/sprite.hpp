#pragma once
// A rectangle of a texture drawn as a UI image, with its pivot and nine-slice border (in pixels).
#include <memory>
#include <string>
#include <vector>

#include <glm/vec4.hpp>

#include "engine/scene/field_codecs.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/texture.hpp"

namespace ink {
class Resources;
}

namespace ink::ui {

class Sprite : public Asset {
 public:
  std::shared_ptr<Texture> texture;
  Rect rect;                     // pixels in the texture, origin bottom-left
  glm::vec2 pivot{0.5f};         // fraction of the rect
  glm::vec4 border{0.0f};        // left, bottom, right, top, in pixels
  float pixelsPerUnit = 100.0f;

  glm::vec2 uvMin() const;
  glm::vec2 uvMax() const;
  // A sprite covering a whole texture.
  static std::shared_ptr<Sprite> whole(std::shared_ptr<Texture> texture, std::string name = {});
};

// Reads a sprite sheet description (JSON next to the image: {"sprites": [{"name", "rect": [x, y, w, h],
// "pivot": [x, y], "border": [l, b, r, t]}]}); rects are in pixels from the image's top-left, as image editors show
// them. Throws std::runtime_error with the reason on a malformed file.
std::vector<std::shared_ptr<Sprite>> readSpriteSheet(const std::string& json, const std::shared_ptr<Texture>& texture);

// Loaders for ".png", ".jpg" and ".jpeg": a texture of the file's size (pixels are decoded by the render backend),
// and the sprites of a "<name>.sheet.json" beside it as sub-assets (or one sprite covering the image).
void registerImageLoaders(Resources& resources);

}  // namespace ink::ui

namespace ink::ui {
// A sprite by resource path: "UI/Icons" (an image's first sprite) or "UI/Icons:Key" (a named sprite of its sheet).
// Null (logged) when missing.
std::shared_ptr<Sprite> loadSprite(std::string_view path);
}  // namespace ink::ui

// Sprite fields name sprites the way loadSprite does.
template <>
struct ink::FieldCodec<std::shared_ptr<ink::ui::Sprite>> {
  static void read(std::shared_ptr<ink::ui::Sprite>& v, const DataValue& d, LoadContext& ctx);
  static void copy(const std::shared_ptr<ink::ui::Sprite>& s, std::shared_ptr<ink::ui::Sprite>& d, CloneContext&) {
    d = s;
  }
};
