#pragma once
// A Searcher: an ink creature on a capsule that hunts the player. It walks at a speed drawn once, lunges at three
// times that speed with one attack cry when near, strikes (one hurt border) and bursts when it reaches the player,
// dies to one axe blow, and sinks back into the ink when it gets stuck or touches a "SearcherTrigger" collider. It
// finds its way round walls over the navigation mesh when there is one, and heads straight for the player
// otherwise. Every Searcher ends exactly once: OnDeath (killed, or after striking) or OnHidden (sank away).
#include <cstdint>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/animation/animator.hpp"
#include "engine/audio/audio_clip.hpp"
#include "engine/core/layers.hpp"
#include "engine/core/object.hpp"
#include "engine/nav/nav_agent.hpp"
#include "engine/physics/character_controller.hpp"
#include "engine/physics/contact_listeners.hpp"
#include "engine/routine/routine.hpp"
#include "framework/core/qel_behaviour.hpp"
#include "framework/core/qel_event.hpp"
#include "game/audio/audio_object_handle.hpp"
#include "game/enemies/searcher_remains.hpp"
#include "game/world/melee_killable.hpp"

class SearcherAiController : public QEL::Core::QELBehaviour, public ink::ControllerHitListener, public MeleeKillable {
 public:
  using Clips = std::vector<ink::AssetPtr<ink::AudioClip>>;
  static constexpr float ATTACK_DISTANCE = 7.5f;
  static constexpr float STRIKE_DISTANCE = 3.0f;
  static constexpr float LUNGE_FACTOR = 3.0f;

  QEL::Core::Event<SearcherAiController> OnDeath;
  QEL::Core::Event<SearcherAiController> OnHidden;

  // Takes the clips, plays one idle cry attached to the Searcher and starts hunting.
  void Active(const Clips& genericClips, const Clips& attackClips, const Clips& hurtClips);
  // Only once it hunts: hides the model, bursts, plays a hurt cry where it died, raises OnDeath and goes.
  void Kill() override;
  // One clip of the list at the Searcher's position, once, attached to `parent` (or to nothing); none for an empty
  // list.
  AudioObjectHandle PlayAudio(const Clips& audioClips, ink::Transform* parent);
  // An ink burst `heightOffset` above the Searcher, gone after 6 s.
  ink::GameObject* GetInkParticles(float heightOffset);
  // Sinks back into the ink: "Hide" on, a splat ahead, a burst, then OnHidden and gone, 0.6 s in all.
  void DOHide();

  bool IsActive() const { return m_IsActive; }
  bool IsDead() const { return m_IsDead; }
  bool IsHiding() const { return m_IsHiding; }
  float Speed() const { return m_Speed; }
  float Velocity() const { return m_Velocity; }
  bool HasPlayedAttackCry() const { return m_HasPlayedAttackCry; }
  float StuckSteps() const { return m_DistanceCount; }
  const AudioObjectHandle& VocalAudio() const { return m_VocalAudioObject; }

  void Init() override;
  void InitOnComplete() override;
  void OnDisposed() override;
  void update() override;
  void fixedUpdate() override;
  void onControllerColliderHit(const ink::ControllerColliderHit& hit) override;

  template <class F>
  static void reflect(F& f) {
    f.field("m_Model", &SearcherAiController::m_Model);
    f.field("m_InkSplats", &SearcherAiController::m_InkSplats);
    f.field("m_InkParticles", &SearcherAiController::m_InkParticles);
    f.field("m_Animator", &SearcherAiController::m_Animator);
    f.field("m_CharacterController", &SearcherAiController::m_CharacterController);
    f.field("m_Remains", &SearcherAiController::m_Remains);
    f.field("m_SightLayers", &SearcherAiController::m_SightLayers);
    f.field("m_DistanceCountMax", &SearcherAiController::m_DistanceCountMax);
    f.field("m_TimeRate", &SearcherAiController::m_TimeRate);
  }

  ink::Ref<ink::GameObject> m_Model;
  std::vector<ink::Ref<ink::GameObject>> m_InkSplats;
  std::vector<ink::Ref<ink::GameObject>> m_InkParticles;
  ink::Ref<ink::Animator> m_Animator;
  ink::Ref<ink::CharacterController> m_CharacterController;
  // What plays the strike or the death where the Searcher was (it is disposed at once).
  ink::Ref<SearcherRemains> m_Remains;
  // What a strike's line of sight and the splats' rays can hit: the level, not the player or Searchers. Empty in a
  // file: every layer but "Player", "Ai" and "SearcherTrigger".
  ink::LayerMask m_SightLayers;

 private:
  // The hunt, one physics step (searcher_hunt.cpp).
  glm::vec3 SteeringTarget(const glm::vec3& playerPosition);
  void TurnTowards(const glm::vec3& point);
  void ChooseGait(float distance);
  void MoveCapsule();
  bool StrikeReaches(const glm::vec3& playerPosition) const;
  void LeaveTrail();
  bool CheckStuck();
  // Splats and bursts (searcher_ink.cpp).
  ink::GameObject* Splat(const glm::vec3& ahead, float size, float minLife, float maxLife);
  // Cries.
  void PlayIdleCry();
  void HandleVocalOnComplete(AudioObject& sender, const QEL::Core::EventArgs& args);
  void HandleAttackVocalOnComplete(AudioObject& sender, const QEL::Core::EventArgs& args);
  static void ClearCry(AudioObjectHandle& cry);
  void Die(SearcherRemains::Ending ending);
  ink::Routine Sink();
  bool FindTarget();
  bool IsPaused() const;

  uint8_t m_CollisionFlags = 0;
  glm::vec3 m_PreviousPosition{0.0f};
  glm::vec3 m_MoveDir{0.0f};
  ink::Ref<ink::Transform> m_Target;
  AudioObjectHandle m_VocalAudioObject;
  AudioObjectHandle m_AttackVocalAudioObject;
  Clips m_GenericClips;
  Clips m_AttackClips;
  Clips m_HurtClips;
  float m_Velocity = 0.0f;
  float m_DistanceCount = 0.0f;
  float m_DistanceCountMax = 3.0f;
  bool m_IsActive = false;
  bool m_IsDead = false;
  float m_TimeNext = 0.0f;
  float m_TimeRate = 0.45f;
  float m_AudioTimeNext = 0.0f;
  float m_Speed = 0.0f;
  bool m_IsHiding = false;
  bool m_HasPlayedAttackCry = false;
  ink::Ref<ink::NavAgent> m_NavAgent;
};
