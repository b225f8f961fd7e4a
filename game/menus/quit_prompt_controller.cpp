/*
 * Asks a yes or no question and acts on the answer once the prompt has played out. Either answer
 * detaches the buttons, records itself in m_IsQuitting and calls Kill; PlayOutComplete then reads
 * the flag. A no finishes the ordinary exit, while a yes fades to the "Reset" scene. m_IsWaiting
 * lets the pause input decline only between the end of the entrance and the first answer.
 */
#include "game/menus/quit_prompt_controller.hpp"

#include "engine/app/engine.hpp"
#include "engine/audio/audio_listener.hpp"
#include "engine/scene/scene_manager.hpp"
#include "engine/tween/tweens.hpp"
#include "game/flow/game_manager.hpp"
#include "game/flow/ui_fade.hpp"

void QuitPromptController::InitController(std::shared_ptr<QEL::Core::QELAbstractDisposable> data) {
  AbstractPromptController::InitController(std::move(data));
  if (m_FullBlocker) {
    m_FullBlocker->setEnabled(false);
    UIFade::SetAlpha(*m_FullBlocker, 0.0f);
  }
}

void QuitPromptController::PlayInComplete() {
  m_IsWaiting = true;
  if (YesBtn) YesBtn->OnClick.Add(this, &QuitPromptController::HandleYesBtnOnClick);
  if (NoBtn) NoBtn->OnClick.Add(this, &QuitPromptController::HandleNoBtnOnClick);
}

void QuitPromptController::DetachAnswers() {
  m_IsWaiting = false;
  if (YesBtn) YesBtn->OnClick.Remove(this, &QuitPromptController::HandleYesBtnOnClick);
  if (NoBtn) NoBtn->OnClick.Remove(this, &QuitPromptController::HandleNoBtnOnClick);
}

void QuitPromptController::HandleYesBtnOnClick(BaseUIButton&, const QEL::Core::EventArgs&) {
  // Detached at once, so a second click or the pause input cannot change the answer during the
  // exit.
  DetachAnswers();
  m_IsQuitting = true;
  Kill();
}

void QuitPromptController::HandleNoBtnOnClick(BaseUIButton&, const QEL::Core::EventArgs&) { Decline(); }

void QuitPromptController::OnPauseInput() {
  if (m_IsWaiting) Decline();
}

void QuitPromptController::Decline() {
  DetachAnswers();
  m_IsQuitting = false;
  if (m_Blocker) m_Blocker->setEnabled(false);
  if (m_FullBlocker) {
    m_FullBlocker->setEnabled(false);
    UIFade::SetAlpha(*m_FullBlocker, 0.0f);
  }
  Kill();
}

void QuitPromptController::PlayOutComplete() {
  // Only a no runs the base class's completion; after a yes the prompt's full blocker is still
  // needed for the blackout.
  if (!m_IsQuitting) {
    AbstractPromptController::PlayOutComplete();
    return;
  }
  FadeOutAndReset();
}

// Sound and picture go together; the picture's fade is the longer, and the scene change waits for it. "Reset"
// removes every screen, this prompt included.
void QuitPromptController::FadeOutAndReset() {
  const auto& settings = GameManager::Instance().PlayerSettings;
  // Captured once as the start of the fade. Only the listener moves: a setting of 0.8 stays 0.8
  // while the heard volume falls to 0.
  const float volume = settings ? settings->Volume : ink::AudioListener::volume();
  ink::tween::to<float>(
      *this, [volume] { return volume; }, [](float v) { ink::AudioListener::setVolume(v); }, 0.0f, kVolumeFade)
      .setEase(ink::Ease::Linear);
  auto reset = [] { ink::Engine::current().scenes().loadScene("Reset"); };
  if (!m_FullBlocker) {
    // With no image to fade, the scene change still waits as long, so the sound can finish fading.
    ink::tween::delayedCall(kBlackoutFade, reset);
    return;
  }
  m_FullBlocker->setEnabled(true);
  UIFade::To(*m_FullBlocker, 1.0f, kBlackoutFade).setEase(ink::Ease::Linear).onComplete(reset);
}

void QuitPromptController::OnDisposed() {
  DetachAnswers();
  if (m_FullBlocker) ink::tween::killTarget(*m_FullBlocker);
  AbstractPromptController::OnDisposed();
}
