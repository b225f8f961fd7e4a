#pragma once
// The end-of-game credits of layer "VIEW": the chapter's end title out of the dark, the names scrolling for 110 s over
// the credits music to the studio's drawn face, then a short surprise and the way back to the main menu through the
// "Reset" scene. The pause input is locked and the crosshair gone for as long as the screen is up.
#include <memory>
#include <vector>

#include "engine/core/object.hpp"
#include "engine/render/particle_system.hpp"
#include "engine/tween/tween.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/scroll_rect.hpp"
#include "engine/ui/text.hpp"
#include "framework/ui/base_ui_controller.hpp"
#include "game/audio/audio_object_handle.hpp"
#include "game/menus/credits_data_vo.hpp"

class CreditsScreenController : public QEL::UI::BaseUIController {
 public:
  static constexpr const char* ASSET_KEY = "UI/Views/CreditsScreen";
  static constexpr const char* MUSIC_CLIP = "Audio/MUS/MUS_DrawnToDarkness";
  static constexpr const char* HORROR_CUE_CLIP = "Audio/MUS/MUS_Horror_Cue_02";
  static constexpr const char* WHOOSH_CLIP = "Audio/SFX/SFX_HUD_whoosh_01";
  static constexpr const char* RESET_SCENE = "Reset";
  static constexpr float SCROLL_AT = 7.0f;
  static constexpr float SCROLL_SECONDS = 110.0f;
  static constexpr float SEQUENCE_SECONDS = 125.0f;

  const AudioObjectHandle& CreditsMusic() const { return m_CreditsMusic; }
  const std::shared_ptr<CreditsDataVO>& Data() const { return m_DataVO; }

  // `data` must be a CreditsDataVO.
  void InitController(std::shared_ptr<QEL::Core::QELAbstractDisposable> data) override;
  void Initialize();
  ink::Sequence DOCredits();
  void SurpriseEnding();
  void OnDisposed() override;

  template <class F>
  static void reflect(F& f) {
    f.field("m_ChapterTwoItems", &CreditsScreenController::m_ChapterTwoItems);
    f.field("m_Visuals", &CreditsScreenController::m_Visuals);
    f.field("m_Content", &CreditsScreenController::m_Content);
    f.field("m_DapploFace", &CreditsScreenController::m_DapploFace);
    f.field("m_ScrollView", &CreditsScreenController::m_ScrollView);
    f.field("m_CreditsCanvasGroup", &CreditsScreenController::m_CreditsCanvasGroup);
    f.field("m_BlackOutImage", &CreditsScreenController::m_BlackOutImage);
    f.field("m_LightFlickerImage", &CreditsScreenController::m_LightFlickerImage);
    f.field("m_Background_01", &CreditsScreenController::m_Background_01);
    f.field("m_Background_Special", &CreditsScreenController::m_Background_Special);
    f.field("m_EndChapterLbl", &CreditsScreenController::m_EndChapterLbl);
    f.field("m_Particles", &CreditsScreenController::m_Particles);
  }

 private:
  void RequireParts() const;
  void SizeFace();
  void StartFlicker();
  void FadeOutMusic();
  void HandleHorrorCueOnComplete(AudioObject& sender, const QEL::Core::EventArgs& args);
  void HandleWhooshOnComplete(AudioObject& sender, const QEL::Core::EventArgs& args);

  std::vector<ink::Ref<ink::GameObject>> m_ChapterTwoItems;
  ink::Ref<ink::ui::RectTransform> m_Visuals;
  ink::Ref<ink::ui::RectTransform> m_Content;
  ink::Ref<ink::ui::Image> m_DapploFace;
  ink::Ref<ink::ui::ScrollRect> m_ScrollView;
  ink::Ref<ink::ui::CanvasGroup> m_CreditsCanvasGroup;
  ink::Ref<ink::ui::Image> m_BlackOutImage;
  ink::Ref<ink::ui::Image> m_LightFlickerImage;
  ink::Ref<ink::ui::Image> m_Background_01;
  ink::Ref<ink::GameObject> m_Background_Special;
  ink::Ref<ink::ui::Text> m_EndChapterLbl;
  ink::Ref<ink::ParticleSystem> m_Particles;
  std::shared_ptr<CreditsDataVO> m_DataVO;
  AudioObjectHandle m_CreditsMusic;
  ink::Sequence m_Sequence;
};
