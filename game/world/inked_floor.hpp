#pragma once
// A floor that floods with ink on cue: the ink layer stays hidden until ShowInk.
#include "engine/core/object.hpp"
#include "framework/core/qel_behaviour.hpp"

namespace ink {
class GameObject;
}

class InkedFloor : public QEL::Core::QELBehaviour {
 public:
  void ShowInk();

  void Init() override;

  template <class F>
  static void reflect(F& f) {
    f.field("m_InkFloor", &InkedFloor::m_InkFloor);
  }

 private:
  ink::Ref<ink::GameObject> m_InkFloor;
};
