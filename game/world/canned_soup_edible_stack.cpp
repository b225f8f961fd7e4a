/*
 * Keeps the lower can inactive until the upper one reports its use, then wakes it and forgets the
 * upper one.
 */
#include "game/world/canned_soup_edible_stack.hpp"

void CannedSoupEdibleStack::Init() {
  CannedSoupEdible::Init();
  // With no upper can set, this one stays active and works like a single can.
  if (!m_StackedCan) return;
  SetActive(false);
  m_StackedCan->OnInteracted.Add(this, &CannedSoupEdibleStack::HandleStackedCanOnInteracted);
}

void CannedSoupEdibleStack::HandleStackedCanOnInteracted(Interactable& sender, const QEL::Core::EventArgs&) {
  sender.OnInteracted.Remove(this, &CannedSoupEdibleStack::HandleStackedCanOnInteracted);
  m_StackedCan = nullptr;
  SetActive(true);
}

void CannedSoupEdibleStack::OnDisposed() {
  if (CannedSoupEdible* top = m_StackedCan.get())
    top->OnInteracted.Remove(this, &CannedSoupEdibleStack::HandleStackedCanOnInteracted);
  m_StackedCan = nullptr;
  CannedSoupEdible::OnDisposed();
}
