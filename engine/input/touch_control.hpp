#pragma once
// On-screen touch controls: scene objects whose output merges into the key names and axes the game reads. A
// control takes the finger that lands inside its area and keeps it until lifted; a hidden (inactive or disabled)
// control lets go and produces nothing.
#include <string>

#include <glm/vec2.hpp>

#include "engine/core/component.hpp"
#include "engine/input/device_state.hpp"

namespace ink {

// What the controls produce in one frame.
struct TouchOutput {
  KeyBits keys;
  DirectAxes<16> axes;
  void clear() {
    keys.reset();
    axes.clear();
  }
};

class TouchControl : public Behaviour {
 public:
  // Area in fractions of the window, origin bottom-left.
  glm::vec2 m_Center{0.5f, 0.5f};
  glm::vec2 m_Size{0.2f, 0.2f};

  template <class F>
  static void reflect(F& f) {
    f.field("m_Center", &TouchControl::m_Center);
    f.field("m_Size", &TouchControl::m_Size);
  }

  void onEnable() override;
  void onDisable() override;

  bool contains(glm::vec2 fraction) const;
  bool isHeld() const { return finger_ >= 0; }
  int finger() const { return finger_; }

  // Driven by the Input service. Positions in pixels; `screen` is the window size.
  void beginFrame() { previous_ = current_; }
  void grab(const Touch& touch, glm::vec2 screen);
  void follow(const Touch& touch) { current_ = touch.position; }
  void release() { finger_ = -1; }
  virtual void contribute(TouchOutput& out) const = 0;

 protected:
  int finger_ = -1;
  glm::vec2 start_{0.0f}, current_{0.0f}, previous_{0.0f}, screen_{1.0f};
};

// A button pressing one key while a finger is on it ("e" interact, "escape" pause, "mouse 0" attack,
// "space" jump, "return" skip).
class TouchButton : public TouchControl {
 public:
  std::string m_Key = "space";

  template <class F>
  static void reflect(F& f) {
    TouchControl::reflect(f);
    f.field("m_Key", &TouchButton::m_Key);
  }
  void contribute(TouchOutput& out) const override;

 private:
  // Resolved again whenever m_Key changes; an unknown name is logged once per change.
  mutable Key key_ = Key::None;
  mutable bool resolved_ = false;
  mutable std::string resolvedFor_;
};

// A stick centred where the finger lands: the offset over `m_Radius` (a fraction of the window height),
// clamped to the unit circle, drives two axes.
class TouchStick : public TouchControl {
 public:
  std::string m_HorizontalAxis = "Horizontal";
  std::string m_VerticalAxis = "Vertical";
  float m_Radius = 0.1f;

  template <class F>
  static void reflect(F& f) {
    TouchControl::reflect(f);
    f.field("m_HorizontalAxis", &TouchStick::m_HorizontalAxis);
    f.field("m_VerticalAxis", &TouchStick::m_VerticalAxis);
    f.field("m_Radius", &TouchStick::m_Radius);
  }
  glm::vec2 value() const;
  void contribute(TouchOutput& out) const override;
};

// A pad whose finger motion this frame, in pixels × `m_Sensitivity`, drives two axes like mouse motion.
class TouchLookPad : public TouchControl {
 public:
  std::string m_HorizontalAxis = "Mouse X";
  std::string m_VerticalAxis = "Mouse Y";
  float m_Sensitivity = 0.1f;

  template <class F>
  static void reflect(F& f) {
    TouchControl::reflect(f);
    f.field("m_HorizontalAxis", &TouchLookPad::m_HorizontalAxis);
    f.field("m_VerticalAxis", &TouchLookPad::m_VerticalAxis);
    f.field("m_Sensitivity", &TouchLookPad::m_Sensitivity);
  }
  void contribute(TouchOutput& out) const override;
};

}  // namespace ink
