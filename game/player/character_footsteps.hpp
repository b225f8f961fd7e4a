#pragma once
// Footstep sounds from movement: a step cycle advanced by speed, a random clip of the current surface at each mark.
// A plain object configured inside the player, which drives it after each grounded physics step.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/audio/audio_clip.hpp"
#include "engine/core/object.hpp"
#include "engine/core/transform.hpp"
#include "engine/scene/fields.hpp"
#include "framework/core/qel_abstract_disposable.hpp"
#include "game/player/footsteps_data_vo.hpp"

// Landing clips of one surface; configured for the scenes, not played.
struct FootstepLandClips {
  FootstepTypes Type = FootstepTypes::NONE;
  std::vector<ink::AssetPtr<ink::AudioClip>> Clips;
  template <class F>
  static void reflect(F& f) {
    f.field("Type", &FootstepLandClips::Type);
    f.field("Clips", &FootstepLandClips::Clips);
  }
};

class CharacterFootsteps : public QEL::Core::QELAbstractDisposable {
 public:
  using Table = std::vector<std::shared_ptr<FootstepsDataVO>>;

  void Init(Table dataVO, bool is3D);
  void SetFootstepType(FootstepTypes footstepType);
  void ProgressStepCycle(float magnitude, float speed);
  void PlayFootStepAudio();
  void PlayFootStepScuffAudio() {}
  void OnDisposed() override;

  float StepInterval() const { return m_StepInterval; }
  float RunstepLength() const { return m_RunstepLength; }
  bool isActive() const { return m_Active; }
  void SetActive(bool active) { m_Active = active; }
  FootstepTypes CurrentFootstepType() const { return m_CurrentFootstepType; }
  // The clip of the last step that sounded and how many have sounded, for whoever keeps the rhythm in view.
  const ink::AssetPtr<ink::AudioClip>& LastClip() const { return m_LastClip; }
  uint64_t StepsPlayed() const { return m_StepsPlayed; }

  template <class F>
  static void reflect(F& f) {
    f.field("m_FootstepAudioPosition", &CharacterFootsteps::m_FootstepAudioPosition);
    f.field("m_Active", &CharacterFootsteps::m_Active);
    f.field("m_StepInterval", &CharacterFootsteps::m_StepInterval);
    f.field("m_RunstepLength", &CharacterFootsteps::m_RunstepLength);
    f.field("m_LandClips", &CharacterFootsteps::m_LandClips);
  }

 private:
  ink::Ref<ink::Transform> m_FootstepAudioPosition;
  bool m_Active = false;
  float m_StepInterval = 8.0f;
  float m_RunstepLength = 0.7f;
  std::vector<FootstepLandClips> m_LandClips;

  Table m_FootstepDataVOs;
  FootstepTypes m_CurrentFootstepType = FootstepTypes::NONE;
  std::vector<ink::AssetPtr<ink::AudioClip>> m_CurrentFootstepClips;
  float m_StepCycle = 0.0f;
  float m_NextStep = 0.0f;
  bool m_IsMoving = false;
  bool m_Is3D = false;
  ink::AssetPtr<ink::AudioClip> m_LastClip;
  uint64_t m_StepsPlayed = 0;
};
