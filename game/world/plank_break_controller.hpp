#pragma once
// Planks that break as the player walks into them (no weapon needed): each plank's trigger, once entered, cracks
// it from its break position; every plank breaks once.
#include <vector>

#include "engine/core/object.hpp"
#include "engine/scene/fields.hpp"
#include "framework/core/qel_behaviour.hpp"
#include "game/world/breakable.hpp"
#include "game/world/event_trigger.hpp"

class PlankBreakController : public QEL::Core::QELBehaviour {
 public:
  static constexpr const char* CRACK_CLIP = "Audio/SFX/Axe/SFX_Axe_Wood_Hit_Crack_09";

  struct Plank {
    ink::Ref<EventTrigger> BreakTrigger;
    ink::Ref<ink::Transform> AudioPosition;
    ink::Ref<ink::Transform> BreakPosition;
    ink::Ref<Breakable> BreakablePlank;

    template <class F>
    static void reflect(F& f) {
      f.field("BreakTrigger", &Plank::BreakTrigger);
      f.field("AudioPosition", &Plank::AudioPosition);
      f.field("BreakPosition", &Plank::BreakPosition);
      f.field("BreakablePlank", &Plank::BreakablePlank);
    }
  };

  int BrokenPlankCount() const { return m_BrokenPlankCount; }

  void Init() override;
  void OnDisposed() override;

  template <class F>
  static void reflect(F& f) {
    f.field("m_Planks", &PlankBreakController::m_Planks);
  }

 private:
  void HandlePlankTriggerOnEnter(EventTrigger& sender, const QEL::Core::EventArgs& args);

  std::vector<Plank> m_Planks;
  int m_PlankCount = 0;
  int m_BrokenPlankCount = 0;
};
