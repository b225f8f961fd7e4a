#pragma once
// Small helpers the entrance/exit controllers share.
#include <stdexcept>
#include <string>

#include "engine/core/component.hpp"
#include "engine/ui/rect_transform.hpp"
#include "game/menus/visuals_motion.hpp"

// The configured visuals; a controller without them is a broken template.
inline ink::ui::RectTransform& requireVisuals(const ink::Component& owner,
                                              const ink::Ref<ink::ui::RectTransform>& visuals) {
  if (!visuals) throw std::logic_error("The UI controller on '" + owner.name() + "' has no visuals to move");
  return *visuals;
}

// Every controller's PlayInType lists SCALE 0, TOP_BOTTOM 1, BOTTOM_TOP 2, then optionally FADE 3 and NONE 4.
template <class E>
VisualsEntry entryOf(E type) {
  switch (static_cast<int>(type)) {
    case 0: return VisualsEntry::Scale;
    case 1: return VisualsEntry::FromAbove;
    case 2: return VisualsEntry::FromBelow;
    case 3: return VisualsEntry::Fade;
    default: return VisualsEntry::None;
  }
}
