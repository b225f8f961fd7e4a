/*
 * Records where the visuals rest and where they start, then tweens between those two states.
 * capture has to run first, because enter and leave only pick one recorded end and pass it to
 * moveTo, which animates just the property that the entry kind uses.
 */
#include "game/menus/visuals_motion.hpp"

#include "engine/core/game_object.hpp"
#include "engine/tween/transform_tweens.hpp"
#include "engine/tween/tweens.hpp"

void VisualsMotion::capture(ink::ui::RectTransform& visuals, VisualsEntry entry, float slideHeight) {
  visuals_ = ink::Ref<ink::ui::RectTransform>(&visuals);
  entry_ = entry;
  // Both ends begin equal, so each case below changes only what it animates, and None leaves the
  // visuals untouched.
  originScale_ = startScale_ = visuals.localScale();
  originPosition_ = startPosition_ = visuals.anchoredPosition();
  const glm::vec2 offset{0.0f, slideHeight};
  switch (entry) {
    case VisualsEntry::None: return;
    case VisualsEntry::Scale: startScale_ = glm::vec3(0.0f); break;
    // With a resting y of 20 and a slideHeight of 300, FromAbove starts at 320 and FromBelow at
    // -280.
    case VisualsEntry::FromAbove: startPosition_ = originPosition_ + offset; break;
    case VisualsEntry::FromBelow: startPosition_ = originPosition_ - offset; break;
    case VisualsEntry::Fade:
      group_ = ink::Ref<ink::ui::CanvasGroup>(visuals.getComponent<ink::ui::CanvasGroup>());
      if (group_) group_->setAlpha(0.0f);
      break;
  }
  visuals.setAnchoredPosition(startPosition_);
  visuals.setLocalScale(startScale_);
}

void VisualsMotion::enter(ink::Ease ease, float duration, std::function<void()> done) {
  moveTo(originPosition_, originScale_, 1.0f, ease, duration, 0.0f, std::move(done));
}

void VisualsMotion::leave(ink::Ease ease, float duration, float delay, std::function<void()> done) {
  moveTo(startPosition_, startScale_, 0.0f, ease, duration, delay, std::move(done));
}

void VisualsMotion::moveTo(glm::vec2 position, glm::vec3 scale, float alpha, ink::Ease ease, float duration,
                           float delay, std::function<void()> done) {
  // Earlier tweens are killed first so that an entrance and an exit do not pull at the visuals
  // together; the interrupted move's done callback is dropped with its tween.
  stop();
  ink::ui::RectTransform* visuals = visuals_.get();
  ink::ui::CanvasGroup* group = group_.get();
  ink::Tween tween;
  switch (entry_) {
    case VisualsEntry::Scale:
      if (visuals) tween = ink::tween::scale(*visuals, scale, duration);
      break;
    case VisualsEntry::FromAbove:
    case VisualsEntry::FromBelow:
      if (visuals)
        tween = ink::tween::to<glm::vec2>(
            *visuals, [visuals] { return visuals->anchoredPosition(); },
            [visuals](glm::vec2 p) { visuals->setAnchoredPosition(p); }, position, duration);
      break;
    case VisualsEntry::Fade:
      if (group)
        tween = ink::tween::to<float>(
            *group, [group] { return group->alpha(); }, [group](float a) { group->setAlpha(a); }, alpha, duration);
      break;
    case VisualsEntry::None: break;
  }
  // None makes no tween, nor does a missing rectangle or group. done then runs at once, ignoring
  // the delay, so a caller waiting on it still moves on.
  if (!tween) {
    if (done) done();
    return;
  }
  tween.setEase(ease).setDelay(delay).onComplete(std::move(done));
}

void VisualsMotion::stop() {
  // Slide and scale tweens are bound to the rectangle but fades to the group, so both targets have
  // to be cleared.
  if (visuals_) ink::tween::killTarget(*visuals_);
  if (group_) ink::tween::killTarget(*group_);
}

void VisualsMotion::release() {
  // Stopping needs the references, so it comes before they are dropped.
  stop();
  visuals_ = nullptr;
  group_ = nullptr;
}
