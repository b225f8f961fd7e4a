/*
 * Finds what lies under a screen point by carrying the point into a rectangle's own plane and
 * testing it there in 2D. raycastGraphics walks the UI system's target list from its end and
 * collects the hits, while screenPointToLocal does the conversion for a single rect. Both rely on
 * toPlane, which either maps pixels directly or casts a camera ray.
 */
#include "engine/ui/raycast.hpp"

#include <cmath>

#include <glm/matrix.hpp>

#include "engine/core/game_object.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/graphic.hpp"
#include "engine/ui/ui_system.hpp"

namespace ink::ui {
namespace {
float cross(glm::vec2 a, glm::vec2 b) { return a.x * b.y - a.y * b.x; }

// The point is inside when no two edges of the convex quad see it on opposite sides, so either
// winding works. Values within 1e-6 of zero count for neither side, which keeps points on an edge
// inside.
bool insideQuad(const glm::vec2* c, glm::vec2 p) {
  bool pos = false, neg = false;
  for (int i = 0; i < 4; ++i) {
    const float s = cross(c[(i + 1) % 4] - c[i], p - c[i]);
    pos |= s > 1e-6f;
    neg |= s < -1e-6f;
  }
  return !(pos && neg);
}

// The screen point in the local plane (z = 0) of `toWorld`, through the canvas's camera when it has one.
bool toPlane(const glm::mat4& toWorld, const Canvas& root, glm::vec2 screen, glm::vec2 screenSize, glm::vec2& out) {
  const glm::mat4 inv = glm::inverse(toWorld);
  const bool overlay = root.renderMode() == RenderMode::ScreenSpaceOverlay || !root.hasRenderCamera();
  // A camera-space canvas without a camera is mapped like an overlay, but a world-space one
  // without a camera can't be hit.
  if (overlay && root.renderMode() != RenderMode::WorldSpace) {
    out = glm::vec2(inv * glm::vec4(screen, 0.0f, 1.0f));
    return true;
  }
  if (!root.hasRenderCamera()) return false;
  glm::vec3 origin, direction;
  root.cameraView().screenRay(screen, screenSize, origin, direction);
  const glm::vec3 o(inv * glm::vec4(origin, 1.0f));
  const glm::vec3 d(inv * glm::vec4(direction, 0.0f));
  if (std::abs(d.z) < 1e-8f) return false;
  // Solves o.z + t * d.z = 0: o.z = 10 and d.z = -2 give t = 5. A negative t means the plane is
  // behind the ray's origin.
  const float t = -o.z / d.z;
  if (t < 0.0f) return false;
  out = glm::vec2(o + d * t);
  return true;
}
}  // namespace

void raycastGraphics(UiSystem& ui, glm::vec2 screen, std::vector<RaycastHit>& hits) {
  hits.clear();
  ui.update();
  const auto& targets = ui.raycastTargets();
  const auto& batches = ui.drawList().batches;
  uint32_t batch = UINT32_MAX;
  bool valid = false;
  glm::vec2 point{0.0f};
  for (auto it = targets.rbegin(); it != targets.rend(); ++it) {
    // Neighbouring targets of one batch share its matrix, so the point is converted again only
    // when the batch changes.
    if (it->batch != batch) {
      batch = it->batch;
      valid = toPlane(batches[batch].canvasToWorld, *it->canvas, screen, ui.screenSize(), point);
    }
    if (!valid) continue;
    if (it->clipped && (point.x < it->clip.x || point.y < it->clip.y || point.x > it->clip.z || point.y > it->clip.w))
      continue;
    if (!insideQuad(it->graphic->canvasCorners(), point)) continue;
    hits.push_back({it->graphic, &it->graphic->gameObject(), it->canvas});
  }
}

bool screenPointToLocal(const RectTransform& rect, glm::vec2 screen, glm::vec2& local) {
  const Canvas* canvas = rect.gameObject().getComponentInParent<Canvas>();
  if (!canvas) return false;
  Canvas& root = const_cast<Canvas*>(canvas)->rootCanvas();
  const glm::vec2 screenSize = Engine::current().service<UiSystem>().screenSize();
  return toPlane(rect.localToWorldMatrix(), root, screen, screenSize, local);
}

}  // namespace ink::ui
