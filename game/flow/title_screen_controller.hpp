#pragma once
// The title screen: the title music over two slowly breathing backgrounds under a flickering light, the version,
// and a menu of the two chapters and Quit. Hovering a chapter cross-fades to its background.
#include <string>
#include <vector>

#include "engine/audio/audio_clip.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/text.hpp"
#include "framework/ui/base_ui_button.hpp"
#include "framework/ui/base_ui_controller.hpp"
#include "game/audio/audio_object_handle.hpp"
#include "game/menus/menu_item_button.hpp"

class TitleScreenController : public QEL::UI::BaseUIController {
 public:
  static constexpr const char* ASSET_KEY = "UI/Views/TitleScreen";
  static constexpr const char* LAYER = "VIEW";
  static constexpr const char* WHOOSH_CLIP = "Audio/Sounds/Credits/Whoosh";
  static constexpr const char* MUSIC_CLIP = "Audio/MUS/MUS_Title_Music_Sketches";

  ink::Ref<ink::ui::RectTransform> m_BackgroundContainer;
  ink::Ref<ink::ui::RectTransform> m_MenuItemContainer;
  ink::Ref<ink::ui::Text> m_VersionLabel;
  ink::Ref<ink::ui::Image> m_BlackOutImage;
  ink::Ref<ink::ui::Image> m_LightFlickerImage;
  ink::Ref<ink::ui::Image> m_Background_01;
  ink::Ref<ink::ui::Image> m_Background_02;
  ink::Ref<MenuItemButton> m_MenuItemButton;

  // The music voice while the title holds it.
  const AudioObjectHandle& TitleMusicAudioObject() const { return m_TitleMusicAudioObject; }
  const std::vector<ink::Ref<MenuItemButton>>& MenuItems() const { return m_MenuItems; }

  void InitController(std::shared_ptr<QEL::Core::QELAbstractDisposable> data) override;
  void PlayIn() override;
  void OnDisposed() override;

  void HandleMenuItemOnSelected(MenuItemButton& sender, const QEL::Core::EventArgs&);
  void HandleChapterOneButtonOnEnter(QEL::UI::Controls::BaseUIButton&, const QEL::Core::EventArgs&);
  void HandleChapterTwoButtonOnEnter(QEL::UI::Controls::BaseUIButton&, const QEL::Core::EventArgs&);

  template <class F>
  static void reflect(F& f) {
    f.field("m_BackgroundContainer", &TitleScreenController::m_BackgroundContainer);
    f.field("m_MenuItemContainer", &TitleScreenController::m_MenuItemContainer);
    f.field("m_VersionLabel", &TitleScreenController::m_VersionLabel);
    f.field("m_BlackOutImage", &TitleScreenController::m_BlackOutImage);
    f.field("m_LightFlickerImage", &TitleScreenController::m_LightFlickerImage);
    f.field("m_Background_01", &TitleScreenController::m_Background_01);
    f.field("m_Background_02", &TitleScreenController::m_Background_02);
    f.field("m_MenuItemButton", &TitleScreenController::m_MenuItemButton);
  }

 private:
  void BuildMenu();
  MenuItemButton* AddMenuItem(const std::string& label, std::function<void()> callback);
  void ShowBackground(int number);
  void StartChapterOne();
  void StartChapterTwo();
  // Hands over to the loader: the title's sound ends, the chapter loads with the controls picture, the title goes.
  void LeaveForChapter(const std::string& sceneName);
  void StopMusic();
  void StopLightFlicker();

  AudioObjectHandle m_TitleMusicAudioObject;
  std::vector<ink::Ref<MenuItemButton>> m_MenuItems;
  std::vector<ink::Ref<ink::ui::Image>> m_Backgrounds;
  ink::AssetPtr<ink::AudioClip> m_WhooshClip;
  ink::AssetPtr<ink::AudioClip> m_MusicClip;
  bool m_IsLeaving = false;
};
