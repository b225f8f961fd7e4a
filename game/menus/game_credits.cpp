/*
 * Plays a fixed ending on one tween sequence: the logo, the music, the end title, the money label
 * and the rolling names, then a hand-over to SecretEnding if one is set. awake checks the parts,
 * hides what fades in later and starts the sequence. GameFinale works outside that sequence,
 * showing the finale and starting a timed restart. The player's key press and that timer both end
 * in Restart, which acts only once.
 */
#include "game/menus/game_credits.hpp"

#include <initializer_list>

#include "engine/app/engine.hpp"
#include "engine/core/game_object.hpp"
#include "engine/log/log.hpp"
#include "engine/scene/scene_manager.hpp"
#include "engine/tween/tweens.hpp"
#include "engine/ui/tweens/layout_tweens.hpp"
#include "framework/controls/player_input.hpp"
#include "game/audio/audio_fade.hpp"
#include "game/flow/game_complete.hpp"
#include "game/flow/game_manager.hpp"
#include "game/flow/ui_fade.hpp"
#include "game/menus/screen_units.hpp"

namespace {
ink::Tween Linear(ink::Tween tween) { return tween.setEase(ink::Ease::Linear); }
}  // namespace

bool GameCredits::HasParts() const {
  // AudioListener and SecretEnding are not required here, since each use tests them first.
  return Visuals && Credits && Background && BackgroundBlurred && Logo && LogoBlurred && Blocker && Finale &&
         Character && EndChapterLbl && MoneyLbl;
}

void GameCredits::awake() {
  if (!HasParts()) {
    ink::log::error("GameCredits on '" + gameObject().name() + "' is missing one of its pictures or labels; it does not run");
    setEnabled(false);
    return;
  }
  // Created only after the check has passed, so a null source later tells GameFinale that this
  // object never started.
  m_AudioSource = ink::Ref<ink::AudioSource>(&gameObject().addComponent<ink::AudioSource>());
  Prepare();
  Start();
}

void GameCredits::Prepare() {
  for (ink::ui::Graphic* g : std::initializer_list<ink::ui::Graphic*>{Background.get(), Logo.get(), EndChapterLbl.get(),
                                                                      MoneyLbl.get()})
    UIFade::SetAlpha(*g, 0.0f);
  // The blurred pictures stay disabled until the callback at second 0 enables them, just as their
  // fades begin.
  BackgroundBlurred->setEnabled(false);
  LogoBlurred->setEnabled(false);
}

void GameCredits::Start() {
  m_Sequence = ink::tween::sequence();
  // The logo is fully visible from 0.25 to 2.25 and gone at 5.25, when the music starts. The end
  // title is up from 6.75 to 10.25 and the money label from 12.25 to 19.75, while the blocker
  // darkens slowly from 7.25 to 52.25.
  m_Sequence
      .insertCallback(0.0f,
                      [this] {
                        for (const auto& clip : StartClips)
                          if (clip) m_AudioSource->playOneShot(clip);
                        BackgroundBlurred->setEnabled(true);
                        LogoBlurred->setEnabled(true);
                      })
      .insert(0.0f, Linear(UIFade::To(*Background, 1.0f, 0.25f)))
      .insert(0.0f, Linear(UIFade::To(*Logo, 1.0f, 0.25f)))
      .insert(0.0f, Linear(UIFade::To(*BackgroundBlurred, 0.0f, 0.25f)))
      .insert(0.0f, Linear(UIFade::To(*LogoBlurred, 0.0f, 0.25f)))
      .insert(2.25f, Linear(UIFade::To(*Logo, 0.0f, 3.0f)))
      .insertCallback(5.25f,
                      [this] {
                        m_AudioSource->setClip(Music);
                        m_AudioSource->play();
                      })
      .insert(6.25f, Linear(UIFade::To(*EndChapterLbl, 1.0f, 0.5f)))
      .insert(10.25f, Linear(UIFade::To(*EndChapterLbl, 0.0f, 0.5f)))
      .insert(7.25f, Linear(UIFade::To(*Blocker, 1.0f, 45.0f)))
      .insert(11.75f, Linear(UIFade::To(*MoneyLbl, 1.0f, 0.5f)))
      .insert(19.75f, Linear(UIFade::To(*MoneyLbl, 0.0f, 0.5f)));
  RollCredits(m_Sequence);
  m_Sequence.insertCallback(SEQUENCE_SECONDS, [this] { End(); }).setTarget(*this);
}

void GameCredits::RollCredits(ink::Sequence& sequence) {
  // The names and the character move together from 21.25 to 51.25, then the character and the
  // music fade until 58.75. With an end position of 4000 and a screen height of 1080 the block
  // stops at 5080, one full screen further up.
  sequence.insert(21.25f, Linear(ink::tween::anchorPosY(*Credits, m_EndAnchorPosition + ScreenHeight(), 30.0f)))
      .insert(21.25f, Linear(ink::tween::anchorPosY(Character->rectTransform(), 0.0f, 30.0f)))
      .insertCallback(QUIT_FROM, [this] { canQuit = true; })
      .insert(51.25f, Linear(UIFade::To(*Character, 0.0f, 7.5f)))
      .insert(51.25f, Linear(AudioFade::To(*m_AudioSource, 0.0f, 7.5f)));
}

// The screen's height in the credits' canvas units: the block rolls until its end has passed the top.
float GameCredits::ScreenHeight() const { return ScreenInCanvasUnits(*Credits).y; }

void GameCredits::End() {
  Visuals->gameObject().setActive(false);
  if (AudioListener) AudioListener->setEnabled(false);
  // From here the keys no longer restart the game, so a press meant for the secret ending does not
  // cut it off.
  canQuit = false;
  if (SecretEnding) SecretEnding->ShowSecretEnding();
}

void GameCredits::update() {
  if (canQuit && (QEL::Controls::PlayerInput::Pause() || QEL::Controls::PlayerInput::Attack())) Restart();
}

void GameCredits::GameFinale() {
  // GameFinale can still be called on an object that awake disabled, and it then does nothing.
  if (!m_AudioSource) return;
  if (SecretEnding) SecretEnding->DisableSecretEnding();
  if (AudioListener) AudioListener->setEnabled(true);
  Finale->gameObject().setActive(true);
  // A repeated call starts the wait afresh instead of leaving two timers running.
  m_FinaleWait.kill();
  m_FinaleWait = ink::tween::delayedCall(FINALE_RESTART_SECONDS, [this] { Restart(); }).setTarget(*this);
}

void GameCredits::Restart() {
  // A key press and the finale's timer can both arrive here; the flag is never cleared, so the
  // chapter is reset and the scene requested once.
  if (m_IsRestarting) return;
  m_IsRestarting = true;
  canQuit = false;
  if (const auto& chapter = GameManager::Instance().ChapterOne) chapter->Reset();
  ink::Engine::current().scenes().loadScene(RESET_SCENE);
}

// Both the main sequence and the finale's wait have this object as their target, so one call ends
// them before their callbacks could use a destroyed object.
void GameCredits::onDestroy() { ink::tween::killTarget(*this); }
