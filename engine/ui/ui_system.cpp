/*
 * Turns the enabled canvases into one draw list and one list of raycast targets. update applies
 * the root canvases and compares the UI revision; only when it has moved does rebuild sort the
 * roots and walk each tree with visit. A Walk value carries alpha, clip and raycast blocking down
 * the tree, and both lists fill in drawing order. Draw and hit order therefore agree.
 */
#include "engine/ui/ui_system.hpp"

#include <algorithm>

#include <glm/matrix.hpp>

#include "engine/core/game_object.hpp"
#include "engine/scene/component_registry.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/graphic.hpp"
#include "engine/ui/layout_group.hpp"
#include "engine/ui/ui_revision.hpp"

namespace ink::ui {

void UiSystem::setScreenSize(glm::vec2 pixels) {
  if (screen_ == pixels) return;
  screen_ = pixels;
  touchUi();
}

void UiSystem::addCanvas(Canvas& canvas) {
  if (std::find(canvases_.begin(), canvases_.end(), &canvas) == canvases_.end()) canvases_.push_back(&canvas);
}
void UiSystem::removeCanvas(Canvas& canvas) {
  std::erase(canvases_, &canvas);
  // roots_ is cleaned here too, because update uses it before it checks the revision and would
  // otherwise reach a removed canvas.
  std::erase(roots_, &canvas);
  touchUi();
}

void UiSystem::update() {
  // Comes before the compare, so that a change made while applying the screen size is built in the
  // same frame.
  for (Canvas* c : roots_) c->applyRoot(screen_);
  if (uiRevision() == builtRevision_) return;
  rebuild();
  // Read again after the rebuild, so that revisions bumped by the layout itself do not cause
  // another rebuild next frame.
  builtRevision_ = uiRevision();
}

void UiSystem::rebuild() {
  roots_.clear();
  for (Canvas* c : canvases_) {
    // A root screen canvas sizes itself to the screen; a nested one is laid out in its parent like any rect.
    const bool root = c->isRootCanvas();
    c->rectTransform().setDrivenRoot(root && c->renderMode() != RenderMode::WorldSpace);
    if (root) roots_.push_back(c);
  }
  // 3D canvases first (drawn with the scene), overlays last; each by ascending sorting order.
  auto key = [](const Canvas* c) {
    // A camera canvas without a camera counts as an overlay. An overlay of order -5 has key (1,
    // -5) and still sorts after a world canvas of order 10 with key (0, 10).
    const bool overlay = c->renderMode() == RenderMode::ScreenSpaceOverlay ||
                         (c->renderMode() == RenderMode::ScreenSpaceCamera && !c->hasRenderCamera());
    return std::pair(overlay ? 1 : 0, c->sortingOrder());
  };
  // The stable sort keeps canvases with equal keys in the order they were added.
  std::stable_sort(roots_.begin(), roots_.end(), [&](const Canvas* a, const Canvas* b) { return key(a) < key(b); });
  // Repeated because a canvas that has just become a root was not in roots_ when update applied
  // them.
  for (Canvas* c : roots_) c->applyRoot(screen_);
  drawList_.quads.clear();
  drawList_.batches.clear();
  targets_.clear();
  for (Canvas* c : roots_) {
    UiBatch batch;
    batch.canvas = c;
    batch.mode = c->hasRenderCamera() || c->renderMode() == RenderMode::WorldSpace ? c->renderMode()
                                                                                   : RenderMode::ScreenSpaceOverlay;
    batch.sortingOrder = c->sortingOrder();
    batch.depthTest = batch.mode != RenderMode::ScreenSpaceOverlay;
    batch.camera = c->cameraView();
    Transform& root = c->transform();
    batch.canvasToWorld = root.localToWorldMatrix();
    batch.firstQuad = static_cast<uint32_t>(drawList_.quads.size());
    const uint32_t index = static_cast<uint32_t>(drawList_.batches.size());
    drawList_.batches.push_back(batch);
    visit(root, {c, index, glm::inverse(batch.canvasToWorld), c->scaleFactor(), 1.0f, true, false, glm::vec4(0.0f)});
    // The count is known only after the walk: from first quad 40 to a size of 52 it is 12. visit
    // adds no batch, so nested canvases' quads fall in their root's batch.
    drawList_.batches.back().quadCount =
        static_cast<uint32_t>(drawList_.quads.size()) - drawList_.batches.back().firstQuad;
  }
  ++drawList_.revision;
}

namespace {
// Gives the enclosing box as min x, min y, max x, max y; a rotated mask thus clips to its bounding
// box.
glm::vec4 clipOf(const glm::vec2* corners) {
  glm::vec2 lo = corners[0], hi = corners[0];
  for (int i = 1; i < 4; ++i) {
    lo = glm::min(lo, corners[i]);
    hi = glm::max(hi, corners[i]);
  }
  return {lo, hi};
}
bool outside(const UiQuad& q, const glm::vec4& clip) {
  float x0 = q.v[0].position.x, x1 = x0, y0 = q.v[0].position.y, y1 = y0;
  for (const UiVertex& v : q.v) {
    x0 = std::min(x0, v.position.x), x1 = std::max(x1, v.position.x);
    y0 = std::min(y0, v.position.y), y1 = std::max(y1, v.position.y);
  }
  // Strict compares keep a quad that only touches the edge.
  return x1 < clip.x || y1 < clip.y || x0 > clip.z || y0 > clip.w;
}
}  // namespace

uint8_t UiSystem::roleOf(const Component& c) {
  const ComponentType* type = &c.type();
  for (const auto& [t, role] : roles_)
    if (t == type) return role;
  // dynamic_cast once per concrete type; the walk then uses static casts.
  Component* p = const_cast<Component*>(&c);
  uint8_t role = 0;
  if (dynamic_cast<RectTransform*>(p)) role |= kRectRole;
  if (dynamic_cast<Graphic*>(p)) role |= kGraphicRole;
  if (dynamic_cast<LayoutGroup*>(p)) role |= kLayoutRole;
  if (dynamic_cast<CanvasGroup*>(p)) role |= kGroupRole;
  if (dynamic_cast<RectMask2D*>(p)) role |= kMaskRole;
  // A role of 0 is cached too, so types the walk ignores are also tested just once.
  roles_.emplace_back(type, role);
  return role;
}

// w is a copy: what this object's groups and masks change reaches its own graphic and its
// descendants, but not its siblings.
void UiSystem::visit(Transform& t, Walk w) {
  GameObject& object = t.gameObject();
  if (!object.activeInHierarchy()) return;
  RectTransform* rt = (roleOf(t) & kRectRole) ? static_cast<RectTransform*>(&t) : nullptr;
  if (rt) rt->ensureOwnLayout();
  Graphic* graphic = nullptr;
  const auto& components = object.components();
  for (size_t i = 1; i < components.size(); ++i) {
    Component* p = components[i].get();
    const uint8_t role = roleOf(*p);
    if (role == 0) continue;
    auto* b = static_cast<Behaviour*>(p);
    if (!b->isActiveAndEnabled()) continue;
    if (role & kGraphicRole) {
      // Only the first enabled graphic of an object is drawn.
      if (!graphic) graphic = static_cast<Graphic*>(p);
    } else if (role & kLayoutRole) {
      static_cast<LayoutGroup*>(p)->apply();
    } else if (role & kGroupRole) {
      auto* group = static_cast<CanvasGroup*>(p);
      // Nested alphas multiply, so 0.5 inside 0.5 gives 0.25; a group that ignores its parents
      // starts again from its own 0.5.
      w.alpha = group->ignoreParentGroups() ? group->alpha() : w.alpha * group->alpha();
      w.blocks = w.blocks && group->blocksRaycasts();
    } else if ((role & kMaskRole) && rt) {
      const Rect& r = rt->rect();
      const glm::mat4 m = w.toCanvas * t.localToWorldMatrix();
      const glm::vec2 corners[4] = {glm::vec2(m * glm::vec4(r.min, 0, 1)),
                                    glm::vec2(m * glm::vec4(r.min.x, r.max().y, 0, 1)),
                                    glm::vec2(m * glm::vec4(r.max(), 0, 1)),
                                    glm::vec2(m * glm::vec4(r.max().x, r.min.y, 0, 1))};
      glm::vec4 clip = clipOf(corners);
      if (w.clipped)
        clip = {glm::max(glm::vec2(clip), glm::vec2(w.clip)),
                glm::min(glm::vec2(clip.z, clip.w), glm::vec2(w.clip.z, w.clip.w))};
      w.clip = clip;
      w.clipped = true;
    }
  }
  // Waits until the loop is done, so that a group or mask listed after the graphic still applies
  // to it.
  if (graphic && rt) {
    graphic->refresh(*rt, w.toCanvas * t.localToWorldMatrix(), w.canvas->instanceId(), w.scale);
    for (const UiQuad& q : graphic->canvasQuads()) {
      if (w.clipped && outside(q, w.clip)) continue;
      UiQuad& out = drawList_.quads.emplace_back(q);
      out.color.a *= w.alpha;
      out.clipped = w.clipped;
      out.clip = w.clip;
    }
    if (w.blocks && graphic->raycastTarget()) targets_.push_back({graphic, w.canvas, w.batch, w.clipped, w.clip});
  }
  // Children come after their parent's quads and target, so they are drawn over it, and after its
  // layout group has run.
  for (Transform* child : t.children()) visit(*child, w);
}

void forceUpdateCanvases() { Engine::current().service<UiSystem>().update(); }

}  // namespace ink::ui
