/*
 * Runs the splash as two timed stages, one after the other. InitController hides the pictures and
 * starts the logo sequences; the first one's completion calls StartWarningSequence, whose
 * completion calls PlayOut, and PlayOutComplete asks for the title screen. Every sequence has this
 * controller as its target, so OnDisposed can stop them all with one call.
 */
#include "game/flow/splash_screen_controller.hpp"

#include <initializer_list>

#include "engine/tween/transform_tweens.hpp"
#include "engine/tween/tweens.hpp"
#include "framework/controls/pointer.hpp"
#include "framework/ui/ui_manager.hpp"
#include "game/flow/game_manager.hpp"
#include "game/flow/ui_fade.hpp"
#include "game/flow/title_screen_controller.hpp"

namespace {
// Times ending in _AT count from the start of their own sequence. The logos appear over 1 to 2 s,
// fade over 4 to 5 s and go on scaling unseen until 1 + 5 = 6 s; the warning then appears over 7
// to 8 s, fades over 13 to 14 s and finishes scaling at 6 + 1 + 8 = 15 s.
constexpr float ENTRANCE_AT = 1.0f;
constexpr float LOGO_SCALE = 0.4f;
constexpr float LOGO_SCALE_SECONDS = 5.0f;
constexpr float LOGO_FADE_OUT_AT = 4.0f;
constexpr float WARNING_SCALE = 1.05f;
constexpr float WARNING_SCALE_SECONDS = 8.0f;
constexpr float WARNING_FADE_OUT_AT = 7.0f;
constexpr float FADE_SECONDS = 1.0f;
}  // namespace

void SplashScreenController::InitController(std::shared_ptr<QEL::Core::QELAbstractDisposable> data) {
  BaseUIController::InitController(std::move(data));
  // A first start opens full screen: the pointer shows, so the way out (the window's own controls) is never hidden.
  QEL::Controls::Pointer::ShowFree();
  m_AudioSource = ink::Ref<ink::AudioSource>(getComponent<ink::AudioSource>());
  for (ink::ui::Graphic* graphic : std::initializer_list<ink::ui::Graphic*>{Logo.get(), Logo2.get(), WarningLbl.get()})
    if (graphic) UIFade::SetAlpha(*graphic, 0.0f);
  // Both logos move as one; the first one's sequence carries the sound and leads on to the warning.
  LogoSequence(Logo.get(), true).onComplete([this] { StartWarningSequence(); });
  LogoSequence(Logo2.get(), false);
}

ink::Sequence SplashScreenController::LogoSequence(ink::ui::Image* logo, bool withSound) {
  ink::Sequence sequence = ink::tween::sequence();
  sequence.setTarget(*this);
  if (withSound) sequence.insertCallback(ENTRANCE_AT, [this] { PlaySplashSound(); });
  if (logo) {
    sequence.insert(ENTRANCE_AT, ink::tween::scale(logo->rectTransform(), LOGO_SCALE, LOGO_SCALE_SECONDS)
                                     .setEase(ink::Ease::Linear));
    sequence.insert(ENTRANCE_AT, UIFade::To(*logo, 1.0f, FADE_SECONDS));
    sequence.insert(LOGO_FADE_OUT_AT, UIFade::To(*logo, 0.0f, FADE_SECONDS));
  } else {
    // With no logo there are no tweens to fill the sequence, so an interval holds back its
    // completion and with it the warning.
    sequence.appendInterval(ENTRANCE_AT + LOGO_SCALE_SECONDS);
  }
  return sequence;
}

void SplashScreenController::StartWarningSequence() {
  ink::Sequence sequence = ink::tween::sequence();
  sequence.setTarget(*this);
  sequence.insertCallback(ENTRANCE_AT, [this] { PlaySplashSound(); });
  if (ink::ui::Text* label = WarningLbl.get()) {
    sequence.insert(ENTRANCE_AT, ink::tween::scale(label->rectTransform(), WARNING_SCALE, WARNING_SCALE_SECONDS)
                                     .setEase(ink::Ease::Linear));
    sequence.insert(ENTRANCE_AT, UIFade::To(*label, 1.0f, FADE_SECONDS));
    sequence.insert(WARNING_FADE_OUT_AT, UIFade::To(*label, 0.0f, FADE_SECONDS));
  } else {
    sequence.appendInterval(ENTRANCE_AT + WARNING_SCALE_SECONDS);
  }
  sequence.onComplete([this] { PlayOut(); });
}

// From the start each time: the warning's sting must not overlap the logos' tail.
void SplashScreenController::PlaySplashSound() {
  if (!m_AudioSource) return;
  m_AudioSource->stop();
  m_AudioSource->play();
}

void SplashScreenController::PlayOutComplete() {
  // With no UI manager the title is skipped, but the base completion below still runs.
  if (auto* manager = GameManager::Instance().UIManager.get())
    manager->Show<TitleScreenController>(TitleScreenController::ASSET_KEY, TitleScreenController::LAYER, nullptr);
  BaseUIController::PlayOutComplete();
}

void SplashScreenController::OnDisposed() {
  // The callbacks capture this controller; none may run after disposal.
  ink::tween::killTarget(*this);
  if (m_AudioSource) m_AudioSource->stop();
  m_AudioSource = nullptr;
  BaseUIController::OnDisposed();
}
