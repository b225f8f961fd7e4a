#pragma once
// Wading through flooded floors: while the player is inside any of the ink-water volumes it walks slowly and cannot
// jump. Leaving a volume gives both back, even when another volume still holds the player.
#include <vector>

#include "engine/core/object.hpp"
#include "framework/core/qel_behaviour.hpp"
#include "game/world/event_trigger.hpp"

class PlayerController;

class InkWaterVolumes : public QEL::Core::QELBehaviour {
 public:
  // Nothing while the scene has no player.
  virtual void Enter(EventTrigger& trigger);
  virtual void Exit(EventTrigger& trigger);
  void RemoveListeners();

  void OnDisposed() override;

  template <class F>
  static void reflect(F& f) {
    f.field("m_EventTriggers", &InkWaterVolumes::m_EventTriggers);
  }

 protected:
  void AddListeners();
  static PlayerController* Player();

 private:
  void HandleEventTriggerOnEnter(EventTrigger& sender, const QEL::Core::EventArgs& args);
  void HandleEventTriggerOnExit(EventTrigger& sender, const QEL::Core::EventArgs& args);

  std::vector<ink::Ref<EventTrigger>> m_EventTriggers;
};

// Chapter One's puddles: the slowing alone, silent.
class InkWaterChapterOneController : public InkWaterVolumes {
 public:
  void InitOnComplete() override;

  template <class F>
  static void reflect(F& f) {
    InkWaterVolumes::reflect(f);
  }
};
