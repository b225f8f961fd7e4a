#pragma once
// A list of callbacks raised together. Connecting returns an id to disconnect with; callbacks may connect and
// disconnect during a raise (the raise uses the list as it was when it started).
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace ink {

template <class... Args>
class Signal {
 public:
  using Callback = std::function<void(Args...)>;

  uint64_t connect(Callback callback) {
    auto next = std::make_shared<List>(list_ ? *list_ : List{});
    next->push_back({++lastId_, std::move(callback)});
    list_ = std::move(next);
    return lastId_;
  }
  void disconnect(uint64_t id) {
    if (!list_) return;
    auto next = std::make_shared<List>();
    for (const auto& e : *list_)
      if (e.id != id) next->push_back(e);
    list_ = std::move(next);
  }
  void clear() { list_.reset(); }
  bool empty() const { return !list_ || list_->empty(); }

  void operator()(Args... args) const {
    if (!list_) return;
    auto snapshot = list_;
    for (const auto& e : *snapshot) e.callback(args...);
  }

 private:
  struct Entry {
    uint64_t id;
    Callback callback;
  };
  using List = std::vector<Entry>;
  std::shared_ptr<const List> list_;
  uint64_t lastId_ = 0;
};

}  // namespace ink
