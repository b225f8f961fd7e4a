#pragma once
// Boarded planks and the like: each hit takes one point of health, shows the damage stages and knocks; the last
// one bursts the breakable into its physics pieces, which fly from the blow and stay behind when it goes.
#include <vector>

#include <glm/vec3.hpp>

#include "engine/audio/audio_clip.hpp"
#include "engine/core/object.hpp"
#include "engine/render/renderer.hpp"
#include "framework/core/qel_behaviour.hpp"
#include "framework/core/qel_event.hpp"
#include "game/world/damage_level.hpp"

class Breakable : public QEL::Core::QELBehaviour {
 public:
  static constexpr float PIECE_RADIUS = 10.0f;
  static constexpr float PIECE_FORCE = 1500.0f;
  static constexpr float PIECE_LIFT = 0.25f;

  QEL::Core::Event<Breakable> OnBroken;
  ink::Ref<ink::GameObject> BrokenObject;
  bool isDestroyed = false;

  float CurrentHealth() const { return m_CurrentHealth; }
  // One hit from a world position.
  void Destroy(const glm::vec3& fromPosition);
  // The damage stages down to the current health.
  void UpdateVisuals();
  // One clip of the list at the breakable, picked at random; nothing for an empty list.
  void PlayAudio(const std::vector<ink::AssetPtr<ink::AudioClip>>& clips);

  void Init() override;
  void OnDisposed() override;

  template <class F>
  static void reflect(F& f) {
    f.field("m_MaxHealth", &Breakable::m_MaxHealth);
    f.field("m_MainRenderer", &Breakable::m_MainRenderer);
    f.field("m_DamageLevels", &Breakable::m_DamageLevels);
    f.field("m_AudioClips", &Breakable::m_AudioClips);
    f.field("m_HitAudioClips", &Breakable::m_HitAudioClips);
    f.field("BrokenObject", &Breakable::BrokenObject);
  }

 private:
  void BurstPieces(ink::GameObject& pieces, const glm::vec3& fromPosition);

  float m_MaxHealth = 1.0f;
  float m_CurrentHealth = 1.0f;
  ink::Ref<ink::Renderer> m_MainRenderer;
  std::vector<DamageLevel> m_DamageLevels;
  std::vector<ink::AssetPtr<ink::AudioClip>> m_AudioClips;
  std::vector<ink::AssetPtr<ink::AudioClip>> m_HitAudioClips;
};
