/*
 * Switches objects on first and off second, so one in both lists ends up inactive; yaSeActivo is
 * set on each accepted entry but blocks later ones only with soloUnaVez.
 */
#include "game/flow/trigger_gestor_objetos.hpp"

#include "engine/core/game_object.hpp"
#include "engine/physics/collider.hpp"

void TriggerGestorObjetos::onTriggerEnter(ink::Collider& other) {
  if (!other.compareTag(kPlayerTag)) return;
  if (soloUnaVez && yaSeActivo) return;
  for (const auto& object : objetosAActivar)
    if (object) object->setActive(true);
  for (const auto& object : objetosADesactivar)
    if (object) object->setActive(false);
  yaSeActivo = true;
}
