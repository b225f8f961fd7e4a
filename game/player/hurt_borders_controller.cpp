/*
 * Turns hits into screen borders, camera shake and sound, and finally into death. ShowBorder is
 * the way in: it chooses between Hurt, which adds a layer and restarts the relax timer, and Die,
 * which blacks out the picture and waits for the death sound. The update method watches the timer
 * and calls HideBorder when it runs out. Tweens on a target are stopped before new ones start, so
 * they don't fight over the same value.
 */
#include "game/player/hurt_borders_controller.hpp"

#include "engine/app/engine.hpp"
#include "engine/core/game_object.hpp"
#include "engine/tween/transform_tweens.hpp"
#include "engine/tween/tweens.hpp"
#include "engine/ui/tweens/graphic_tweens.hpp"
#include "framework/core/qel_extensions.hpp"
#include "game/world/world_audio.hpp"
#include "game/flow/game_manager.hpp"
#include "game/player/game_camera.hpp"

namespace {
constexpr glm::vec4 kClear{1.0f, 1.0f, 1.0f, 0.0f};
constexpr float kShakeSeconds = 1.0f;
constexpr float kShakeStrength = 0.25f;
}  // namespace

void HurtBordersController::InitController(std::shared_ptr<QEL::Core::QELAbstractDisposable> data) {
  BaseUIController::InitController(std::move(data));
  if (ink::ui::Image* black = m_BlackImage.get()) black->setColor({0.0f, 0.0f, 0.0f, 0.0f});
  // The number of borders is the number of hits survived in one series. With three, the fourth hit
  // kills; with none, the first does.
  m_HitMax = static_cast<int>(m_Borders.size());
  for (const auto& border : m_Borders)
    if (border) border->setEnabled(false);
  GameManager& hub = GameManager::Instance();
  m_HurtClips = hub.GetAudioClips(HURT_CLIPS);
  m_DeathClips = hub.GetAudioClips(DEATH_CLIPS);
}

// m_IsHitMax is not cleared again in this class, so Die runs once at most.
void HurtBordersController::ShowBorder(bool isSilent) {
  if (m_HitCount < m_HitMax)
    Hurt(isSilent);
  else if (!m_IsHitMax)
    Die();
}

void HurtBordersController::Hurt(bool isSilent) {
  if (!isSilent) PlayAudio(m_HurtClips);
  // Each hit restarts the wait: hits at 0 and 1.5 seconds with a relax time of 2 bring the fade at
  // 3.5.
  m_Timer = 0.0f;
  m_IsHit = true;
  ShakeCamera();
  // The count is raised after the loop, so the first hit shows border 0 and the third shows 0 to
  // 2. Borders already up are restarted too, which brings them back to full colour if they were
  // fading.
  for (int i = 0; i <= m_HitCount && i < m_HitMax; ++i)
    if (ink::ui::Image* border = m_Borders[static_cast<std::size_t>(i)].get()) PulseBorder(*border, i);
  ++m_HitCount;
}

void HurtBordersController::ShakeCamera() {
  GameCamera* rig = GameManager::Instance().GameCamera.get();
  if (!rig) return;
  ink::Transform& camera = rig->node();
  ink::tween::killTarget(camera);
  // A shake cut short leaves the camera off centre, and the next one would start from there.
  camera.setLocalPosition(glm::vec3(0.0f));
  ink::tween::shakeLocalPosition(camera, kShakeSeconds, glm::vec3(kShakeStrength),
                                 {.vibrato = 10, .randomness = 90.0f, .snapping = false, .fadeOut = true});
}

void HurtBordersController::PulseBorder(ink::ui::Image& border, int index) {
  StopBorder(border);
  border.setEnabled(true);
  border.setColor(glm::vec4(1.0f));
  border.transform().setLocalScale(glm::vec3(1.0f));
  // Higher layers pulse slightly slower, 0.25 seconds each way for index 0 and 0.26 for index 2,
  // so they drift out of step. The loop has no end of its own; StopBorder ends it.
  ink::tween::scale(border.transform(), PULSE_SCALE, PULSE_SECONDS + PULSE_STEP_SECONDS * static_cast<float>(index))
      .setEase(ink::Ease::InOutQuad)
      .setLoops(-1, ink::LoopType::Yoyo);
}

// Two targets, because the fade runs on the image and the pulse on its transform.
void HurtBordersController::StopBorder(ink::ui::Image& border) {
  ink::tween::killTarget(border);
  ink::tween::killTarget(border.transform());
}

void HurtBordersController::Die() {
  GameManager& hub = GameManager::Instance();
  hub.isDead = true;
  m_IsHitMax = true;
  if (ink::ui::Image* black = m_BlackImage.get()) {
    ink::tween::killTarget(*black);
    ink::tween::fade(*black, 1.0f, BLACKOUT_SECONDS).setEase(ink::Ease::Linear);
  }
  hub.ShowScreenBlocker(BLACKOUT_SECONDS, 0.0f);
  hub.HideCrosshair();
  m_DeathAudio = PlayAudio(m_DeathClips);
  // When no sound started there is no completion to wait for, so a routine raises OnMaxHit
  // instead.
  if (m_DeathAudio)
    m_DeathAudio.AddOnComplete(this, &HurtBordersController::HandleDeathAudioOnComplete);
  else
    startRoutine(SendOnMaxHitNextFrame());
}

void HurtBordersController::HandleDeathAudioOnComplete(AudioObject& sender, const QEL::Core::EventArgs&) {
  // The sound is let go before OnMaxHit goes out, so listeners run with the handle already empty.
  sender.OnComplete.Remove(this, &HurtBordersController::HandleDeathAudioOnComplete);
  m_DeathAudio.Reset();
  SendOnMaxHit();
}

// Without a death sound nothing marks the end of dying but the frame after it.
ink::Routine HurtBordersController::SendOnMaxHitNextFrame() {
  co_await ink::wait::nextFrame();
  SendOnMaxHit();
}

void HurtBordersController::SendOnMaxHit() { QEL::Core::QELExtensions::Send(OnMaxHit, *this); }

void HurtBordersController::update() {
  if (!m_IsHit) return;
  m_Timer += ink::Engine::current().time().deltaTime();
  if (m_Timer >= m_RelaxTime) HideBorder();
}

void HurtBordersController::HideBorder() {
  m_HitCount = 0;
  m_Timer = 0.0f;
  m_IsHit = false;
  for (const auto& ref : m_Borders) {
    ink::ui::Image* border = ref.get();
    if (!border) continue;
    StopBorder(*border);
    // The callback holds the reference, not the pointer, and looks it up again, since the border
    // may be gone by the time the fade ends.
    ink::tween::fade(*border, 0.0f, FADE_SECONDS).setEase(ink::Ease::Linear).onComplete([ref] {
      ink::ui::Image* faded = ref.get();
      if (!faded) return;
      StopBorder(*faded);
      faded->transform().setLocalScale(glm::vec3(1.0f));
      faded->setEnabled(false);
      faded->setColor(kClear);
    });
  }
}

AudioObjectHandle HurtBordersController::PlayAudio(const std::vector<ink::AssetPtr<ink::AudioClip>>& audioClips) {
  return WorldAudio::PlayRandom(audioClips);
}

void HurtBordersController::OnDisposed() {
  m_HitCount = 0;
  m_HurtClips.clear();
  m_DeathClips.clear();
  // The sound and the tweens can outlast this object, so their links to it are cut before the base
  // class is torn down.
  m_DeathAudio.RemoveOnComplete(this, &HurtBordersController::HandleDeathAudioOnComplete);
  m_DeathAudio.Reset();
  for (const auto& border : m_Borders)
    if (border) StopBorder(*border);
  if (ink::ui::Image* black = m_BlackImage.get()) ink::tween::killTarget(*black);
  OnMaxHit.Clear();
  BaseUIController::OnDisposed();
}
