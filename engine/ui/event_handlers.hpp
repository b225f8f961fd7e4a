#pragma once
// Event data and the handler interfaces any behaviour may implement; events reach every enabled component of the
// target object that implements the handler (found by dynamic_cast).
#include <glm/vec2.hpp>

#include "engine/core/game_object.hpp"

namespace ink::ui {

enum class MoveDirection { None, Left, Up, Right, Down };

// Pointer ids of the mouse buttons; touches use 0 and up.
inline constexpr int kLeftButton = -1;
inline constexpr int kRightButton = -2;
inline constexpr int kMiddleButton = -3;

struct PointerEventData {
  int pointerId = kLeftButton;
  glm::vec2 position{0.0f}, delta{0.0f}, pressPosition{0.0f}, scrollDelta{0.0f};
  Ref<GameObject> pointerEnter;    // topmost object under the pointer
  Ref<GameObject> pointerPress;    // what received the press
  Ref<GameObject> pointerDrag;     // what receives drags
  Ref<GameObject> rawPointerPress;
  bool eligibleForClick = false;
  bool dragging = false;
  int clickCount = 0;
  float clickTime = -1.0f;
  bool used = false;
};

struct AxisEventData {
  MoveDirection moveDir = MoveDirection::None;
  glm::vec2 moveVector{0.0f};
};

class IPointerEnterHandler { public: virtual ~IPointerEnterHandler() = default; virtual void onPointerEnter(PointerEventData&) = 0; };
class IPointerExitHandler { public: virtual ~IPointerExitHandler() = default; virtual void onPointerExit(PointerEventData&) = 0; };
class IPointerDownHandler { public: virtual ~IPointerDownHandler() = default; virtual void onPointerDown(PointerEventData&) = 0; };
class IPointerUpHandler { public: virtual ~IPointerUpHandler() = default; virtual void onPointerUp(PointerEventData&) = 0; };
class IPointerClickHandler { public: virtual ~IPointerClickHandler() = default; virtual void onPointerClick(PointerEventData&) = 0; };
class IBeginDragHandler { public: virtual ~IBeginDragHandler() = default; virtual void onBeginDrag(PointerEventData&) = 0; };
class IDragHandler { public: virtual ~IDragHandler() = default; virtual void onDrag(PointerEventData&) = 0; };
class IEndDragHandler { public: virtual ~IEndDragHandler() = default; virtual void onEndDrag(PointerEventData&) = 0; };
class IDropHandler { public: virtual ~IDropHandler() = default; virtual void onDrop(PointerEventData&) = 0; };
class IScrollHandler { public: virtual ~IScrollHandler() = default; virtual void onScroll(PointerEventData&) = 0; };
class ISelectHandler { public: virtual ~ISelectHandler() = default; virtual void onSelect() = 0; };
class IDeselectHandler { public: virtual ~IDeselectHandler() = default; virtual void onDeselect() = 0; };
class IMoveHandler { public: virtual ~IMoveHandler() = default; virtual void onMove(AxisEventData&) = 0; };
class ISubmitHandler { public: virtual ~ISubmitHandler() = default; virtual void onSubmit() = 0; };
class ICancelHandler { public: virtual ~ICancelHandler() = default; virtual void onCancel() = 0; };

// Whether `object` has an enabled component implementing H.
template <class H>
bool canHandle(const GameObject& object) {
  if (!object.activeInHierarchy()) return false;
  for (const auto& c : object.components()) {
    if (!dynamic_cast<H*>(c.get()) || c->isDestroyRequested()) continue;
    auto* b = dynamic_cast<Behaviour*>(c.get());
    if (!b || b->isActiveAndEnabled()) return true;
  }
  return false;
}

// Calls `fn(handler)` on each enabled H of `object`; true when there was one. Handlers may destroy or deactivate
// objects while running, so the list is re-checked as it goes.
template <class H, class F>
bool execute(GameObject* object, F&& fn) {
  if (!object || !object->activeInHierarchy()) return false;
  bool handled = false;
  Ref<GameObject> alive(object);
  for (size_t i = 0; alive && i < object->components().size(); ++i) {
    Component* c = object->components()[i].get();
    H* h = dynamic_cast<H*>(c);
    if (!h || c->isDestroyRequested()) continue;
    if (auto* b = dynamic_cast<Behaviour*>(c); b && !b->isActiveAndEnabled()) continue;
    fn(*h);
    handled = true;
  }
  return handled;
}

// The nearest object from `object` up through its parents that handles H.
template <class H>
GameObject* findHandler(GameObject* object) {
  for (Transform* t = object ? &object->transform() : nullptr; t; t = t->parent())
    if (canHandle<H>(t->gameObject())) return &t->gameObject();
  return nullptr;
}

// Sends to the nearest handler up the hierarchy; returns it (or null).
template <class H, class F>
GameObject* executeHierarchy(GameObject* object, F&& fn) {
  GameObject* target = findHandler<H>(object);
  if (target) execute<H>(target, fn);
  return target;
}

}  // namespace ink::ui
