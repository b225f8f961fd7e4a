/*
 * Finds its label in awake and copies in start, doing nothing if either text is missing or both
 * are the same.
 */
#include "framework/ui/copy_ugui_text.hpp"

#include "engine/core/game_object.hpp"

namespace QEL::UI::Controls {

void CopyUGUIText::awake() { label_ = ink::Ref<ink::ui::Text>(getComponent<ink::ui::Text>()); }

void CopyUGUIText::start() {
  if (label_ && m_Text && label_.get() != m_Text.get()) label_->setText(m_Text->text());
}

}  // namespace QEL::UI::Controls
