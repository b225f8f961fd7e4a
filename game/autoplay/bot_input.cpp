#include "game/autoplay/bot_input.hpp"

#include <algorithm>

#include "engine/input/scripted_input.hpp"

namespace autoplay {

BotInput::BotInput(std::shared_ptr<ink::ScriptedInput> device) : device_(std::move(device)) {}

void BotInput::tap(std::string_view key) { device_->tap(key); }

void BotInput::hold(std::string_view key, bool down) {
  auto it = std::find(held_.begin(), held_.end(), key);
  if (down == (it != held_.end())) return;
  if (down) {
    held_.emplace_back(key);
    device_->press(key);
  } else {
    held_.erase(it);
    device_->release(key);
  }
}

void BotInput::point(glm::vec2 position) { device_->mousePosition(position); }

void BotInput::setAxis(const char* name, float value, float& sent) {
  if (value == sent) return;  // a held axis keeps its value: only changes go to the device
  device_->axis(name, value);
  sent = value;
}

void BotInput::flush() {
  setAxis("Horizontal", move_.x, sentMove_.x);
  setAxis("Vertical", move_.y, sentMove_.y);
  setAxis("Mouse X", look_.x, sentLook_.x);
  setAxis("Mouse Y", look_.y, sentLook_.y);
  move_ = look_ = glm::vec2(0.0f);
}

void BotInput::releaseAll() {
  while (!held_.empty()) hold(std::string(held_.back()), false);
  move(glm::vec2(0.0f));
  look(glm::vec2(0.0f));
  flush();
}

}  // namespace autoplay
