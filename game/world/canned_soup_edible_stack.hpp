#pragma once
// A can with another can resting on it: it cannot be taken until the one on top has been eaten.
#include "engine/core/object.hpp"
#include "game/world/canned_soup_edible.hpp"

class CannedSoupEdibleStack : public CannedSoupEdible {
 public:
  void Init() override;
  void OnDisposed() override;

  template <class F>
  static void reflect(F& f) {
    CannedSoupEdible::reflect(f);
    f.field("m_StackedCan", &CannedSoupEdibleStack::m_StackedCan);
  }

 private:
  void HandleStackedCanOnInteracted(Interactable& sender, const QEL::Core::EventArgs& args);

  ink::Ref<CannedSoupEdible> m_StackedCan;
};
