#pragma once
// The bone palette of the skinned mesh being drawn, streamed into a buffer texture that the skinning vertex shader
// reads (internal to the GL renderer). A texture, not a uniform array: rigs may have more bones than uniforms fit.
#include <vector>

#include <epoxy/gl.h>
#include <glm/mat4x4.hpp>

namespace ink::gl {

class SkinPalette {
 public:
  SkinPalette() = default;
  SkinPalette(const SkinPalette&) = delete;
  SkinPalette& operator=(const SkinPalette&) = delete;
  ~SkinPalette();
  // Uploads `bones` and binds the texture to `unit`.
  void upload(const std::vector<glm::mat4>& bones, int unit);

 private:
  GLuint buffer_ = 0, texture_ = 0;
};

}  // namespace ink::gl
