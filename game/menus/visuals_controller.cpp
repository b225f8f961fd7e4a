/*
 * Translates a controller's numeric entrance type and hands it, with the visuals and a travel
 * height, to the motion, which records the resting state and applies the start state.
 */
#include "game/menus/visuals_controller.hpp"

#include <stdexcept>
#include <string>

namespace {
VisualsEntry entryOf(int playInType) {
  switch (playInType) {
    case 0: return VisualsEntry::Scale;
    case 1: return VisualsEntry::FromAbove;
    case 2: return VisualsEntry::FromBelow;
    case 3: return VisualsEntry::Fade;
    default: return VisualsEntry::None;
  }
}
}  // namespace

void VisualsController::Capture(int playInType, AnchorSizeType sizedBy) {
  // A controller without its visuals is a broken template.
  if (!m_Visuals) throw std::logic_error("The UI controller on '" + name() + "' has no visuals to move");
  ink::ui::RectTransform& visuals = *m_Visuals;
  // Only the height comes from the chosen rectangle; what moves is the visuals in either case.
  const ink::ui::RectTransform& sized = sizedBy == AnchorSizeType::CONTENT ? rectTransform() : visuals;
  motion_.capture(visuals, entryOf(playInType), sized.sizeDelta().y);
}
