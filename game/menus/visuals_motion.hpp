#pragma once
// The entrance and exit shared by menus, prompts and panels: one child rectangle, the visuals, moves between a start
// state (above, below, at zero scale or transparent) and its resting state.
#include <functional>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/core/object.hpp"
#include "engine/tween/ease.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/rect_transform.hpp"

enum class VisualsEntry { Scale, FromAbove, FromBelow, Fade, None };

class VisualsMotion {
 public:
  // Remembers the resting state and puts the visuals at the start of the entrance; `slideHeight` is how far a
  // slide travels.
  void capture(ink::ui::RectTransform& visuals, VisualsEntry entry, float slideHeight);
  // Towards the resting state; `done` runs when it completes (at once when nothing moves).
  void enter(ink::Ease ease, float duration, std::function<void()> done);
  // Back to the start state after `delay` seconds.
  void leave(ink::Ease ease, float duration, float delay, std::function<void()> done);
  // Stops every tween on the visuals without completing it.
  void stop();
  void release();

  const glm::vec2& originPosition() const { return originPosition_; }
  const glm::vec2& startPosition() const { return startPosition_; }
  const glm::vec3& originScale() const { return originScale_; }
  const glm::vec3& startScale() const { return startScale_; }

 private:
  void moveTo(glm::vec2 position, glm::vec3 scale, float alpha, ink::Ease ease, float duration, float delay,
              std::function<void()> done);

  ink::Ref<ink::ui::RectTransform> visuals_;
  ink::Ref<ink::ui::CanvasGroup> group_;
  VisualsEntry entry_ = VisualsEntry::None;
  glm::vec2 originPosition_{0.0f}, startPosition_{0.0f};
  glm::vec3 originScale_{1.0f}, startScale_{1.0f};
};
