/*
 * Turns the finger held by an on-screen control into keys and axis values. Controls register with
 * the Input service while enabled; grab starts a hold, and contribute adds the control's output
 * only while that hold lasts.
 */
#include "engine/input/touch_control.hpp"

#include <cmath>

#include <glm/common.hpp>

#include "engine/app/engine.hpp"
#include "engine/input/input.hpp"
#include "engine/log/log.hpp"

namespace ink {

void TouchControl::onEnable() { Engine::current().service<Input>().addControl(*this); }

void TouchControl::onDisable() {
  // Letting go first means a control enabled again later doesn't resume an old hold.
  release();
  if (Input* input = Engine::current().findService<Input>()) input->removeControl(*this);
}

bool TouchControl::contains(glm::vec2 fraction) const {
  const glm::vec2 d = glm::abs(fraction - m_Center);
  // Edges count as inside: centre 0.5 with size 0.2 covers 0.4 to 0.6.
  return d.x <= m_Size.x * 0.5f && d.y <= m_Size.y * 0.5f;
}

void TouchControl::grab(const Touch& touch, glm::vec2 screen) {
  finger_ = touch.id;
  // Equal positions make both stick offset and pad motion start at zero.
  start_ = current_ = previous_ = touch.position;
  screen_ = screen;
}

void TouchButton::contribute(TouchOutput& out) const {
  if (!isHeld()) return;
  if (!resolved_ || m_Key != resolvedFor_) {
    resolved_ = true;
    resolvedFor_ = m_Key;
    key_ = keyFromName(m_Key);
    if (key_ == Key::None) log::error(name() + ": touch button key '" + m_Key + "' is unknown");
  }
  if (key_ != Key::None) out.keys.set(keyIndex(key_));
}

glm::vec2 TouchStick::value() const {
  if (!isHeld() || m_Radius <= 0) return glm::vec2(0.0f);
  // Both axes divide by the height, keeping the range circular: radius 0.1 in a 1000-pixel-high
  // window reaches full deflection at 100 pixels.
  glm::vec2 v = (current_ - start_) / (m_Radius * screen_.y);
  const float length = std::sqrt(v.x * v.x + v.y * v.y);
  return length > 1 ? v / length : v;
}

void TouchStick::contribute(TouchOutput& out) const {
  if (!isHeld()) return;
  const glm::vec2 v = value();
  out.axes.set(m_HorizontalAxis, v.x);
  out.axes.set(m_VerticalAxis, v.y);
}

void TouchLookPad::contribute(TouchOutput& out) const {
  if (!isHeld()) return;
  const glm::vec2 v = (current_ - previous_) * m_Sensitivity;
  out.axes.set(m_HorizontalAxis, v.x);
  out.axes.set(m_VerticalAxis, v.y);
}

}  // namespace ink
