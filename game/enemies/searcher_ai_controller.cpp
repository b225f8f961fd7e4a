/*
 * Carries a Searcher from set-up to its single ending; the hunt's movement works on the same
 * fields. Active hands over the clips and sets m_IsActive, and before that neither the hunt nor
 * Kill does anything. Two endings compete: Die for a blow or a strike, DOHide with Sink for
 * sinking away. Each refuses when either flag is up and raises its own first, then sends its event
 * and disposes, in that order, because OnDisposed empties the listener lists.
 */
#include "game/enemies/searcher_ai_controller.hpp"

#include "engine/app/engine.hpp"
#include "engine/core/game_object.hpp"
#include "framework/core/qel_extensions.hpp"
#include "game/audio/audio_manager.hpp"
#include "game/flow/game_manager.hpp"
#include "game/player/player_controller.hpp"

using QEL::Core::QELExtensions;

void SearcherAiController::Init() {
  if (m_SightLayers.value == 0) {
    m_SightLayers = ink::LayerMask::everything();
    // A negative index cannot be shifted by and is skipped; layer 8, say, would clear the bit
    // worth 256.
    for (const char* own : {"Player", "Ai", "SearcherTrigger"})
      if (const int layer = ink::layers::nameToLayer(own); layer >= 0) m_SightLayers.value &= ~(1u << layer);
  }
  m_NavAgent = getComponent<ink::NavAgent>();
}

void SearcherAiController::InitOnComplete() {
  ink::Random& random = ink::random();
  // m_Speed keeps the draw for life while m_Velocity follows the gait: a draw of 4 walks at 4 and
  // lunges at 12.
  m_Speed = m_Velocity = random.range(3.0f, 7.0f);
  // Set here and not moved on later: once it has passed, update starts a new idle cry as soon as
  // the last one has ended.
  m_AudioTimeNext = ink::time().time() + random.range(0.65f, 3.65f);
  m_PreviousPosition = node().position();
  FindTarget();
}

// Asked again at each hunting step, so a player registered after InitOnComplete is still found.
bool SearcherAiController::FindTarget() {
  if (m_Target) return true;
  if (PlayerController* player = GameManager::Instance().Player.get()) m_Target = &player->node();
  return static_cast<bool>(m_Target);
}

bool SearcherAiController::IsPaused() const { return GameManager::Instance().isPaused(); }

void SearcherAiController::Active(const Clips& genericClips, const Clips& attackClips, const Clips& hurtClips) {
  m_GenericClips = genericClips;
  m_AttackClips = attackClips;
  m_HurtClips = hurtClips;
  // The first cry is the current idle cry, so the next one waits for it to end.
  PlayIdleCry();
  m_IsActive = true;
}

AudioObjectHandle SearcherAiController::PlayAudio(const Clips& audioClips, ink::Transform* parent) {
  if (audioClips.empty()) return {};
  AudioManager* audio = GameManager::Instance().AudioManager.get();
  if (!audio) return {};
  const auto& clip = QELExtensions::RandomItem(audioClips);
  return audio->PlayAtPosition(clip, node().position(), AudioObjectType::SOUND_EFFECT, 0, false, parent);
}

void SearcherAiController::PlayIdleCry() {
  m_VocalAudioObject = PlayAudio(m_GenericClips, &node());
  m_VocalAudioObject.AddOnComplete(this, &SearcherAiController::HandleVocalOnComplete);
}

void SearcherAiController::HandleVocalOnComplete(AudioObject& sender, const QEL::Core::EventArgs&) {
  sender.OnComplete.Remove(this, &SearcherAiController::HandleVocalOnComplete);
  // By now the handle may hold a newer cry, which must not be cut off because an older one ended.
  if (m_VocalAudioObject.Is(sender)) ClearCry(m_VocalAudioObject);
}

void SearcherAiController::HandleAttackVocalOnComplete(AudioObject& sender, const QEL::Core::EventArgs&) {
  sender.OnComplete.Remove(this, &SearcherAiController::HandleAttackVocalOnComplete);
  if (m_AttackVocalAudioObject.Is(sender)) ClearCry(m_AttackVocalAudioObject);
}

// Silences the cry and detaches it, so it is not destroyed with the Searcher, and forgets it.
void SearcherAiController::ClearCry(AudioObjectHandle& cry) {
  cry.Clear();
  cry.Reset();
}

void SearcherAiController::update() {
  if (m_IsDead || m_IsHiding || IsDisposed) return;
  const bool paused = IsPaused();
  if (ink::Animator* animator = m_Animator.get()) animator->setEnabled(!paused);
  if (paused) return;
  // In the air each frame zeroes the vertical speed, including the -10 that MoveCapsule keeps
  // while grounded.
  if (m_CharacterController && !m_CharacterController->isGrounded()) m_MoveDir.y = 0.0f;
  if (ink::time().time() > m_AudioTimeNext && !m_VocalAudioObject.IsValid()) PlayIdleCry();
}

// Can arrive in the middle of the capsule's move, which is why fixedUpdate looks at m_IsHiding
// again right after MoveCapsule.
void SearcherAiController::onControllerColliderHit(const ink::ControllerColliderHit& hit) {
  if (IsDisposed || m_IsHiding || !hit.collider) return;
  static const int searcherTrigger = ink::layers::nameToLayer("SearcherTrigger");
  if (searcherTrigger >= 0 && hit.collider->gameObject().layer() == searcherTrigger) DOHide();
}

void SearcherAiController::DOHide() {
  // One ending per Searcher: a second reason to sink, or sinking once dead, changes nothing.
  if (m_IsHiding || m_IsDead || IsDisposed) return;
  // Raised before the routine starts, so the hunt, new idle cries and a later Kill are shut out at
  // once and not 0.6 s on.
  m_IsHiding = true;
  if (ink::Animator* animator = m_Animator.get()) animator->setBool("Hide", true);
  startRoutine(Sink());
}

ink::Routine SearcherAiController::Sink() {
  co_await ink::wait::seconds(0.2f);
  Splat(node().forward() * 2.25f, 1.85f, 4.0f, 7.0f);
  co_await ink::wait::seconds(0.2f);
  GetInkParticles(1.0f);
  co_await ink::wait::seconds(0.2f);
  QELExtensions::Send(OnHidden, *this);
  Dispose();
}

void SearcherAiController::Kill() {
  if (!m_IsActive) return;  // immune while it rises
  Die(SearcherRemains::Ending::Killed);
}

void SearcherAiController::Die(SearcherRemains::Ending ending) {
  if (m_IsDead || m_IsHiding || IsDisposed) return;
  m_IsDead = true;
  if (m_Remains && m_Model) SearcherRemains::Leave(*m_Remains, m_Model->transform(), ending);
  if (m_Model) m_Model->setActive(false);
  if (m_CharacterController) m_CharacterController->setEnabled(false);
  ClearCry(m_AttackVocalAudioObject);
  // No handle is kept, so the clearing in OnDisposed cannot cut this cry short.
  PlayAudio(m_HurtClips, nullptr);  // not attached: it plays out where the Searcher died
  GetInkParticles(3.0f);
  QELExtensions::Send(OnDeath, *this);
  Dispose();
}

void SearcherAiController::OnDisposed() {
  ClearCry(m_VocalAudioObject);
  ClearCry(m_AttackVocalAudioObject);
  OnDeath.Clear();
  OnHidden.Clear();
  m_GenericClips.clear();
  m_AttackClips.clear();
  m_HurtClips.clear();
  m_Target.reset();
}
