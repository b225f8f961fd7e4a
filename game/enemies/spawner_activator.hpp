#pragma once
// Wakes puddles a while after its scene starts, for rooms with no chapter script to do it (development scenes).
#include <vector>

#include "engine/core/object.hpp"
#include "engine/routine/routine.hpp"
#include "framework/core/qel_behaviour.hpp"
#include "game/enemies/searcher_spawn_controller.hpp"

class SpawnerActivator : public QEL::Core::QELBehaviour {
 public:
  template <class F>
  static void reflect(F& f) {
    f.field("m_Spawners", &SpawnerActivator::m_Spawners);
    f.field("m_Delay", &SpawnerActivator::m_Delay);
  }

  std::vector<ink::Ref<SearcherSpawnController>> m_Spawners;
  float m_Delay = 0.5f;

  void InitOnComplete() override;

 private:
  ink::Routine ActivateLater();
};
