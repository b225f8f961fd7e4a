/*
 * Streams one mesh's bone matrices to the GPU through a buffer and the texture that views it. Both
 * are created on the first upload, so a palette that is never used costs no GL objects. Each
 * upload replaces the last, so it must come right before the draw that reads it.
 */
#include "engine/render_gl/gl_skin_palette.hpp"

#include <algorithm>

namespace ink::gl {

SkinPalette::~SkinPalette() {
  if (texture_) glDeleteTextures(1, &texture_);
  if (buffer_) glDeleteBuffers(1, &buffer_);
}

void SkinPalette::upload(const std::vector<glm::mat4>& bones, int unit) {
  if (!buffer_) {
    glGenBuffers(1, &buffer_);
    glGenTextures(1, &texture_);
  }
  static const glm::mat4 identity(1.0f);
  // An empty palette becomes a single identity matrix, so the store is never empty and bone 0
  // leaves vertices where they are.
  const void* data = bones.empty() ? static_cast<const void*>(&identity) : bones.data();
  const size_t bytes = std::max<size_t>(bones.size(), 1) * sizeof(glm::mat4);
  glBindBuffer(GL_TEXTURE_BUFFER, buffer_);
  // A fresh store each draw: the previous draw may still be reading the last one.
  glBufferData(GL_TEXTURE_BUFFER, GLsizeiptr(bytes), data, GL_STREAM_DRAW);
  glActiveTexture(GL_TEXTURE0 + unit);
  glBindTexture(GL_TEXTURE_BUFFER, texture_);
  // Each RGBA32F texel holds one matrix column, so a bone takes four texels and bone 3 starts at
  // texel 12, matching the fetches in the vertex shader.
  glTexBuffer(GL_TEXTURE_BUFFER, GL_RGBA32F, buffer_);
  glBindBuffer(GL_TEXTURE_BUFFER, 0);
  glActiveTexture(GL_TEXTURE0);
}

}  // namespace ink::gl
