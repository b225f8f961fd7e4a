#pragma once
// A general-purpose trigger volume: when the player walks in, switches one list of scene objects on and another
// off, once or on every entry.
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/object.hpp"
#include "engine/physics/contact_listeners.hpp"

namespace ink {
class GameObject;
}

class TriggerGestorObjetos : public ink::Behaviour, public ink::TriggerListener {
 public:
  static constexpr const char* kPlayerTag = "Player";

  std::vector<ink::Ref<ink::GameObject>> objetosAActivar;
  std::vector<ink::Ref<ink::GameObject>> objetosADesactivar;
  bool soloUnaVez = true;
  bool yaSeActivo = false;

  void onTriggerEnter(ink::Collider& other) override;

  template <class F>
  static void reflect(F& f) {
    f.field("objetosAActivar", &TriggerGestorObjetos::objetosAActivar);
    f.field("objetosADesactivar", &TriggerGestorObjetos::objetosADesactivar);
    f.field("soloUnaVez", &TriggerGestorObjetos::soloUnaVez);
    f.field("yaSeActivo", &TriggerGestorObjetos::yaSeActivo);
  }
};
