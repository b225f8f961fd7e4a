#pragma once
// The input service: sampled once per frame in Phase::Input from its device source. The queries it inherits read
// the merged layer, where the touch rig and the gamepad's mapped buttons press the same keys and drive the same
// axes as keyboard and mouse; raw() reads the devices alone.
#include <filesystem>
#include <memory>
#include <vector>

#include "engine/app/engine.hpp"
#include "engine/input/input_source.hpp"
#include "engine/input/input_view.hpp"
#include "engine/input/touch_control.hpp"

namespace ink {

class Input : public Service, public InputView {
 public:
  Input();
  Input(const Input&) = delete;  // the views point into this object
  Input& operator=(const Input&) = delete;

  const InputView& raw() const { return raw_; }

  // Null: no device, nothing pressed.
  void setSource(std::shared_ptr<InputSource> source);
  InputSource* source() const { return source_.get(); }

  void configure(InputSettings settings);
  void loadSettings(const std::filesystem::path& file) { configure(loadInputSettings(file)); }
  const InputSettings& settings() const { return settings_; }

  void setCursorLock(CursorLockMode mode);
  CursorLockMode cursorLock() const { return cursorLock_; }
  void setCursorVisible(bool visible);
  bool cursorVisible() const { return cursorVisible_; }

  // Reads the source for this frame; the module runs it first thing in every frame.
  void sample(const Time& time);
  const DeviceState& device() const { return device_; }

  // The touch rig: controls register themselves while enabled; the last one shown is on top.
  void addControl(TouchControl& control);
  void removeControl(TouchControl& control);

  int frameHook = 0;  // the Phase::Input hook that samples this service, once installed

 private:
  void runTouchRig();
  void applyCursor();

  InputSettings settings_;
  std::shared_ptr<InputSource> source_;
  DeviceState device_;
  InputView raw_;
  std::vector<TouchControl*> controls_;
  TouchOutput touchOutput_;
  DirectAxes<DeviceState::kMaxDirectAxes + 16> mergedAxes_;
  CursorLockMode cursorLock_ = CursorLockMode::None;
  bool cursorVisible_ = true;
};

}  // namespace ink
