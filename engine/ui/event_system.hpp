#pragma once
// Owns the selected object and runs the input module each frame. The most recently enabled event system is current.
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"
#include "engine/ui/raycast.hpp"

namespace ink::ui {

class EventSystem : public Behaviour {
 public:
  static EventSystem* current();

  GameObject* selectedGameObject() const { return selected_.get(); }
  // Sends deselect to the old selection and select to the new one (nothing when unchanged).
  void setSelectedGameObject(GameObject* object);
  GameObject* firstSelected() const { return firstSelected_.get(); }
  void setFirstSelected(GameObject* object) { firstSelected_ = object; }
  // Whether navigation events are sent at all.
  bool sendNavigationEvents = true;
  float dragThreshold = 10.0f;  // pixels

  void raycastAll(glm::vec2 screen, std::vector<RaycastHit>& hits);

  void onEnable() override;
  void onDisable() override;
  void update() override;

  template <class F>
  static void reflect(F& f) {
    f.field("m_FirstSelected", &EventSystem::firstSelected_);
    f.field("m_sendNavigationEvents", &EventSystem::sendNavigationEvents);
    f.field("m_DragThreshold", &EventSystem::dragThreshold);
  }

 private:
  Ref<GameObject> selected_;
  Ref<GameObject> firstSelected_;
  bool selecting_ = false;
};

}  // namespace ink::ui
