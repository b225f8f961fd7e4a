/*
 * Init switches the ink object off and ShowInk switches it on; neither method reverses ShowInk.
 */
#include "game/world/inked_floor.hpp"

#include "engine/core/game_object.hpp"
#include "game/world/prop_motion.hpp"

void InkedFloor::Init() {
  QELBehaviour::Init();
  if (PropMotion::Require(m_InkFloor, *this, "m_InkFloor")) m_InkFloor->setActive(false);
}

void InkedFloor::ShowInk() {
  if (m_InkFloor) m_InkFloor->setActive(true);
}
