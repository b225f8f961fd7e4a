/*
 * Forwards a component's transform, tag and name calls to its game object, and ties a behaviour's
 * enabled flag and routines to the world and the routine scheduler.
 */
#include "engine/core/component.hpp"

#include "engine/app/engine.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/world.hpp"
#include "engine/log/log.hpp"
#include "engine/routine/routine_scheduler.hpp"

namespace ink {

Transform& Component::transform() const { return gameObject_->transform(); }
const std::string& Component::tag() const { return gameObject_->tag(); }
bool Component::compareTag(std::string_view tag) const { return gameObject_->compareTag(tag); }
void Component::setName(std::string name) { gameObject_->setName(std::move(name)); }

void Behaviour::setEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  // Until the world admits the object only the flag changes, so the world gets no notification
  // while the object is still being built.
  if (gameObject().isAdmitted()) World::current().onEnabledChanged(*this);
}

RoutineHandle Behaviour::startRoutine(Routine routine) {
  // Only the object's state counts here, so a disabled behaviour on an active object can still
  // start a routine.
  if (!gameObject().activeInHierarchy()) {
    log::error("Routine couldn't be started because the game object '" + name() + "' is inactive");
    return {};
  }
  return Engine::current().routines().start(this, std::move(routine));
}
void Behaviour::stopRoutine(RoutineHandle handle) { Engine::current().routines().stop(handle); }
void Behaviour::stopAllRoutines() {
  if (routines_) Engine::current().routines().stopAll(this);
}

}  // namespace ink
