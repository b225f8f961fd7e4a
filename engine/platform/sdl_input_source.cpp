/*
 * Translates SDL events into the engine's DeviceState. Each poll first measures the window, then
 * drains the event queue through handle, which updates keys, mouse, gamepads and touches using
 * those measurements. Positions come out in drawable pixels with the origin at the bottom left.
 * Impl keeps what must outlast a poll: the open pads, the fingers on the screen and the close
 * request. All pads feed one shared set of buttons and axes.
 */
#include "engine/platform/sdl_input_source.hpp"

#include <algorithm>
#include <vector>

#include <SDL.h>

#include "engine/log/log.hpp"
#include "engine/platform/sdl_key_map.hpp"
#include "engine/platform/sdl_window_impl.hpp"

namespace ink {

namespace {
constexpr Uint32 kSubsystems = SDL_INIT_EVENTS | SDL_INIT_GAMECONTROLLER;

// The instance id is kept because SDL's removal event names a pad by it.
struct Pad {
  SDL_JoystickID id;
  SDL_GameController* controller;
};

// Pairs SDL's arbitrary finger id with the small number its touch carries in DeviceState.
struct Finger {
  SDL_FingerID sdl;
  int id;
};

float axisValue(GamepadAxis axis, Sint16 raw) {
  // The raw range is lopsided: -32768 / 32767 is just past -1, hence the clamp. A raw 16384 gives
  // about 0.5.
  const float v = std::clamp(raw / 32767.0f, -1.0f, 1.0f);
  const bool trigger = axis == GamepadAxis::LeftTrigger || axis == GamepadAxis::RightTrigger;
  const bool vertical = axis == GamepadAxis::LeftY || axis == GamepadAxis::RightY;
  return trigger ? std::max(v, 0.0f) : vertical ? -v : v;  // SDL's sticks point y down
}
}  // namespace

struct SdlInputSource::Impl {
  std::shared_ptr<SdlWindow> window;
  bool subsystems = false;
  // Once set it stays set; nothing here clears it.
  bool closeRequested = false;
  std::vector<Pad> pads;
  std::vector<Finger> fingers;
  // SDL reports the mouse in window points, which on a high-density screen cover more than one
  // pixel each.
  glm::vec2 pixelsPerPoint{1.0f};
  float height = 0;  // drawable height, to put the origin at the bottom

  SDL_Window* sdlWindow() const { return window ? window->impl().window : nullptr; }
  void measure(DeviceState& state);
  void handle(const SDL_Event& e, DeviceState& state);
  void addPad(int deviceIndex);
  void removePad(SDL_JoystickID id, DeviceState& state);
  void finger(const SDL_TouchFingerEvent& e, DeviceState& state);
  // With 2 pixels per point and a drawable height of 1200, point (100, 50) becomes (200, 1100).
  glm::vec2 pointToPixels(int x, int y) const { return {x * pixelsPerPoint.x, height - y * pixelsPerPoint.y}; }
};

void SdlInputSource::Impl::measure(DeviceState& state) {
  SDL_Window* w = sdlWindow();
  if (!w) {
    // With no window the caller's screen size is kept and used for the height.
    height = state.screenSize.y;
    return;
  }
  const glm::ivec2 points = window->size();
  const glm::ivec2 pixels = window->drawableSize();
  // A window with no size would mean dividing by zero, so the last ratio stays.
  if (points.x > 0 && points.y > 0) pixelsPerPoint = glm::vec2(pixels) / glm::vec2(points);
  state.screenSize = glm::vec2(pixels);
  height = static_cast<float>(pixels.y);
}

void SdlInputSource::Impl::addPad(int deviceIndex) {
  SDL_GameController* c = SDL_GameControllerOpen(deviceIndex);
  if (!c) {
    log::warning(std::string("Input: cannot open gamepad: ") + SDL_GetError());
    return;
  }
  const SDL_JoystickID id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(c));
  // SDL counts opens of the same controller, so a pad already listed has its extra open closed and
  // remains usable.
  if (std::any_of(pads.begin(), pads.end(), [id](const Pad& p) { return p.id == id; })) {
    SDL_GameControllerClose(c);
    return;
  }
  pads.push_back({id, c});
  const char* name = SDL_GameControllerName(c);
  log::info(std::string("Input: gamepad connected: ") + (name ? name : "unnamed"));
}

void SdlInputSource::Impl::removePad(SDL_JoystickID id, DeviceState& state) {
  auto it = std::find_if(pads.begin(), pads.end(), [id](const Pad& p) { return p.id == id; });
  if (it == pads.end()) return;
  SDL_GameControllerClose(it->controller);
  pads.erase(it);
  log::info("Input: gamepad disconnected");
  // Buttons and axes are shared, so they are reset only when the last pad leaves; otherwise a held
  // button could stay down with no pad to release it.
  if (!pads.empty()) return;
  for (int b = 0; b < kGamepadButtonCount; ++b) state.setKey(gamepadButtonKey(static_cast<GamepadButton>(b)), false);
  state.gamepadAxes.fill(0.0f);
}

void SdlInputSource::Impl::finger(const SDL_TouchFingerEvent& e, DeviceState& state) {
  const glm::vec2 size = state.screenSize;
  // SDL gives touches as fractions from the top left: (0.25, 0.25) on a 1920 by 1080 screen
  // becomes (480, 810).
  const glm::vec2 position{e.x * size.x, (1.0f - e.y) * size.y};
  auto known = std::find_if(fingers.begin(), fingers.end(), [&](const Finger& f) { return f.sdl == e.fingerId; });
  if (e.type == SDL_FINGERDOWN) {
    if (known != fingers.end()) return;
    int id = 0;  // the lowest number no finger on the screen holds
    while (std::any_of(fingers.begin(), fingers.end(), [id](const Finger& f) { return f.id == id; })) ++id;
    // If the state refuses the touch, the finger is not recorded, and its later moves and lift are
    // ignored.
    if (state.addTouch(id, position)) fingers.push_back({e.fingerId, id});
    return;
  }
  if (known == fingers.end()) return;
  Touch* t = state.findTouch(known->id);
  // Erased only after its id has been used, and even when the state no longer has the touch, so
  // the number becomes free again.
  if (e.type == SDL_FINGERUP) fingers.erase(known);
  if (!t) return;
  // Added up, because several moves of one finger can arrive in a single poll.
  t->delta += position - t->position;
  t->position = position;
  // A move leaves Began in place so the start is not lost, while a lift replaces any phase.
  if (e.type == SDL_FINGERUP)
    t->phase = TouchPhase::Ended;
  else if (t->phase != TouchPhase::Began)
    t->phase = TouchPhase::Moved;
}

void SdlInputSource::Impl::handle(const SDL_Event& e, DeviceState& state) {
  GamepadButton button;
  GamepadAxis axis;
  switch (e.type) {
    case SDL_QUIT: closeRequested = true; break;
    case SDL_WINDOWEVENT:
      if (e.window.event == SDL_WINDOWEVENT_CLOSE) closeRequested = true;
      if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) state.keys.reset();  // no key stays stuck down
      break;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      // Auto-repeat is skipped: the key is already down.
      if (!e.key.repeat) state.setKey(keyFromSdlScancode(e.key.keysym.scancode), e.type == SDL_KEYDOWN);
      break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      // SDL also makes mouse events out of touches; those fingers arrive through the touch events.
      if (e.button.which == SDL_TOUCH_MOUSEID) break;
      state.mousePosition = pointToPixels(e.button.x, e.button.y);
      state.setKey(keyFromSdlMouseButton(e.button.button), e.type == SDL_MOUSEBUTTONDOWN);
      break;
    case SDL_MOUSEMOTION:
      if (e.motion.which == SDL_TOUCH_MOUSEID) break;
      // SDL counts y downwards, so the vertical motion is negated to match the bottom origin.
      state.mouseDelta += glm::vec2(e.motion.xrel * pixelsPerPoint.x, -e.motion.yrel * pixelsPerPoint.y);
      state.mousePosition = pointToPixels(e.motion.x, e.motion.y);
      break;
    case SDL_MOUSEWHEEL: {
      // A flipped wheel reports opposite signs, which the factor turns back.
      const float flip = e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
      state.scrollDelta += glm::vec2(e.wheel.preciseX, e.wheel.preciseY) * flip;
      break;
    }
    // The added event carries a device index, the removed event below an instance id; the two are
    // not interchangeable.
    case SDL_CONTROLLERDEVICEADDED: addPad(e.cdevice.which); break;
    case SDL_CONTROLLERDEVICEREMOVED: removePad(e.cdevice.which, state); break;
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP:
      // Buttons without a mapping are ignored.
      if (gamepadButtonFromSdl(e.cbutton.button, button))
        state.setKey(gamepadButtonKey(button), e.type == SDL_CONTROLLERBUTTONDOWN);
      break;
    case SDL_CONTROLLERAXISMOTION:
      if (gamepadAxisFromSdl(e.caxis.axis, axis))
        state.gamepadAxes[static_cast<int>(axis)] = axisValue(axis, e.caxis.value);
      break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: finger(e.tfinger, state); break;
    default: break;
  }
}

SdlInputSource::SdlInputSource(std::shared_ptr<SdlWindow> window) : impl_(std::make_unique<Impl>()) {
  impl_->window = std::move(window);
  // The result is kept so that poll stays idle after a failure and the destructor only quits what
  // was started.
  impl_->subsystems = SDL_InitSubSystem(kSubsystems) == 0;
  if (!impl_->subsystems) log::warning(std::string("Input: no events from SDL: ") + SDL_GetError());
}

SdlInputSource::~SdlInputSource() {
  // Pads are closed before their subsystem shuts down.
  for (const Pad& p : impl_->pads) SDL_GameControllerClose(p.controller);
  if (impl_->subsystems) SDL_QuitSubSystem(kSubsystems);
}

void SdlInputSource::poll(DeviceState& state, const InputClock&) {
  if (!impl_->subsystems) return;
  // Must come before the events, whose positions are converted with the height and ratio set here.
  impl_->measure(state);
  SDL_Event e;
  while (SDL_PollEvent(&e)) impl_->handle(e, state);
  state.gamepadConnected = !impl_->pads.empty();
}

void SdlInputSource::applyCursor(CursorLockMode lock, bool visible) {
  SDL_Window* w = impl_->sdlWindow();
  if (!w) return;
  // Relative mode hides the cursor and reports motion past the screen's edges, as a mouse-look wants.
  if (SDL_SetRelativeMouseMode(lock == CursorLockMode::Locked ? SDL_TRUE : SDL_FALSE) != 0 &&
      lock == CursorLockMode::Locked)
    log::warning(std::string("Input: cannot lock the cursor: ") + SDL_GetError());
  SDL_SetWindowGrab(w, lock == CursorLockMode::Confined ? SDL_TRUE : SDL_FALSE);
  // A locked cursor stays hidden even when `visible` is true.
  SDL_ShowCursor(visible && lock != CursorLockMode::Locked ? SDL_ENABLE : SDL_DISABLE);
}

bool SdlInputSource::closeRequested() const { return impl_->closeRequested; }
int SdlInputSource::connectedGamepads() const { return static_cast<int>(impl_->pads.size()); }

}  // namespace ink
