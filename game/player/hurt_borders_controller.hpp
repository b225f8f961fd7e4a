#pragma once
// Damage, shown and counted: each hit shows one more border layer over the picture, shakes the camera and plays a
// hurt sound. Two seconds without a hit and the borders fade away and the count starts again. A hit while every
// border is up is fatal: the picture goes black, a death sound plays, and when it has ended OnMaxHit is raised (the
// hub then fades the sound out and reloads the chapter).
#include <vector>

#include "engine/audio/audio_clip.hpp"
#include "engine/core/object.hpp"
#include "engine/routine/routine.hpp"
#include "engine/ui/image.hpp"
#include "framework/core/qel_event.hpp"
#include "framework/ui/base_ui_controller.hpp"
#include "game/audio/audio_object_handle.hpp"

class HurtBordersController : public QEL::UI::BaseUIController {
 public:
  static constexpr const char* HURT_CLIPS = "Audio/SFX/Tobrel/Hurt/";
  static constexpr const char* DEATH_CLIPS = "Audio/SFX/Tobrel/Death/";
  static constexpr float PULSE_SCALE = 1.005f;
  static constexpr float PULSE_SECONDS = 0.25f;
  static constexpr float PULSE_STEP_SECONDS = 0.005f;
  static constexpr float FADE_SECONDS = 1.5f;
  static constexpr float BLACKOUT_SECONDS = 0.2f;

  QEL::Core::Event<HurtBordersController> OnMaxHit;

  int HitCount() const { return m_HitCount; }
  int HitMax() const { return m_HitMax; }
  bool IsHitMax() const { return m_IsHitMax; }

  void InitController(std::shared_ptr<QEL::Core::QELAbstractDisposable> data) override;
  // One hit; a silent one plays no hurt sound (the death sound always plays).
  void ShowBorder(bool isSilent);
  // Ends the series: the borders fade out.
  void HideBorder();
  // One clip of the list, flat, picked at random; none for an empty list.
  static AudioObjectHandle PlayAudio(const std::vector<ink::AssetPtr<ink::AudioClip>>& audioClips);

  void update() override;
  void OnDisposed() override;

  ink::Ref<ink::ui::Image> m_BlackImage;
  std::vector<ink::Ref<ink::ui::Image>> m_Borders;

  template <class F>
  static void reflect(F& f) {
    f.field("m_BlackImage", &HurtBordersController::m_BlackImage);
    f.field("m_Borders", &HurtBordersController::m_Borders);
    f.field("m_RelaxTime", &HurtBordersController::m_RelaxTime);
  }

 private:
  void Hurt(bool isSilent);
  void Die();
  void ShakeCamera();
  void PulseBorder(ink::ui::Image& border, int index);
  static void StopBorder(ink::ui::Image& border);
  void SendOnMaxHit();
  void HandleDeathAudioOnComplete(AudioObject& sender, const QEL::Core::EventArgs& args);
  ink::Routine SendOnMaxHitNextFrame();

  int m_HitCount = 0;
  int m_HitMax = 0;
  float m_Timer = 0.0f;
  float m_RelaxTime = 2.0f;
  bool m_IsHit = false;
  bool m_IsHitMax = false;
  std::vector<ink::AssetPtr<ink::AudioClip>> m_HurtClips;
  std::vector<ink::AssetPtr<ink::AudioClip>> m_DeathClips;
  AudioObjectHandle m_DeathAudio;
};
