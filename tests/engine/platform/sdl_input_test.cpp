// SDL events, pushed as the system would send them, reach the engine's device state by the engine's names.
#include <SDL.h>
#include <gtest/gtest.h>

#include "engine/input/input.hpp"
#include "engine/input/key.hpp"
#include "engine/time/time.hpp"
#include "engine/platform/sdl_input_source.hpp"

namespace ink::test {
namespace {

// Pairs a source without a window with a device state of its own, so tests see what the source
// writes without the Input service in between. Events travel through SDL's process-wide queue,
// which poll() drains into the state.
class SdlInput : public ::testing::Test {
 protected:
  // Pushes the events, then samples one frame as the Input service does.
  void frame(std::initializer_list<SDL_Event> events) {
    // The copy is needed because SDL_PushEvent takes a non-const pointer and initializer_list
    // elements are const. It returns 1 when the event was queued, 0 when it was filtered out.
    for (SDL_Event e : events) ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError();
    // Has to come before poll(): it starts the frame's deltas afresh, and poll() then adds this
    // frame's events to them.
    state.beginFrame();
    source.poll(state, {});
  }
  bool held(const char* name) const { return state.held(keyFromName(name)); }

  SdlInputSource source;  // no window: events only
  DeviceState state;
};

// Fills in the scancode alone and leaves the keycode at zero, so the source must map keys by their
// physical position.
SDL_Event key(Uint32 type, SDL_Scancode code, bool repeat = false) {
  SDL_Event e{};
  e.type = type;
  e.key.keysym.scancode = code;
  e.key.repeat = repeat;
  return e;
}

// Finger coordinates follow SDL's convention: fractions of the window from 0 to 1, with y growing
// downwards.
SDL_Event finger(Uint32 type, SDL_FingerID id, float x, float y) {
  SDL_Event e{};
  e.type = type;
  e.tfinger.fingerId = id;
  e.tfinger.x = x;
  e.tfinger.y = y;
  return e;
}

TEST_F(SdlInput, KeysArriveByTheirEngineNames) {
  // The main and keypad keys must stay apart: return against enter, and "1" against "[1]".
  const std::pair<SDL_Scancode, const char*> cases[] = {
      {SDL_SCANCODE_W, "w"},           {SDL_SCANCODE_LSHIFT, "left shift"}, {SDL_SCANCODE_ESCAPE, "escape"},
      {SDL_SCANCODE_RETURN, "return"}, {SDL_SCANCODE_KP_ENTER, "enter"},    {SDL_SCANCODE_SPACE, "space"},
      {SDL_SCANCODE_1, "1"},           {SDL_SCANCODE_0, "0"},               {SDL_SCANCODE_KP_1, "[1]"},
      {SDL_SCANCODE_KP_0, "[0]"},      {SDL_SCANCODE_F12, "f12"},           {SDL_SCANCODE_UP, "up"},
      {SDL_SCANCODE_RCTRL, "right ctrl"}, {SDL_SCANCODE_GRAVE, "`"},        {SDL_SCANCODE_APOSTROPHE, "'"},
  };
  for (const auto& [code, name] : cases) {
    frame({key(SDL_KEYDOWN, code)});
    EXPECT_TRUE(held(name)) << name;
    // Exactly one key may be down, which catches a scancode that sets a second key as well as one
    // left over from the case before.
    EXPECT_EQ(state.keys.count(), 1u) << name;
    frame({key(SDL_KEYUP, code)});
    EXPECT_FALSE(held(name)) << name;
  }
}

TEST_F(SdlInput, HeldKeysStayDownAcrossFramesAndReleaseOnLostFocus) {
  frame({key(SDL_KEYDOWN, SDL_SCANCODE_A), key(SDL_KEYDOWN, SDL_SCANCODE_D)});
  frame({key(SDL_KEYDOWN, SDL_SCANCODE_A, true)});
  EXPECT_TRUE(held("a"));
  EXPECT_TRUE(held("d"));
  SDL_Event focus{};
  focus.type = SDL_WINDOWEVENT;
  focus.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
  // No key-up events are sent: losing the focus alone has to release both keys, or they would stay
  // stuck.
  frame({focus});
  EXPECT_TRUE(state.keys.none());
}

TEST_F(SdlInput, MouseButtonsMotionAndWheel) {
  SDL_Event right{};
  right.type = SDL_MOUSEBUTTONDOWN;
  right.button.button = SDL_BUTTON_RIGHT;
  SDL_Event move{};
  move.type = SDL_MOUSEMOTION;
  move.motion.x = 10;
  move.motion.y = 20;
  move.motion.xrel = 3;
  move.motion.yrel = 4;
  SDL_Event wheel{};
  wheel.type = SDL_MOUSEWHEEL;
  wheel.wheel.preciseY = -2.0f;
  // The same motion is sent twice: the relative parts add up, 2 * 3 = 6 and 2 * 4 = 8 with y
  // negated, while the position is the last one reported and not a sum.
  frame({right, move, move, wheel});
  EXPECT_TRUE(held("mouse 1"));
  EXPECT_FALSE(held("mouse 0"));
  // Engine coordinates: origin at the bottom-left, y up.
  EXPECT_EQ(state.mousePosition, glm::vec2(10, state.screenSize.y - 20));
  EXPECT_EQ(state.mouseDelta, glm::vec2(6, -8));
  EXPECT_EQ(state.scrollDelta, glm::vec2(0, -2));
  // A frame without events clears the motion, but the button stays down until its release arrives.
  frame({});
  EXPECT_EQ(state.mouseDelta, glm::vec2(0));
  EXPECT_TRUE(held("mouse 1"));
}

TEST_F(SdlInput, FingersBecomeTouchesNumberedFromZero) {
  frame({finger(SDL_FINGERDOWN, 77, 0.25f, 0.25f), finger(SDL_FINGERDOWN, 99, 0.5f, 0.5f)});
  ASSERT_EQ(state.touchCount, 2);
  const Touch* first = state.findTouch(0);
  ASSERT_TRUE(first);
  EXPECT_EQ(first->phase, TouchPhase::Began);
  // SDL's y of 0.25 from the top becomes 0.75 from the bottom.
  EXPECT_EQ(first->position, glm::vec2(0.25f, 0.75f) * state.screenSize);
  ASSERT_TRUE(state.findTouch(1));

  frame({finger(SDL_FINGERMOTION, 77, 0.5f, 0.25f), finger(SDL_FINGERUP, 99, 0.5f, 0.5f)});
  EXPECT_EQ(state.findTouch(0)->phase, TouchPhase::Moved);
  EXPECT_EQ(state.findTouch(0)->delta, glm::vec2(0.25f * state.screenSize.x, 0));
  // An ended touch can still be found in the frame it ends; its number becomes free after that.
  EXPECT_EQ(state.findTouch(1)->phase, TouchPhase::Ended);

  frame({finger(SDL_FINGERDOWN, 55, 0.1f, 0.1f)});
  // Finger 77 sent nothing this frame, so its touch counts as stationary rather than moved.
  EXPECT_EQ(state.findTouch(0)->phase, TouchPhase::Stationary);
  ASSERT_TRUE(state.findTouch(1));  // the freed number is taken again
  EXPECT_EQ(state.findTouch(1)->phase, TouchPhase::Began);
}

TEST_F(SdlInput, AGamepadPluggedInPressesAndLetsGoWhenUnplugged) {
  const int device = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX,
                                               SDL_CONTROLLER_BUTTON_MAX, 0);
  if (device < 0) GTEST_SKIP() << "no virtual joystick: " << SDL_GetError();
  // Attaching queues a device event; the source opens the gamepad when a frame polls it.
  frame({});
  ASSERT_TRUE(state.gamepadConnected);
  EXPECT_EQ(source.connectedGamepads(), 1);

  SDL_Joystick* stick = SDL_JoystickOpen(device);
  ASSERT_TRUE(stick);
  SDL_JoystickSetVirtualButton(stick, SDL_CONTROLLER_BUTTON_A, 1);
  // SDL reports a stick pushed up as negative, so full deflection of -32767 must read as +1 in the
  // engine.
  SDL_JoystickSetVirtualAxis(stick, SDL_CONTROLLER_AXIS_LEFTY, -32767);
  // Virtual values turn into events only on an update, so this has to run before the frame polls.
  SDL_JoystickUpdate();
  frame({});
  EXPECT_TRUE(held("gamepad south"));
  EXPECT_FLOAT_EQ(state.gamepadAxis(GamepadAxis::LeftY), 1.0f);  // pushed up

  SDL_JoystickClose(stick);
  SDL_JoystickDetachVirtual(device);
  // Neither a button release nor a centred axis was set before detaching, so the source itself
  // must let go of the button and zero the axis.
  frame({});
  EXPECT_FALSE(state.gamepadConnected);
  EXPECT_FALSE(held("gamepad south"));
  EXPECT_EQ(state.gamepadAxis(GamepadAxis::LeftY), 0.0f);
}

SDL_Event mouseButton(Uint32 type, Uint8 button, int x = 0, int y = 0) {
  SDL_Event e{};
  e.type = type;
  e.button.button = button;
  e.button.x = x;
  e.button.y = y;
  return e;
}

// A press shorter than a frame: a quick tap of a key, a touchpad's click.
TEST(SdlQuickPresses, APressReleasedWithinOneFrameReadsDownThenUpInTheNext) {
  Input input;
  input.setSource(std::make_shared<SdlInputSource>());
  const Time time;
  auto frame = [&](std::initializer_list<SDL_Event> events) {
    for (SDL_Event e : events) ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError();
    input.sample(time);
  };
  // Press and release are both queued before one sample. If both were applied at once the key
  // would never read as down, so the release has to wait for the next frame.
  frame({key(SDL_KEYDOWN, SDL_SCANCODE_ESCAPE), key(SDL_KEYUP, SDL_SCANCODE_ESCAPE),
         mouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 30, 40), mouseButton(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 30, 40)});
  EXPECT_TRUE(input.getKeyDown(Key::Escape));
  EXPECT_TRUE(input.getKey(Key::Escape));
  EXPECT_FALSE(input.getKeyUp(Key::Escape));
  EXPECT_TRUE(input.getMouseButtonDown(0));
  EXPECT_FALSE(input.getMouseButtonUp(0));
  EXPECT_TRUE(input.anyKeyDown());
  EXPECT_EQ(input.mousePosition().x, 30.0f) << "a click reports where it happened";

  frame({});
  EXPECT_FALSE(input.getKey(Key::Escape));
  EXPECT_FALSE(input.getKeyDown(Key::Escape));
  EXPECT_TRUE(input.getKeyUp(Key::Escape));
  EXPECT_TRUE(input.getMouseButtonUp(0));

  // The late release is reported for one frame and must not repeat.
  frame({});
  EXPECT_FALSE(input.getKeyUp(Key::Escape));
  EXPECT_FALSE(input.getMouseButtonUp(0));

  // Held across frames, a key is no tap: it goes up in the frame it is let go.
  frame({key(SDL_KEYDOWN, SDL_SCANCODE_W)});
  frame({key(SDL_KEYUP, SDL_SCANCODE_W)});
  EXPECT_FALSE(input.getKey(Key::W));
  EXPECT_TRUE(input.getKeyUp(Key::W));
}

}  // namespace
}  // namespace ink::test
