/*
 * Keeps the touch slots packed at the front of a fixed array and resets whatever belongs to a
 * single frame.
 */
#include "engine/input/device_state.hpp"

namespace ink {

Touch* DeviceState::findTouch(int id) {
  for (int i = 0; i < touchCount; ++i)
    if (touches[i].id == id) return &touches[i];
  return nullptr;
}

bool DeviceState::addTouch(int id, glm::vec2 position) {
  // An ended touch keeps its id and slot until the next beginFrame, so the same id is refused
  // until then.
  if (findTouch(id) || touchCount == kMaxTouches) return false;
  touches[touchCount++] = Touch{id, position, glm::vec2(0.0f), TouchPhase::Began};
  return true;
}

void DeviceState::beginFrame() {
  taps.reset();
  pressed_.reset();
  mouseDelta = glm::vec2(0.0f);
  scrollDelta = glm::vec2(0.0f);
  axes.clear();
  int kept = 0;
  for (int i = 0; i < touchCount; ++i) {
    Touch t = touches[i];
    if (t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled) continue;
    t.phase = TouchPhase::Stationary;
    t.delta = glm::vec2(0.0f);
    // Compacts in place: kept never passes i, so no unread slot is overwritten.
    touches[kept++] = t;
  }
  touchCount = kept;
}

}  // namespace ink
