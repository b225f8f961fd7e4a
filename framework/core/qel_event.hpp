#pragma once
// Events of the framework: callbacks taking (sender, empty arguments), added and removed by handler identity.
// The subscriber list is replaced as a whole on each add or remove, so a handler may remove itself (or add others)
// while the event is being raised; the raise goes on over the list as it was when it started.
#include <array>
#include <cstring>
#include <functional>
#include <iterator>
#include <memory>
#include <type_traits>
#include <vector>

#include "engine/core/object.hpp"

namespace QEL::Core {

// The shared empty event-arguments value.
struct EventArgs {
  static const EventArgs Empty;
};

template <class Sender>
class Event {
 public:
  // A member-function handler; its identity is (object, method), so Remove with the same pair detaches it.
  template <class T>
  void Add(T* subscriber, void (T::*method)(Sender& sender, const EventArgs& args)) {
    Entry e = makeEntry(subscriber, method);
    auto next = std::make_shared<List>(list_ ? *list_ : List{});
    next->push_back(std::move(e));
    list_ = std::move(next);
  }
  template <class T>
  void Remove(T* subscriber, void (T::*method)(Sender& sender, const EventArgs& args)) {
    if (!list_) return;
    const Key key = keyOf(subscriber, method);
    auto next = std::make_shared<List>(*list_);
    for (auto it = next->rbegin(); it != next->rend(); ++it)
      if (it->key == key) {  // the most recent subscription goes first, as delegates do
        next->erase(std::next(it).base());
        break;
      }
    list_ = std::move(next);
  }
  bool HasSubscribers() const { return list_ && !list_->empty(); }
  int Count() const { return list_ ? static_cast<int>(list_->size()) : 0; }
  void Clear() { list_.reset(); }

  // Calls every handler in the order added. Handlers whose behaviour has been destroyed are skipped.
  void Invoke(Sender& sender) const {
    if (!list_) return;
    auto snapshot = list_;
    for (const Entry& e : *snapshot)
      if (!e.guarded || e.alive) e.call(sender);
  }

 private:
  struct Key {
    const void* object = nullptr;
    std::array<unsigned char, 32> method{};
    bool operator==(const Key&) const = default;
  };
  struct Entry {
    Key key;
    std::function<void(Sender&)> call;
    bool guarded = false;
    ink::Ref<ink::Object> alive;
  };
  using List = std::vector<Entry>;

  template <class T, class M>
  static Key keyOf(T* subscriber, M method) {
    static_assert(sizeof(M) <= 32, "member function pointer too large");
    Key k;
    k.object = subscriber;
    std::memcpy(k.method.data(), &method, sizeof(M));
    return k;
  }
  template <class T, class M>
  static Entry makeEntry(T* subscriber, M method) {
    Entry e;
    e.key = keyOf(subscriber, method);
    e.call = [subscriber, method](Sender& s) { (subscriber->*method)(s, EventArgs::Empty); };
    if constexpr (std::is_base_of_v<ink::Object, T>) {
      e.guarded = true;
      e.alive = ink::Ref<ink::Object>(static_cast<ink::Object*>(subscriber));
    }
    return e;
  }

  std::shared_ptr<const List> list_;
};

}  // namespace QEL::Core
