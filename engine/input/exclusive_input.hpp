#pragma once
// An input source that takes the device state from one source only, while another one is still polled and its
// state thrown away: a window's events keep flowing (its close button still works) while a bot does the playing.
// The cursor is the used source's alone, so a person watching keeps the system pointer.
#include <memory>

#include "engine/input/input_source.hpp"

namespace ink {

class ExclusiveInput : public InputSource {
 public:
  // `ignored` is not owned: it must outlive this source (the window's source lives as long as the window).
  ExclusiveInput(std::shared_ptr<InputSource> used, InputSource* ignored) : used_(std::move(used)), ignored_(ignored) {}

  void poll(DeviceState& state, const InputClock& clock) override {
    if (ignored_) {
      scratch_.beginFrame();
      ignored_->poll(scratch_, clock);
    }
    used_->poll(state, clock);
  }
  void applyCursor(CursorLockMode lock, bool visible) override { used_->applyCursor(lock, visible); }

 private:
  std::shared_ptr<InputSource> used_;
  InputSource* ignored_;
  DeviceState scratch_;
};

}  // namespace ink
