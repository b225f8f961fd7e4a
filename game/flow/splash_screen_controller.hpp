#pragma once
// The first screen of a cold start: two logos rise out of the dark together, then the warning text, each with the
// splash sound; after 15 s the splash hands over to the title screen.
#include "engine/audio/audio_source.hpp"
#include "engine/tween/tween.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "framework/ui/base_ui_controller.hpp"

class SplashScreenController : public QEL::UI::BaseUIController {
 public:
  static constexpr const char* ASSET_KEY = "UI/Views/SplashScreen";
  static constexpr const char* LAYER = "VIEW";

  ink::Ref<ink::ui::Image> Logo;
  ink::Ref<ink::ui::Image> Logo2;
  ink::Ref<ink::ui::Text> WarningLbl;

  void InitController(std::shared_ptr<QEL::Core::QELAbstractDisposable> data) override;
  void PlayOutComplete() override;
  void OnDisposed() override;

  template <class F>
  static void reflect(F& f) {
    f.field("Logo", &SplashScreenController::Logo);
    f.field("Logo2", &SplashScreenController::Logo2);
    f.field("WarningLbl", &SplashScreenController::WarningLbl);
  }

 private:
  ink::Sequence LogoSequence(ink::ui::Image* logo, bool withSound);
  void StartWarningSequence();
  void PlaySplashSound();

  ink::Ref<ink::AudioSource> m_AudioSource;
};
