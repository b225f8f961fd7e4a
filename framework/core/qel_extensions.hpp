#pragma once
// Event raising and list helpers used across the game.
#include <random>
#include <stdexcept>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/app/engine.hpp"
#include "framework/core/qel_event.hpp"

namespace QEL::Core {

struct QELExtensions {
  // Raises the event if it has subscribers.
  template <class Sender>
  static void Send(const Event<Sender>& handler, Sender& sender) {
    if (handler.HasSubscribers()) handler.Invoke(sender);
  }

  // Fisher-Yates from the end, with a generator made for this call. Its seed comes from the engine's random source
  // in seeded runs (so they repeat exactly), otherwise from the clock.
  template <class T>
  static void Shuffle(std::vector<T>& list) {
    std::mt19937 generator(static_cast<std::mt19937::result_type>(ink::Engine::current().random().clockSeed()));
    std::size_t n = list.size();
    while (n > 1) {
      const std::size_t k = std::uniform_int_distribution<std::size_t>(0, n - 1)(generator);
      --n;
      std::swap(list[k], list[n]);
    }
  }

  template <class T>
  static T RandomItem(const std::vector<T>& list) {
    if (list.empty()) throw std::out_of_range("Cannot select a random item from an empty list");
    return list[randomIndex(list.size())];
  }

  template <class T>
  static T RemoveRandom(std::vector<T>& list) {
    if (list.empty()) throw std::out_of_range("Cannot remove a random item from an empty list");
    const std::size_t i = randomIndex(list.size());
    T item = std::move(list[i]);
    list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
    return item;
  }

  // value = value * 10 + digit, for each character. No sign, and overflow wraps as in unchecked 32-bit arithmetic.
  static int ParseInt(std::string_view text);

 private:
  static std::size_t randomIndex(std::size_t count) {
    return static_cast<std::size_t>(ink::Engine::current().random().range(0, static_cast<int>(count)));
  }
};

}  // namespace QEL::Core
