#pragma once
// Turns a pointer source into UI events: enter/exit, down/up/click, drags, scrolling for the three mouse buttons
// (pointer ids -1, -2, -3), and navigation, submit and cancel sent to the selected object. Games specialise it by
// overriding readFrame (what the buttons did) or the process steps.
#include <array>
#include <memory>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/ui/event_handlers.hpp"
#include "engine/ui/pointer_source.hpp"
#include "engine/ui/raycast.hpp"

namespace ink::ui {

class EventSystem;

class InputModule : public Behaviour {
 public:
  void setSource(std::shared_ptr<PointerSource> source) { source_ = std::move(source); }
  PointerSource* source() const { return source_.get(); }

  // One frame of input; called by the event system.
  virtual void process(EventSystem& events);

  // This frame's state of a mouse button by pointer id (-1 left, -2 right, -3 middle).
  const ButtonFrame& buttonState(int pointerId) const { return buttons_[indexOf(pointerId)]; }
  PointerEventData& pointerData(int pointerId) { return pointers_[indexOf(pointerId)]; }
  glm::vec2 scrollDelta() const { return scroll_; }
  glm::vec2 pointerPosition() const { return position_; }
  // The topmost object under the pointer this frame.
  GameObject* hovered() const { return hits_.empty() ? nullptr : hits_.front().gameObject; }

  float repeatDelay = 0.5f;  // seconds before a held direction repeats
  float repeatRate = 10.0f;  // repeats per second after that

 protected:
  // Reads the source into the frame state above.
  virtual void readFrame();
  virtual void processNavigation(EventSystem& events);
  virtual void processPointers(EventSystem& events);
  void processPress(EventSystem& events, PointerEventData& data, const ButtonFrame& button, GameObject* over);
  void processDrag(EventSystem& events, PointerEventData& data, const ButtonFrame& button);
  void handleEnterExit(PointerEventData& data, GameObject* target);

  std::array<ButtonFrame, 3> buttons_{};
  glm::vec2 position_{0.0f};
  glm::vec2 scroll_{0.0f};

 private:
  static int indexOf(int pointerId) { return pointerId <= -1 && pointerId >= -3 ? -1 - pointerId : 0; }
  std::shared_ptr<PointerSource> source_;
  std::array<PointerEventData, 3> pointers_{PointerEventData{kLeftButton}, PointerEventData{kRightButton},
                                            PointerEventData{kMiddleButton}};
  std::vector<RaycastHit> hits_;
  MoveDirection lastMove_ = MoveDirection::None;
  float nextRepeat_ = 0.0f;
};

}  // namespace ink::ui
