#pragma once
// An offscreen colour texture (half float for HDR where the driver draws into it) with an optional depth texture
// (internal to the GL renderer). Resized in place; contents are undefined after a resize.
#include <epoxy/gl.h>
#include <glm/common.hpp>
#include <glm/vec2.hpp>

namespace ink::gl {

class RenderTarget {
 public:
  RenderTarget() = default;
  RenderTarget(const RenderTarget&) = delete;
  RenderTarget& operator=(const RenderTarget&) = delete;
  ~RenderTarget() { release(); }

  // Recreates the textures when the size or format changed; false when the framebuffer is incomplete.
  bool ensure(glm::ivec2 size, bool halfFloat, bool withDepth);
  // A colour texture of its own over `other`'s depth (cameras drawing after a post pass keep the scene's depth).
  bool ensureSharingDepth(const RenderTarget& other, bool halfFloat);
  void bind() const;
  GLuint framebuffer() const { return framebuffer_; }
  GLuint colour() const { return colour_; }
  GLuint depth() const { return depth_ ? depth_ : sharedDepth_; }
  glm::ivec2 size() const { return size_; }

 private:
  void release();
  GLuint framebuffer_ = 0, colour_ = 0, depth_ = 0, sharedDepth_ = 0;
  glm::ivec2 size_{0};
  bool halfFloat_ = false, withDepth_ = false;
};

}  // namespace ink::gl
