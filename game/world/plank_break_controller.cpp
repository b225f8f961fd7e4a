/*
 * Subscribes one handler to the break triggers that are set and finds the plank again from the
 * trigger that fired. The handler then plays the crack and destroys the breakable. Disposal drops
 * whatever subscriptions are left.
 */
#include "game/world/plank_break_controller.hpp"

#include <algorithm>

#include "engine/core/game_object.hpp"
#include "game/world/world_audio.hpp"

void PlankBreakController::Init() {
  QELBehaviour::Init();
  m_PlankCount = static_cast<int>(m_Planks.size());
  for (const Plank& plank : m_Planks)
    if (EventTrigger* trigger = plank.BreakTrigger.get())
      trigger->OnEnter.Add(this, &PlankBreakController::HandlePlankTriggerOnEnter);
}

void PlankBreakController::HandlePlankTriggerOnEnter(EventTrigger& sender, const QEL::Core::EventArgs&) {
  auto plank = std::find_if(m_Planks.begin(), m_Planks.end(),
                            [&sender](const Plank& p) { return p.BreakTrigger.get() == &sender; });
  if (plank == m_Planks.end()) return;
  // Unsubscribing first means a second entry into the same trigger cannot break or count the plank
  // again.
  sender.OnEnter.Remove(this, &PlankBreakController::HandlePlankTriggerOnEnter);
  if (ink::Transform* at = plank->AudioPosition.get()) WorldAudio::PlayAt(CRACK_CLIP, at->position());
  if (Breakable* breakable = plank->BreakablePlank.get()) {
    ink::Transform* from = plank->BreakPosition.get();
    // Without a break position the breakable's own position serves as the origin.
    breakable->Destroy(from ? from->position() : breakable->node().position());
  }
  // Counts the trigger even when its plank has no Breakable set.
  ++m_BrokenPlankCount;
}

void PlankBreakController::OnDisposed() {
  for (const Plank& plank : m_Planks)
    if (EventTrigger* trigger = plank.BreakTrigger.get())
      trigger->OnEnter.Remove(this, &PlankBreakController::HandlePlankTriggerOnEnter);
  QELBehaviour::OnDisposed();
}
