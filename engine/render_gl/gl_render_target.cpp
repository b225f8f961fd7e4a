/*
 * Creates and reuses framebuffers with a colour texture, and either a depth texture of their own,
 * one borrowed from another target, or none. The ensure calls are cheap when nothing changed, so
 * they can run every frame; otherwise they release and rebuild. A rebuild leaves framebuffer 0
 * bound, so bind() must follow before drawing. Borrowed depth is never deleted here, and a
 * borrower has to call ensureSharingDepth again after the lender has been rebuilt.
 */
#include "engine/render_gl/gl_render_target.hpp"

namespace ink::gl {

namespace {
// Allocates storage without filling it and leaves the new texture bound, which ensure() relies on
// when it changes the depth filters. Clamping keeps filter taps beyond the border on the edge
// texels instead of wrapping to the opposite side.
GLuint makeTexture(glm::ivec2 size, GLint internal, GLenum format, GLenum type) {
  GLuint texture = 0;
  glGenTextures(1, &texture);
  glBindTexture(GL_TEXTURE_2D, texture);
  glTexImage2D(GL_TEXTURE_2D, 0, internal, size.x, size.y, 0, format, type, nullptr);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  return texture;
}
}  // namespace

bool RenderTarget::ensure(glm::ivec2 size, bool halfFloat, bool withDepth) {
  // A window can report a zero size, and a framebuffer with an empty attachment is incomplete. A
  // request for 0x720 becomes 1x720.
  size = glm::max(size, glm::ivec2(1));
  if (framebuffer_ && size == size_ && halfFloat == halfFloat_ && withDepth == withDepth_) return true;
  release();
  size_ = size;
  halfFloat_ = halfFloat;
  withDepth_ = withDepth;
  glGenFramebuffers(1, &framebuffer_);
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
  colour_ = halfFloat ? makeTexture(size, GL_RGBA16F, GL_RGBA, GL_HALF_FLOAT) : makeTexture(size, GL_RGBA8, GL_RGBA, GL_UNSIGNED_BYTE);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, colour_, 0);
  if (withDepth) {
    depth_ = makeTexture(size, GL_DEPTH_COMPONENT24, GL_DEPTH_COMPONENT, GL_UNSIGNED_INT);
    // Depth values must not be averaged: a blend of a near and a far texel would be a distance
    // where nothing stands.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, depth_, 0);
  }
  const bool complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  return complete;
}

bool RenderTarget::ensureSharingDepth(const RenderTarget& other, bool halfFloat) {
  if (framebuffer_ && sharedDepth_ == other.depth() && size_ == other.size() && halfFloat == halfFloat_) return true;
  // May return without rebuilding when only the lender's depth texture changed; the new depth is
  // then attached to the existing framebuffer. When it does rebuild, release() has cleared
  // sharedDepth_, so that is set afterwards.
  if (!ensure(other.size(), halfFloat, false)) return false;
  sharedDepth_ = other.depth();
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, sharedDepth_, 0);
  const bool complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  return complete;
}

void RenderTarget::bind() const {
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
  // Sets the viewport to the whole target, so a camera's smaller viewport has to be set after this
  // call.
  glViewport(0, 0, size_.x, size_.y);
}

void RenderTarget::release() {
  if (colour_) glDeleteTextures(1, &colour_);
  if (depth_) glDeleteTextures(1, &depth_);
  if (framebuffer_) glDeleteFramebuffers(1, &framebuffer_);
  // Zeroing the names makes the next ensure() rebuild instead of reusing deleted objects.
  // sharedDepth_ is only forgotten, because the other target owns that texture.
  framebuffer_ = colour_ = depth_ = sharedDepth_ = 0;
}

}  // namespace ink::gl
