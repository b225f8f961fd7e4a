/*
 * Raises a controller's completion event, and drops its subscribers on disposal before the base
 * cleanup.
 */
#include "framework/core/base_controller.hpp"

#include "framework/core/qel_extensions.hpp"

namespace QEL::Core {

void BaseController::SendOnComplete() { QELExtensions::Send(OnComplete, *this); }

void BaseController::OnDisposed() {
  OnComplete.Clear();
  QELBehaviour::OnDisposed();
}

}  // namespace QEL::Core
