/*
 * Lets a test play device input from code: queue events on script, advance frames, then read the
 * merged state from input. The axis file is written before the module is installed and the script
 * is attached last.
 */
#pragma once
// An engine with the input module over a small axis file and a scripted source.
#include <memory>

#include "engine/input/input.hpp"
#include "engine/input/input_module.hpp"
#include "engine/input/scripted_input.hpp"
#include "tests/support/engine_fixture.hpp"

namespace ink::test {

// Horizontal and Vertical each have a key entry and a gamepad entry under one name, which are read
// as one axis. Of the key axes Horizontal alone asks for snap. Jump's rate of 1000 passes 1 within
// a single 0.1 s frame.
inline constexpr const char* kTestAxes = R"({
  "axes": [
    {"name": "Horizontal", "negative": "left", "positive": "right", "altNegative": "a", "altPositive": "d",
     "gravity": 3, "sensitivity": 3, "snap": true},
    {"name": "Horizontal", "type": "gamepad", "axis": "left x", "dead": 0.2},
    {"name": "Vertical", "negative": "down", "positive": "up", "gravity": 3, "sensitivity": 3},
    {"name": "Vertical", "type": "gamepad", "axis": "left y", "dead": 0.2},
    {"name": "Mouse X", "type": "mouse", "axis": "x", "sensitivity": 0.1},
    {"name": "Mouse Y", "type": "mouse", "axis": "y", "sensitivity": 0.1, "invert": true},
    {"name": "Mouse ScrollWheel", "type": "mouse", "axis": "scroll", "sensitivity": 0.5},
    {"name": "Jump", "positive": "space", "altPositive": "gamepad south", "gravity": 1000, "sensitivity": 1000}
  ],
  "gamepadKeys": {"start": "escape", "west": "e"}
})";

class InputTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    writeContent("ProjectSettings/InputAxes.json", kTestAxes);
    installInputModule(*engine);
    input = &engine->service<Input>();
    input->setSource(script);
  }
  // One frame of 0.1 s keeps the smoothing arithmetic readable.
  void frame() { frames(1, 0.1); }

  // Shared with the input service, so a test can go on adding events after setSource.
  std::shared_ptr<ScriptedInput> script = std::make_shared<ScriptedInput>();
  Input* input = nullptr;
};

}  // namespace ink::test
