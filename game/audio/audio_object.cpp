/*
 * Carries one voice through its lending: Lend ties it to the manager, Play starts the source, and
 * update watches for the source falling silent, then either replays the clip or calls Stop. Stop
 * tells the manager first and the listeners second, while Clear, ResetForPool and OnDisposed end
 * things without raising OnComplete. Raising the generation is what turns outstanding handles
 * dead. A new voice comes from the template asset or, failing that, is assembled by code, and it
 * is kept across scene loads.
 */
#include "game/audio/audio_object.hpp"

#include "engine/app/engine.hpp"
#include "engine/core/game_object.hpp"
#include "engine/log/log.hpp"
#include "framework/core/qel_extensions.hpp"
#include "game/audio/audio_fade.hpp"
#include "game/audio/audio_manager.hpp"
#include "game/flow/game_manager.hpp"

namespace {

AudioObject* createFromTemplate() {
  auto& assets = GameManager::Instance().AssetManager;
  if (!assets) return nullptr;
  return assets->CreateAsset<AudioObject>(AudioObject::TEMPLATE_PATH);
}

// Without the template the game still needs voices, or every completion chain would stall.
AudioObject& createByCode() {
  static bool warned = false;
  if (!warned)
    ink::log::warning("No voice template at " + std::string(AudioObject::TEMPLATE_PATH) + "; building voices by code");
  warned = true;
  ink::GameObject& go = ink::GameObject::create(std::string(AudioObject::DEFAULT_NAME));
  go.addComponent<ink::AudioSource>().setPlayOnAwake(false);
  return go.addComponent<AudioObject>();
}

}  // namespace

AudioObject* AudioObject::Create() {
  AudioObject* voice = createFromTemplate();
  if (!voice) voice = &createByCode();
  voice->sceneObject().setName(std::string(DEFAULT_NAME));
  ink::dontDestroyOnLoad(voice->sceneObject());
  voice->TakeSource();
  return voice;
}

void AudioObject::Init() {
  QELBehaviour::Init();
  TakeSource();
}

void AudioObject::TakeSource() {
  // Both Create and Init come through here; whichever is second finds the source in place and
  // changes nothing.
  if (Source) return;
  Source = sceneObject().getComponent<ink::AudioSource>();
  if (!Source) return;
  Source->setPlayOnAwake(false);
  Source->setMute(false);
  Source->setLoop(false);
}

void AudioObject::Play() {
  m_IsPaused = false;
  m_TimesPlayed = 0;
  m_PlayFrame = m_Owner ? m_Owner->FrameSerial() : 0;
  if (!Source) return;
  Source->setClip(Clip);
  Source->setTime(0);
  Source->play();
}

void AudioObject::Stop() {
  if (!Source) return;
  Source->stop();
  m_IsPaused = false;
  // A voice that is not lent has no manager to tell, so its listeners stay subscribed and the
  // generation does not move.
  if (!IsLent()) {
    QEL::Core::QELExtensions::Send(OnComplete, *this);
    return;
  }
  // The manager's handler runs first, then the holder's listeners; then the lending is over and the listeners go,
  // so the completion is raised at most once.
  AudioManager* owner = m_Owner;
  // Emptied before the handlers run, so IsLent already reads false inside them; the generation
  // moves on only after the listeners have been told.
  m_Owner = nullptr;
  owner->HandleAudioObjectOnComplete(*this);
  QEL::Core::QELExtensions::Send(OnComplete, *this);
  EndLending();
}

void AudioObject::Clear() {
  // Read before the reset, which empties the owner slot. The manager is told last, when the voice
  // has already lost its clip, parent and listeners.
  AudioManager* owner = m_Owner;
  ResetForPool();
  if (owner) owner->HandleAudioObjectOnCleared(*this);
}

void AudioObject::ResetForPool() {
  m_Owner = nullptr;
  OnComplete.Clear();
  AudioFade::Cancel(*this);
  if (Source) Source->setClip(nullptr);
  Clip = nullptr;
  IsQueued = false;
  m_IsPaused = false;
  SetParent(nullptr);
  EndLending();
}

void AudioObject::EndLending() {
  OnComplete.Clear();
  // Handles compare this number with the one they copied, so a single increment ends them all
  // without a list of holders.
  ++m_Generation;
}

void AudioObject::Lend(AudioManager& owner) {
  m_Owner = &owner;
  // Taken here as well as in Play, so a voice that has only just been lent is not judged finished
  // in the same frame.
  m_PlayFrame = owner.FrameSerial();
  m_TimesPlayed = 0;
}

void AudioObject::Pause() {
  if (!Source) return;
  // Kept because Resume starts the source again with play and has to seek back to this point
  // first.
  m_PauseTime = Source->time();
  m_IsPaused = true;
  Source->pause();
}

void AudioObject::Resume() {
  if (!Source) return;
  m_IsPaused = false;
  Source->setTime(m_PauseTime);
  Source->play();
}

void AudioObject::update() {
  // Queued and paused sources are not playing either, so both must be ruled out before silence can
  // mean that the clip has ended.
  if (!IsLent() || !Source || IsQueued || m_IsPaused || Source->isPlaying()) return;
  // Started in this frame: its end (or, without a clip, its silence) is judged on the next one.
  if (m_Owner->FrameSerial() == m_PlayFrame) return;
  // Counts the run that has just ended. With Loops at 3, counts 1 and 2 replay the clip and count
  // 3 stops the voice; with 0 or 1 the first end stops it.
  ++m_TimesPlayed;
  const bool again = Loops == -1 || (Loops > 0 && m_TimesPlayed < Loops);
  if (again && Clip) {
    Source->setTime(0);
    Source->play();
    return;
  }
  Stop();
}

glm::vec3 AudioObject::WorldPosition() const { return transform().position(); }
void AudioObject::SetWorldPosition(const glm::vec3& position) { transform().setPosition(position); }
glm::vec3 AudioObject::LocalPosition() const { return transform().localPosition(); }
void AudioObject::SetLocalPosition(const glm::vec3& position) { transform().setLocalPosition(position); }
ink::Transform* AudioObject::Parent() const { return transform().parent(); }

void AudioObject::SetParent(ink::Transform* parent) {
  ink::Transform& self = transform();
  if (self.parent() == parent) return;
  self.setParent(parent, true);
  // Only a voice that goes on living is marked persistent again; one already due for destruction
  // is left alone.
  if (!parent && !gameObject().isDestroyRequested()) ink::dontDestroyOnLoad(gameObject());
}

AudioManager* AudioObject::m_AudioManager() const { return GameManager::Instance().AudioManager.get(); }

void AudioObject::OnDisposed() {
  m_Owner = nullptr;
  OnComplete.Clear();
  AudioFade::Cancel(*this);
  Clip = nullptr;
  if (Source) {
    Source->stop();
    Source->setClip(nullptr);
  }
  // Handles go dead on disposal too, although neither the manager nor the listeners hear of it.
  ++m_Generation;
  QELBehaviour::OnDisposed();
}
