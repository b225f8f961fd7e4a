#pragma once
// What the UI's input module reads each frame: the pointer, its buttons, scrolling and navigation. The input
// module of the engine adapts to this; tests script it.
#include <array>

#include <glm/vec2.hpp>

namespace ink::ui {

struct ButtonFrame {
  bool pressed = false;   // went down this frame
  bool released = false;  // went up this frame
  bool held = false;
};

class PointerSource {
 public:
  virtual ~PointerSource() = default;
  virtual glm::vec2 pointerPosition() const = 0;  // screen pixels, origin bottom-left
  virtual ButtonFrame button(int index) const = 0;  // 0 left, 1 right, 2 middle
  virtual glm::vec2 scrollDelta() const = 0;
  virtual glm::vec2 moveAxis() const = 0;          // navigation (keys, stick), each in [-1, 1]
  virtual bool submitPressed() const = 0;
  virtual bool cancelPressed() const = 0;
  // Called once the module has read a frame.
  virtual void endFrame() {}
};

// A source driven by test code: the "pressed"/"released" edges and the scroll last one frame.
class ScriptedPointerSource : public PointerSource {
 public:
  void moveTo(glm::vec2 p) { position_ = p; }
  void press(int index = 0) { buttons_[index] = {true, false, true}; }
  void release(int index = 0) { buttons_[index] = {false, true, false}; }
  void scroll(glm::vec2 d) { scroll_ = d; }
  void setMoveAxis(glm::vec2 a) { move_ = a; }
  void submit() { submit_ = true; }
  void cancel() { cancel_ = true; }

  glm::vec2 pointerPosition() const override { return position_; }
  ButtonFrame button(int index) const override { return buttons_[index]; }
  glm::vec2 scrollDelta() const override { return scroll_; }
  glm::vec2 moveAxis() const override { return move_; }
  bool submitPressed() const override { return submit_; }
  bool cancelPressed() const override { return cancel_; }
  void endFrame() override {
    for (auto& b : buttons_) b.pressed = b.released = false;
    scroll_ = {0, 0};
    submit_ = cancel_ = false;
  }

 private:
  glm::vec2 position_{0.0f}, scroll_{0.0f}, move_{0.0f};
  std::array<ButtonFrame, 3> buttons_{};
  bool submit_ = false, cancel_ = false;
};

}  // namespace ink::ui
