#pragma once
// An ink puddle that releases Searchers while the player is in its sight: at most m_MaxSpawnCount out at once, at
// most one per m_SpawnRate seconds. Searchers that sink away are replaced; once m_MaxSpawnCount of them have died
// (struck the player or felled by the axe) it raises OnDeplete, its puddle shrinks away and it goes.
#include <string>
#include <vector>

#include "engine/audio/audio_clip.hpp"
#include "engine/core/layers.hpp"
#include "engine/core/object.hpp"
#include "engine/core/transform.hpp"
#include "engine/routine/routine.hpp"
#include "framework/core/qel_behaviour.hpp"
#include "framework/core/qel_event.hpp"
#include "game/enemies/searcher_ai_controller.hpp"

class SearcherSpawnController : public QEL::Core::QELBehaviour {
 public:
  using Clips = std::vector<ink::AssetPtr<ink::AudioClip>>;
  static constexpr const char* APPEAR_CLIP_01 = "Audio/SFX/Searchers/Appear/SearcherAppear01";
  static constexpr const char* APPEAR_CLIP_02 = "Audio/SFX/Searchers/Appear/SearcherAppear02";
  static constexpr const char* GENERIC_CLIPS = "Audio/SFX/Searchers/Generic/";
  static constexpr const char* ATTACK_CLIPS = "Audio/SFX/Searchers/Attack/";
  static constexpr const char* HURT_CLIPS = "Audio/SFX/Searchers/Hurt/";
  // Splats one Searcher has out at a time, at most (one each 0.45 s, each lasting up to 5 s): the pool of the
  // scene is filled for m_MaxSpawnCount Searchers at the start.
  static constexpr int SPLATS_PER_SEARCHER = 12;

  QEL::Core::Event<SearcherSpawnController> OnSpawned;
  QEL::Core::Event<SearcherSpawnController> OnDeplete;

  bool IsActive() const { return m_IsActive; }
  void Activate();
  // Raises OnDeplete, shrinks the puddle away (after 2 s, over 8 s) and disposes the spawner.
  void Depleted();

  int SpawnActiveCount() const { return m_SpawnActiveCount; }
  int SpawnDeathCount() const { return m_SpawnDeathCount; }
  bool HasSpawned() const { return m_HasSpawned; }
  bool IsConfigured() const { return m_IsConfigured; }
  const std::vector<ink::Ref<SearcherAiController>>& Searchers() const { return m_Searchers; }

  void Init() override;
  void InitOnComplete() override;
  void OnDisposed() override;
  void update() override;

  template <class F>
  static void reflect(F& f) {
    f.field("m_SpawnerEye", &SearcherSpawnController::m_SpawnerEye);
    f.field("m_SpawnPoint", &SearcherSpawnController::m_SpawnPoint);
    f.field("m_Ink", &SearcherSpawnController::m_Ink);
    f.field("m_LayerMask", &SearcherSpawnController::m_LayerMask);
    f.field("m_MaxSpawnCount", &SearcherSpawnController::m_MaxSpawnCount);
    f.field("m_EyeDistance", &SearcherSpawnController::m_EyeDistance);
    f.field("m_SpawnRate", &SearcherSpawnController::m_SpawnRate);
    f.field("m_DelaySpawn", &SearcherSpawnController::m_DelaySpawn);
    f.field("m_AiTemplate", &SearcherSpawnController::m_AiTemplate);
  }

  ink::Ref<ink::Transform> m_SpawnerEye;
  ink::Ref<ink::Transform> m_SpawnPoint;
  ink::Ref<ink::Transform> m_Ink;
  ink::LayerMask m_LayerMask = ink::LayerMask::everything();
  int m_MaxSpawnCount = 0;
  float m_EyeDistance = 10.0f;
  float m_SpawnRate = 1.0f;
  float m_DelaySpawn = 0.0f;
  ink::Ref<SearcherAiController> m_AiTemplate;

 private:
  bool SeesPlayer();
  void Spawn();
  ink::Routine Release(ink::Ref<SearcherAiController> searcher);
  void HandleSearcherOnDeath(SearcherAiController& sender, const QEL::Core::EventArgs& args);
  void HandleSearcherOnHidden(SearcherAiController& sender, const QEL::Core::EventArgs& args);
  void Forget(SearcherAiController& searcher);
  void CheckConfiguration();
  void CheckSpawnPointOnMesh();

  bool m_IsActive = false;
  bool m_IsConfigured = false;
  bool m_IsDepleted = false;
  bool m_CheckedSpawnPoint = false;
  ink::Ref<ink::Transform> m_Target;
  Clips m_AppearClips;
  Clips m_GenericClips;
  Clips m_AttackClips;
  Clips m_HurtClips;
  float m_TimeNext = 0.0f;
  int m_SpawnActiveCount = 0;
  int m_SpawnDeathCount = 0;
  bool m_HasSpawned = false;
  std::vector<ink::Ref<SearcherAiController>> m_Searchers;  // released or appearing, until they end
};
