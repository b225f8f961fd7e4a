/*
 * Hands out GL textures for image files and for UI textures whose pixels live in memory, uploading
 * each on first use. Files are keyed by normalized path and stay until the cache is destroyed; UI
 * textures are keyed by address, uploaded again when their revision changes, and dropped by
 * sweep(). Whatever cannot be shown falls back to one shared white texel, so lookups return a
 * usable texture and a material's own colour still shows. Callers must not delete the names they
 * receive.
 */
#include "engine/render_gl/gl_texture_cache.hpp"

#include "engine/log/log.hpp"
#include "engine/render_gl/gl_image_file.hpp"
#include "engine/resources/resources.hpp"

namespace ink::gl {

namespace {
GLuint makeTexture(int width, int height, const void* rgba, bool mipmaps) {
  GLuint id = 0;
  glGenTextures(1, &id);
  glBindTexture(GL_TEXTURE_2D, id);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
  if (mipmaps) glGenerateMipmap(GL_TEXTURE_2D);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, mipmaps ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR);
  if (!mipmaps) glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, 0);  // complete under a mipmapping sampler
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);
  glBindTexture(GL_TEXTURE_2D, 0);
  return id;
}
}  // namespace

TextureCache::~TextureCache() {
  // Paths that failed to load store the shared white name, which is deleted once at the end.
  for (auto& [path, id] : files_)
    if (id != white_) glDeleteTextures(1, &id);
  for (auto& [texture, entry] : coverage_) glDeleteTextures(1, &entry.id);
  if (white_) glDeleteTextures(1, &white_);
}

// White leaves a colour unchanged when multiplied with it, so shaders need no special case for a
// missing image.
GLuint TextureCache::white() {
  if (!white_) {
    const uint8_t texel[4] = {255, 255, 255, 255};
    white_ = makeTexture(1, 1, texel, false);
  }
  return white_;
}

GLuint TextureCache::file(const std::string& resourcePath) {
  if (resourcePath.empty()) return white();
  Resources::normalize(resourcePath, key_);
  if (auto it = files_.find(key_); it != files_.end()) return it->second;
  const GLuint id = load(resourcePath);
  // Failures are stored too, under the white name, so a missing file is looked up and warned about
  // once rather than on every draw. key_ must still hold the normalized path after load() returns.
  files_.emplace(key_, id);
  return id;
}

GLuint TextureCache::load(const std::string& resourcePath) {
  const std::filesystem::path source = resolve_ ? resolve_(resourcePath) : std::filesystem::path();
  if (source.empty()) {
    log::warning("OpenGL renderer: texture '" + resourcePath + "' not found, drawn white");
    return white();
  }
  std::string error;
  const auto image = decodeImageFile(source, error);
  if (!image) {
    log::warning("OpenGL renderer: texture '" + resourcePath + "' (" + source.string() + ") cannot be read: " + error +
                 ", drawn white");
    return white();
  }
  // Counts real images only; falling back to white does not raise it.
  ++uploads_;
  return makeTexture(image->width, image->height, image->rgba.data(), true);
}

GLuint TextureCache::ui(const ui::Texture& texture) {
  // A texture without pixels in memory is treated as a file, and one without a path either ends up
  // white.
  if (texture.pixels().empty()) return file(texture.path());
  Coverage& entry = coverage_[&texture];
  // A new texture at the address of a destroyed one no longer matches its handle.
  if (entry.owner.get() != &texture || entry.revision != texture.revision() || !entry.id) upload(texture, entry);
  return entry.id ? entry.id : white();
}

void TextureCache::upload(const ui::Texture& texture, Coverage& entry) {
  // Recorded before the size check, so an entry that already has an image keeps showing it and
  // does not retry until the revision changes.
  entry.owner = Ref<ui::Texture>(const_cast<ui::Texture*>(&texture));
  entry.revision = texture.revision();
  const int w = texture.width(), h = texture.height();
  // The product is taken in size_t so that large sizes cannot overflow int. A pixel array shorter
  // than that would let GL read past its end.
  if (w <= 0 || h <= 0 || texture.pixels().size() < size_t(w) * size_t(h)) return;  // nothing sane to show
  if (!entry.id) glGenTextures(1, &entry.id);
  glBindTexture(GL_TEXTURE_2D, entry.id);
  // Rows are tightly packed at one byte per texel. With the default alignment of 4, a 5-texel row
  // would be read as 8 bytes and the image would shear.
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  // At an unchanged size the storage and its filter settings are reused and only the texels are
  // replaced; a new size needs new storage.
  if (w == entry.width && h == entry.height) {
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, w, h, GL_RED, GL_UNSIGNED_BYTE, texture.pixels().data());
  } else {
    glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, w, h, 0, GL_RED, GL_UNSIGNED_BYTE, texture.pixels().data());
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, 0);  // glyphs side by side: no mipmaps to bleed
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    entry.width = w;
    entry.height = h;
  }
  glBindTexture(GL_TEXTURE_2D, 0);
  ++uploads_;
}

// Frees the GL textures of entries whose handle has become empty. File textures are not touched.
void TextureCache::sweep() {
  for (auto it = coverage_.begin(); it != coverage_.end();) {
    if (it->second.owner) {
      ++it;
      continue;
    }
    if (it->second.id) glDeleteTextures(1, &it->second.id);
    // erase returns the next entry, so the loop advances only in the branch that keeps one.
    it = coverage_.erase(it);
  }
}

}  // namespace ink::gl
