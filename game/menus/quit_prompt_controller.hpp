#pragma once
// Asks whether to leave the chapter for the main menu. "Yes" fades sound and picture to black and loads "Reset";
// "No" dismisses the prompt and leaves the pause menu behind it as it was.
#include "engine/ui/image.hpp"
#include "framework/ui/base_ui_button.hpp"
#include "game/menus/abstract_prompt_controller.hpp"

class QuitPromptController : public AbstractPromptController {
 public:
  using BaseUIButton = QEL::UI::Controls::BaseUIButton;
  static constexpr float kVolumeFade = 0.4f;
  static constexpr float kBlackoutFade = 0.5f;

  // Full-screen black image for the final fade.
  ink::Ref<ink::ui::Image> m_FullBlocker;
  // The backdrop that catches the pointer behind the prompt.
  ink::Ref<ink::ui::Image> m_Blocker;
  ink::Ref<BaseUIButton> YesBtn;
  ink::Ref<BaseUIButton> NoBtn;

  void InitController(std::shared_ptr<QEL::Core::QELAbstractDisposable> data) override;
  // Yes and No answer only once the prompt has arrived.
  void PlayInComplete() override;
  void PlayOutComplete() override;
  // The pause input answers "No" once the prompt waits for an answer; before that, and after one, it does nothing.
  void OnPauseInput() override;
  void OnDisposed() override;

  bool isQuitting() const { return m_IsQuitting; }

  template <class F>
  static void reflect(F& f) {
    AbstractPromptController::reflect(f);
    f.field("m_FullBlocker", &QuitPromptController::m_FullBlocker);
    f.field("m_Blocker", &QuitPromptController::m_Blocker);
    f.field("YesBtn", &QuitPromptController::YesBtn);
    f.field("NoBtn", &QuitPromptController::NoBtn);
  }

 private:
  void HandleYesBtnOnClick(BaseUIButton& sender, const QEL::Core::EventArgs& args);
  void HandleNoBtnOnClick(BaseUIButton& sender, const QEL::Core::EventArgs& args);
  void DetachAnswers();
  void Decline();
  void FadeOutAndReset();

  bool m_IsQuitting = false;
  bool m_IsWaiting = false;  // Yes and No are attached
};
