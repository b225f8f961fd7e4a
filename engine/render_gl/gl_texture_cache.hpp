#pragma once
// GL copies of the textures things are drawn with (internal to the GL renderer): image files by resource path
// (materials' "_MainTex", UI sprites), decoded once with mipmaps, and UI coverage textures (the glyph atlases),
// uploaded again only when their revision moves. A missing or unreadable image is logged once and drawn white.
//
// Colours are used as stored throughout the pipeline (no sRGB decode), so a texel equal to a material colour draws
// the same as that colour.
#include <filesystem>
#include <functional>
#include <string>
#include <unordered_map>

#include <epoxy/gl.h>

#include "engine/core/object.hpp"
#include "engine/ui/texture.hpp"

namespace ink::gl {

class TextureCache {
 public:
  // The file behind a resource path (no extension, any case); empty when there is none.
  using FileResolver = std::function<std::filesystem::path(const std::string& resourcePath)>;

  TextureCache() = default;
  TextureCache(const TextureCache&) = delete;
  TextureCache& operator=(const TextureCache&) = delete;
  ~TextureCache();

  void setResolver(FileResolver resolver) { resolve_ = std::move(resolver); }
  // One opaque white texel: what untextured and failed draws sample.
  GLuint white();
  // The image at a resource path; white for an empty path and for one that is missing or unreadable.
  GLuint file(const std::string& resourcePath);
  // A UI texture: its coverage pixels when it has them, else the image file it was loaded from.
  GLuint ui(const ui::Texture& texture);
  // Forgets coverage textures whose owners were destroyed.
  void sweep();

  // Texture uploads so far (files decoded, coverage uploads), to tell a cached draw from a re-upload.
  int uploads() const { return uploads_; }

 private:
  struct Coverage {
    Ref<ui::Texture> owner;
    GLuint id = 0;
    uint32_t revision = 0;
    int width = 0, height = 0;
  };
  GLuint load(const std::string& resourcePath);
  void upload(const ui::Texture& texture, Coverage& entry);

  FileResolver resolve_;
  GLuint white_ = 0;
  std::unordered_map<std::string, GLuint> files_;  // by normalised path; failures map to white
  std::unordered_map<const ui::Texture*, Coverage> coverage_;
  std::string key_;
  int uploads_ = 0;
};

}  // namespace ink::gl
