#pragma once
// Keeps a callback from running once its owner is gone: an engine object watched through its Ref, or anything watched
// through a weak_ptr (a cancellation token: drop the shared_ptr to cancel).
#include <memory>

#include "engine/core/object.hpp"

namespace ink::net {

class CallbackGuard {
 public:
  // No owner: the callback always runs.
  CallbackGuard() = default;
  template <class T>
  CallbackGuard(const Ref<T>& owner) : object_(owner.get()), kind_(Kind::Object) {}
  template <class T>
  CallbackGuard(T* owner) : object_(owner), kind_(Kind::Object) {}
  template <class T>
  CallbackGuard(const std::shared_ptr<T>& token) : token_(token), kind_(Kind::Token) {}

  bool alive() const {
    switch (kind_) {
      case Kind::Object: return object_ != nullptr;
      case Kind::Token: return !token_.expired();
      default: return true;
    }
  }

 private:
  enum class Kind { None, Object, Token };
  Ref<Object> object_;
  std::weak_ptr<const void> token_;
  Kind kind_ = Kind::None;
};

}  // namespace ink::net
