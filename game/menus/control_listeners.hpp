#pragma once
// A screen's subscriptions to its controls' value signals, dropped together when the screen goes. A control whose
// object is already gone is skipped, so dropping after a scene teardown is safe.
#include <cstdint>
#include <functional>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/object.hpp"
#include "engine/core/signal.hpp"

class ControlListeners {
 public:
  // `owner` is the object the signal lives on; nothing is connected when it is null.
  template <class... Args>
  void connect(ink::Object* owner, ink::Signal<Args...>& signal,
               std::type_identity_t<std::function<void(Args...)>> handler) {
    if (!owner) return;
    const uint64_t id = signal.connect(std::move(handler));
    drops_.push_back([alive = ink::Ref<ink::Object>(owner), s = &signal, id] {
      if (alive) s->disconnect(id);
    });
  }

  void disconnectAll() {
    auto drops = std::move(drops_);
    drops_.clear();
    for (auto& drop : drops) drop();
  }

 private:
  std::vector<std::function<void()>> drops_;
};
