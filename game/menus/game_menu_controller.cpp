/*
 * Fills the pause menu's controls from the player settings and the display, then sends each change
 * to PlayerOptions, which writes and applies it. InitController frees the pointer, fills the
 * controls and wires the resume button; the quit button and the plain options are wired in
 * PlayInComplete, so they do not react during the entrance. References left unset are skipped.
 * PlayOutComplete unpauses the game, and OnDisposed detaches the handlers, which hold a pointer to
 * this menu.
 */
#include "game/menus/game_menu_controller.hpp"

#include <stdexcept>

#include "engine/app/engine.hpp"
#include "engine/display/display.hpp"
#include "framework/controls/pointer.hpp"
#include "framework/ui/ui_constants.hpp"
#include "framework/ui/ui_manager.hpp"
#include "game/flow/game_manager.hpp"
#include "game/menus/player_options.hpp"
#include "game/menus/quit_prompt_controller.hpp"

using QEL::Data::PlayerSettings;

namespace {

ink::Display& display() { return ink::Engine::current().service<ink::Display>(); }

ink::ui::Dropdown* dropdownOf(QEL::UI::Controls::BaseUGUIDropdown* control) {
  return control ? control->Dropdown.get() : nullptr;
}

// The control's own caption text takes precedence over the dropdown's; with neither present the
// call does nothing.
void setCaption(QEL::UI::Controls::BaseUGUIDropdown& control, const std::string& text) {
  ink::ui::Text* caption = control.CaptionText.get();
  if (!caption && control.Dropdown) caption = control.Dropdown->captionText();
  if (caption) caption->setText(text);
}

}  // namespace

// Throws instead of returning null, so callers use the reference unchecked. Handlers call it again
// for each change and keep no reference of their own.
PlayerSettings& GameMenuController::Settings() const {
  PlayerSettings* settings = GameManager::Instance().PlayerSettings.get();
  if (!settings) throw std::logic_error("The pause menu needs the player settings, which the boot builds");
  return *settings;
}

void GameMenuController::InitController(std::shared_ptr<QEL::Core::QELAbstractDisposable> data) {
  AbstractGameMenuController::InitController(std::move(data));
  QEL::Controls::Pointer::ShowFree();
  ShowSettings();
  if (ResumeBtn) ResumeBtn->OnClick.Add(this, &GameMenuController::HandleResumeBtnOnClick);
}

// The plain controls are set before anything listens, so opening the menu changes nothing. The rendering toggles
// listen first: a template state that differs from the setting is applied as the menu opens.
void GameMenuController::ShowSettings() {
  PlayerSettings& settings = Settings();
  if (m_Sensitivity) m_Sensitivity->setValueWithoutNotify(settings.Sensitivity);
  if (m_Crosshair) m_Crosshair->setIsOnWithoutNotify(settings.Crosshair);
  if (m_MasterVolume) m_MasterVolume->setValueWithoutNotify(settings.Volume);
  if (m_Subtitles) m_Subtitles->setIsOnWithoutNotify(settings.Subtitles);
  FillQualityOptions();
  FillResolutionOptions();
  // Read from the display, not from the settings, so the box shows the mode the window is in now.
  if (m_Fullscreen) m_Fullscreen->setIsOnWithoutNotify(display().fullScreen());
  OfferToggle(m_HDR.get(), display().supportsHdrRenderTextures(), settings.HDR, &PlayerOptions::SetHDR);
  OfferToggle(m_DepthOfField.get(), settings.isPostProcessSupported, settings.DoF, &PlayerOptions::SetDepthOfField);
  OfferToggle(m_Bloom.get(), settings.isPostProcessSupported, settings.Bloom, &PlayerOptions::SetBloom);
  OfferToggle(m_SSAO.get(), settings.isSSAOSupported, settings.SSAO, &PlayerOptions::SetSSAO);
}

void GameMenuController::FillQualityOptions() {
  PlayerSettings& settings = Settings();
  // The display's level overwrites the stored tier, even when the menu has no quality dropdown to
  // fill.
  settings.currentQuality = display().qualityLevel();
  ink::ui::Dropdown* dropdown = dropdownOf(m_Quality.get());
  if (!dropdown) return;
  dropdown->options.clear();
  for (const auto& [index, name] : settings.Quality()) dropdown->options.push_back({name});
  dropdown->setValueWithoutNotify(settings.currentQuality);
  // The display may report a level that has no tier name; the check keeps at() from being asked
  // for a missing key.
  if (settings.Quality().contains(settings.currentQuality))
    setCaption(*m_Quality, settings.Quality().at(settings.currentQuality));
}

// The entry matching the window's size is the one shown chosen; the last match wins, none leaves the first.
void GameMenuController::FillResolutionOptions() {
  ink::ui::Dropdown* dropdown = dropdownOf(m_Resolution.get());
  if (!dropdown) return;
  const auto& resolutions = Settings().Resolutions();
  // Only the size is compared. With a 1920x1080 window and the list 1280x720, 1920x1080,
  // 1920x1080, chosen goes from 0 to 1 to 2, and entry 2 is shown.
  const ink::Resolution window{display().width(), display().height(), 0};
  int chosen = 0;
  dropdown->options.clear();
  for (size_t i = 0; i < resolutions.size(); ++i) {
    const std::string text = PlayerOptions::ResolutionText(resolutions[i]);
    dropdown->options.push_back({text});
    if (resolutions[i].sameSize(window)) {
      setCaption(*m_Resolution, text);
      chosen = static_cast<int>(i);
    }
  }
  dropdown->setValueWithoutNotify(chosen);
}

void GameMenuController::OfferToggle(ink::ui::Toggle* toggle, bool supported, bool& value,
                                     void (*apply)(PlayerSettings&, bool)) {
  if (!supported) {
    // The setting is cleared before the null check, so an unsupported effect is off even when the
    // menu has no toggle for it. No listener is connected on this path.
    value = false;
    if (!toggle) return;
    toggle->setIsOnWithoutNotify(false);
    toggle->setInteractable(false);
    return;
  }
  if (!toggle) return;
  // Connecting comes before setIsOn on purpose. If the template has the toggle on and the setting
  // is false, setIsOn(false) changes it and the listener runs apply with false; in the other order
  // that change would go unheard.
  listeners_.connect(toggle, toggle->onValueChanged, [this, apply](bool on) { apply(Settings(), on); });
  toggle->setIsOn(value);
}

void GameMenuController::PlayInComplete() { AttachOptionListeners(); }

// Runs after ShowSettings has set the values. The four rendering toggles are left out because
// OfferToggle has already connected them, and a second connection would apply each change twice.
void GameMenuController::AttachOptionListeners() {
  if (QuitBtn) QuitBtn->OnClick.Add(this, &GameMenuController::HandleQuitBtnOnClick);
  if (m_Sensitivity)
    listeners_.connect(m_Sensitivity.get(), m_Sensitivity->onValueChanged,
                       [this](float v) { PlayerOptions::SetSensitivity(Settings(), v); });
  if (m_Crosshair)
    listeners_.connect(m_Crosshair.get(), m_Crosshair->onValueChanged,
                       [this](bool on) { PlayerOptions::SetCrosshair(Settings(), on); });
  if (m_MasterVolume)
    listeners_.connect(m_MasterVolume.get(), m_MasterVolume->onValueChanged,
                       [this](float v) { PlayerOptions::SetVolume(Settings(), v); });
  if (m_Subtitles)
    listeners_.connect(m_Subtitles.get(), m_Subtitles->onValueChanged,
                       [this](bool on) { PlayerOptions::SetSubtitles(Settings(), on); });
  if (ink::ui::Dropdown* quality = dropdownOf(m_Quality.get()))
    listeners_.connect(quality, quality->onValueChanged, [this](int i) { HandleQualityChanged(i); });
  if (ink::ui::Dropdown* resolution = dropdownOf(m_Resolution.get()))
    listeners_.connect(resolution, resolution->onValueChanged, [this](int i) { HandleResolutionChanged(i); });
  if (m_Fullscreen)
    listeners_.connect(m_Fullscreen.get(), m_Fullscreen->onValueChanged,
                       [this](bool on) { PlayerOptions::SetFullscreen(Settings(), on); });
}

void GameMenuController::HandleQualityChanged(int index) {
  // A refused index returns here, before the at() lookup below. The dropdown needs no null check
  // because this handler is connected only to an existing one.
  if (!PlayerOptions::SetQuality(Settings(), index)) return;
  dropdownOf(m_Quality.get())->setValueWithoutNotify(index);
  setCaption(*m_Quality, Settings().Quality().at(index));
}

void GameMenuController::HandleResolutionChanged(int index) {
  if (!PlayerOptions::ChooseResolution(Settings(), index)) return;
  // Set without notifying, because a notification would lead back into this handler.
  dropdownOf(m_Resolution.get())->setValueWithoutNotify(index);
  setCaption(*m_Resolution, PlayerOptions::ResolutionText(Settings().Resolutions()[static_cast<size_t>(index)]));
}

// The menu is not closed here: the prompt opens on the prompt layer, and declining it leaves the
// menu in place.
void GameMenuController::HandleQuitBtnOnClick(BaseUIButton&, const QEL::Core::EventArgs&) {
  QEL::UI::UIManager* ui = GameManager::Instance().UIManager.get();
  if (!ui) return;
  ui->Show<QuitPromptController>("UI/Prompts/QuitPromptController", QEL::Constants::UIConstants::UI_LAYER_PROMPT,
                                 nullptr);
}

void GameMenuController::HandleResumeBtnOnClick(BaseUIButton&, const QEL::Core::EventArgs&) { CloseMenu(); }

// A menu already on its way out keeps going: a second request (the pause input during the exit) changes nothing.
void GameMenuController::PlayOut() {
  if (leaving_) return;
  // Nothing sets this back to false, so one menu object starts its exit at most once.
  leaving_ = true;
  AbstractGameMenuController::PlayOut();
}

void GameMenuController::PlayOutComplete() {
  GameManager::Instance().Unpause();
  QEL::Controls::Pointer::HideLocked();
  AbstractGameMenuController::PlayOutComplete();
}

void GameMenuController::OnDisposed() {
  listeners_.disconnectAll();
  // The menu can be disposed before PlayInComplete has added the quit handler, so Remove has to
  // accept a handler that was never added.
  if (QuitBtn) QuitBtn->OnClick.Remove(this, &GameMenuController::HandleQuitBtnOnClick);
  if (ResumeBtn) ResumeBtn->OnClick.Remove(this, &GameMenuController::HandleResumeBtnOnClick);
  AbstractGameMenuController::OnDisposed();
}
