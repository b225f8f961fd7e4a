/*
 * Once initialised, waits m_Delay seconds, then switches on each set spawner's object before
 * calling Activate(); empty references are skipped.
 */
#include "game/enemies/spawner_activator.hpp"

void SpawnerActivator::InitOnComplete() { startRoutine(ActivateLater()); }

ink::Routine SpawnerActivator::ActivateLater() {
  co_await ink::wait::seconds(m_Delay);
  for (const auto& spawner : m_Spawners)
    if (SearcherSpawnController* s = spawner.get()) {
      s->sceneObject().setActive(true);
      s->Activate();
    }
}
