/*
 * Sets cursor visibility and lock together through one helper, so the two cannot get out of step
 * here.
 */
#include "framework/controls/pointer.hpp"

#include "engine/app/engine.hpp"
#include "engine/input/input.hpp"

namespace QEL::Controls {

namespace {
void apply(bool visible, ink::CursorLockMode lock) {
  // Uses the lookups that may return null, since screens can be built with no engine running.
  ink::Engine* engine = ink::Engine::tryCurrent();
  ink::Input* input = engine ? engine->findService<ink::Input>() : nullptr;
  if (!input) return;
  input->setCursorVisible(visible);
  input->setCursorLock(lock);
}
}  // namespace

void Pointer::ShowFree() { apply(true, ink::CursorLockMode::None); }
void Pointer::HideLocked() { apply(false, ink::CursorLockMode::Locked); }

}  // namespace QEL::Controls
