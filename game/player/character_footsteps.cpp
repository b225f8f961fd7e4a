/*
 * Adds movement to a running step cycle and plays a random clip each time the cycle passes the
 * next mark. Init supplies the table, SetFootstepType picks one surface's clips from it, and
 * ProgressStepCycle triggers the sound, which stays silent until clips have been picked.
 */
#include "game/player/character_footsteps.hpp"

#include "engine/app/engine.hpp"
#include "engine/math/random.hpp"
#include "framework/controls/player_input.hpp"
#include "game/audio/audio_manager.hpp"
#include "game/flow/game_manager.hpp"

using QEL::Controls::PlayerInput;

void CharacterFootsteps::Init(Table dataVO, bool is3D) {
  if (!m_Active) return;
  m_FootstepDataVOs = std::move(dataVO);
  m_Is3D = is3D;
}

void CharacterFootsteps::SetFootstepType(FootstepTypes footstepType) {
  if (!m_Active || footstepType == m_CurrentFootstepType) return;
  // The first matching entry wins; a surface without an entry leaves the previous clips in use.
  for (const auto& vo : m_FootstepDataVOs) {
    if (!vo || vo->Type != footstepType) continue;
    m_CurrentFootstepType = vo->Type;
    m_CurrentFootstepClips = vo->Clips;
    return;
  }
}

void CharacterFootsteps::ProgressStepCycle(float magnitude, float speed) {
  if (!m_Active) return;
  // Move input is required as well as speed, so a body carried along without it does not advance
  // the cycle.
  if (magnitude > 0.0f && (PlayerInput::MoveX() != 0.0f || PlayerInput::MoveY() != 0.0f)) {
    m_IsMoving = true;
    // A magnitude of 4 and a speed of 5 add 9 per second, so an interval of 8 gives a step about
    // every 0.9 seconds.
    m_StepCycle += (magnitude + speed) * ink::Engine::current().time().deltaTime();
  }
  if (m_StepCycle > m_NextStep) {
    // Measured from the cycle's actual value, not the old mark, so one long frame gives a single
    // step instead of a burst.
    m_NextStep = m_StepCycle + m_StepInterval;
    PlayFootStepAudio();
  }
}

void CharacterFootsteps::PlayFootStepAudio() {
  if (m_CurrentFootstepClips.empty()) return;
  ink::Engine& engine = ink::Engine::current();
  const int count = static_cast<int>(m_CurrentFootstepClips.size());
  const auto& clip = m_CurrentFootstepClips[static_cast<size_t>(engine.random().range(0, count))];
  m_LastClip = clip;
  ++m_StepsPlayed;
  AudioManager* audio = GameManager::Instance().AudioManager.get();
  if (!audio) return;
  if (m_Is3D && m_FootstepAudioPosition)
    audio->PlayAtPosition(clip, m_FootstepAudioPosition->position(), AudioObjectType::SOUND_EFFECT, 0, false, nullptr);
  else
    audio->Play(clip, AudioObjectType::SOUND_EFFECT, 0, false);
}

void CharacterFootsteps::OnDisposed() {
  for (const auto& vo : m_FootstepDataVOs)
    if (vo) vo->Dispose();
  m_FootstepDataVOs.clear();
  m_CurrentFootstepClips.clear();
  m_LastClip.reset();
}
