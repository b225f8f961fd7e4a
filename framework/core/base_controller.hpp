#pragma once
// Base of the scripted puzzle, scare and stage controllers: one completion event.
#include "framework/core/qel_behaviour.hpp"
#include "framework/core/qel_event.hpp"

namespace QEL::Core {

class BaseController : public QELBehaviour {
 public:
  Event<BaseController> OnComplete;
  void SendOnComplete();
  void OnDisposed() override;
};

}  // namespace QEL::Core
