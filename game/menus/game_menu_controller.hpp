#pragma once
// The pause menu, which is also the options screen: it shows the current settings and applies every change at
// once. Closing it resumes the game; its quit button asks whether to leave for the main menu.
#include "engine/ui/slider.hpp"
#include "engine/ui/toggle.hpp"
#include "framework/ui/base_ugui_dropdown.hpp"
#include "framework/ui/base_ui_button.hpp"
#include "game/menus/abstract_game_menu_controller.hpp"
#include "game/menus/control_listeners.hpp"

namespace QEL::Data {
class PlayerSettings;
}

class GameMenuController : public AbstractGameMenuController {
 public:
  using BaseUIButton = QEL::UI::Controls::BaseUIButton;
  using BaseUGUIDropdown = QEL::UI::Controls::BaseUGUIDropdown;

  ink::Ref<ink::ui::Slider> m_Sensitivity;
  ink::Ref<ink::ui::Toggle> m_Crosshair;
  ink::Ref<ink::ui::Slider> m_MasterVolume;
  ink::Ref<ink::ui::Toggle> m_Subtitles;
  ink::Ref<BaseUGUIDropdown> m_Quality;
  ink::Ref<BaseUGUIDropdown> m_Resolution;
  ink::Ref<ink::ui::Toggle> m_Fullscreen;
  ink::Ref<ink::ui::Toggle> m_HDR;
  ink::Ref<ink::ui::Toggle> m_DepthOfField;
  ink::Ref<ink::ui::Toggle> m_Bloom;
  ink::Ref<ink::ui::Toggle> m_SSAO;
  ink::Ref<BaseUIButton> QuitBtn;
  // The control that closes the menu and resumes play.
  ink::Ref<BaseUIButton> ResumeBtn;

  void InitController(std::shared_ptr<QEL::Core::QELAbstractDisposable> data) override;
  // The option controls start listening only once the menu has arrived.
  void PlayInComplete() override;
  void PlayOut() override;
  void PlayOutComplete() override;
  void CloseMenu() { Kill(); }
  void OnDisposed() override;

  template <class F>
  static void reflect(F& f) {
    AbstractGameMenuController::reflect(f);
    f.field("m_Sensitivity", &GameMenuController::m_Sensitivity);
    f.field("m_Crosshair", &GameMenuController::m_Crosshair);
    f.field("m_MasterVolume", &GameMenuController::m_MasterVolume);
    f.field("m_Subtitles", &GameMenuController::m_Subtitles);
    f.field("m_Quality", &GameMenuController::m_Quality);
    f.field("m_Resolution", &GameMenuController::m_Resolution);
    f.field("m_Fullscreen", &GameMenuController::m_Fullscreen);
    f.field("m_HDR", &GameMenuController::m_HDR);
    f.field("m_DepthOfField", &GameMenuController::m_DepthOfField);
    f.field("m_Bloom", &GameMenuController::m_Bloom);
    f.field("m_SSAO", &GameMenuController::m_SSAO);
    f.field("QuitBtn", &GameMenuController::QuitBtn);
    f.field("ResumeBtn", &GameMenuController::ResumeBtn);
  }

 private:
  QEL::Data::PlayerSettings& Settings() const;
  void ShowSettings();
  void FillQualityOptions();
  void FillResolutionOptions();
  // Attaches `handler` and sets the toggle to `value`, or, when the effect is unavailable, greys the toggle out
  // and turns it and the setting off.
  void OfferToggle(ink::ui::Toggle* toggle, bool supported, bool& value,
                   void (*apply)(QEL::Data::PlayerSettings&, bool));
  void AttachOptionListeners();

  void HandleQualityChanged(int index);
  void HandleResolutionChanged(int index);
  void HandleQuitBtnOnClick(BaseUIButton& sender, const QEL::Core::EventArgs& args);
  void HandleResumeBtnOnClick(BaseUIButton& sender, const QEL::Core::EventArgs& args);

  ControlListeners listeners_;
  bool leaving_ = false;
};
