#pragma once
// The audio-log panel of layer "MODAL": the speaker's name and the transcript of the tape that plays. It fades out
// while the player is farther than MAX_DISTANCE from the tape recorder and back in on return, and stays until the
// chapter script plays it out at the tape's end.
#include <memory>

#include "engine/core/object.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/text.hpp"
#include "framework/ui/base_ui_controller.hpp"
#include "game/world/audio_log_data_vo.hpp"

class AudioLogModalController : public QEL::UI::BaseUIController {
 public:
  static constexpr const char* ASSET_KEY = "UI/Modals/AudioLogModalController";
  static constexpr float MAX_DISTANCE = 15.0f;
  static constexpr float FADE_SECONDS = 0.5f;

  // `data` must be an AudioLogDataVO.
  void InitController(std::shared_ptr<QEL::Core::QELAbstractDisposable> data) override;
  // Fades in and stays: there is no PlayInComplete.
  void PlayIn() override;
  void PlayOut() override;
  void Hide();
  void Show();
  bool IsInRange() const { return m_IsInRange; }
  const std::shared_ptr<AudioLogDataVO>& Data() const { return m_DataVO; }

  void update() override;
  void OnDisposed() override;

  template <class F>
  static void reflect(F& f) {
    f.field("m_CanvasGroup", &AudioLogModalController::m_CanvasGroup);
    f.field("m_NameLbl", &AudioLogModalController::m_NameLbl);
    f.field("m_LogLbl", &AudioLogModalController::m_LogLbl);
  }

 private:
  void FadeTo(float alpha);

  ink::Ref<ink::ui::CanvasGroup> m_CanvasGroup;
  ink::Ref<ink::ui::Text> m_NameLbl;
  ink::Ref<ink::ui::Text> m_LogLbl;
  std::shared_ptr<AudioLogDataVO> m_DataVO;
  bool m_IsInRange = true;
  bool m_IsLeaving = false;
  bool m_WarnedNoPlayer = false;
};
