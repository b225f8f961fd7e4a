/*
 * Picks a song and an achievement by chapter in Init, then loads the clip and starts listening to
 * the radio in InitOnComplete. The first interaction unsubscribes itself, plays the song at the
 * radio, starts the endless pulse and sets the achievement. The song's completion ends the pulse,
 * and disposal detaches both handlers.
 */
#include "game/world/radio_easter_egg_controller.hpp"

#include "engine/core/transform.hpp"
#include "engine/log/log.hpp"
#include "engine/tween/transform_tweens.hpp"
#include "engine/tween/tweens.hpp"
#include "game/achievements/achievement_manager.hpp"
#include "game/audio/audio_manager.hpp"
#include "game/flow/game_manager.hpp"
#include "game/world/prop_motion.hpp"

void RadioEasterEggController::Init() {
  QELBehaviour::Init();
  switch (m_Chapter) {
    case Chapters::ONE: m_SongKey = CHAPTER_ONE_SONG; m_Achievement = AchievementName::CROONER_TUNER; break;
    case Chapters::TWO: m_SongKey = CHAPTER_TWO_SONG; m_Achievement = AchievementName::COAST_TO_COAST; break;
    // The key stays empty here, and InitOnComplete takes that as the sign not to subscribe.
    default:
      ink::log::warning("RadioEasterEggController on '" + gameObject().name() +
                        "' has no song for its chapter; the radio stays silent");
  }
}

void RadioEasterEggController::InitOnComplete() {
  QELBehaviour::InitOnComplete();
  if (m_SongKey.empty() || !PropMotion::Require(m_Radio, *this, "m_Radio")) return;
  m_Song = GameManager::Instance().GetAudioClip(m_SongKey);
  m_Radio->OnInteracted.Add(this, &RadioEasterEggController::HandleRadioOnInteracted);
}

void RadioEasterEggController::HandleRadioOnInteracted(Interactable& sender, const QEL::Core::EventArgs&) {
  sender.OnInteracted.Remove(this, &RadioEasterEggController::HandleRadioOnInteracted);
  GameManager& hub = GameManager::Instance();
  if (AudioManager* audio = hub.AudioManager.get()) {
    m_AudioObject = audio->PlayAtPosition(m_Song, sender.node().position(), AudioObjectType::SOUND_EFFECT, 0, false);
    m_AudioObject.AddOnComplete(this, &RadioEasterEggController::HandleSongOnComplete);
  }
  ink::Transform& radio = sender.node();
  ink::tween::killTarget(radio);
  // Reaches PULSE_SCALE in a quarter second and takes another quarter to return, so one beat lasts
  // half a second.
  PropMotion::Pulse(ink::tween::scaleY(radio, PULSE_SCALE, PULSE_SECONDS));
  if (hub.AchievementManager) hub.AchievementManager->SetAchievement(m_Achievement);
}

void RadioEasterEggController::HandleSongOnComplete(AudioObject& sender, const QEL::Core::EventArgs&) {
  sender.OnComplete.Remove(this, &RadioEasterEggController::HandleSongOnComplete);
  StopPulse();
  // The pulse can be stopped in mid-beat, so the scale is set outright, to 1 on every axis
  // whatever it was before.
  if (m_Radio) m_Radio->node().setLocalScale(glm::vec3(1.0f));
  m_AudioObject = {};
  m_Song = nullptr;
}

void RadioEasterEggController::StopPulse() {
  if (m_Radio) ink::tween::killTarget(m_Radio->node());
}

// The song plays on to its end.
void RadioEasterEggController::OnDisposed() {
  StopPulse();
  if (m_Radio) m_Radio->OnInteracted.Remove(this, &RadioEasterEggController::HandleRadioOnInteracted);
  // The song may outlive this component, so its completion must not call back into it. The removal
  // goes through the handle and therefore precedes emptying it.
  m_AudioObject.RemoveOnComplete(this, &RadioEasterEggController::HandleSongOnComplete);
  m_AudioObject = {};
  m_Song = nullptr;
  QELBehaviour::OnDisposed();
}
