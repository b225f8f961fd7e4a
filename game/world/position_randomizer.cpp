/*
 * Moves the object onto a randomly picked spot, taking its rotation too; an unset pick leaves it
 * where it stands.
 */
#include "game/world/position_randomizer.hpp"

#include "engine/core/transform.hpp"
#include "framework/core/qel_extensions.hpp"

void PositionRandomizer::Init() {
  QELBehaviour::Init();
  if (!movableObject || positions.empty()) return;
  const ink::Ref<ink::Transform> spot = QEL::Core::QELExtensions::RandomItem(positions);
  if (spot) movableObject->setPositionAndRotation(spot->position(), spot->rotation());
}
