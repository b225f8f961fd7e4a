#pragma once
// Events placed on a clip's timeline call public methods by name on the behaviours of the animated object. Game
// types register the methods they expose:  registerAnimationMethod("PlayWake", &DoorScare::PlayWake);
#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "engine/core/component.hpp"

namespace ink {

class GameObject;

struct AnimationEvent {
  float time = 0.0f;
  std::string functionName;
  std::string stringParameter;
  float floatParameter = 0.0f;
  int intParameter = 0;
};

class AnimationMethods {
 public:
  static AnimationMethods& instance();
  using Invoker = std::function<bool(Behaviour&, const AnimationEvent&)>;  // false when the behaviour lacks it
  void add(std::string name, Invoker invoker) { methods_[std::move(name)].push_back(std::move(invoker)); }
  // Calls the method on each behaviour of `object` that has it (once per behaviour); returns how many did.
  int invoke(GameObject& object, const AnimationEvent& event) const;

 private:
  std::unordered_map<std::string, std::vector<Invoker>> methods_;
};

// Registers a method taking nothing, a float, an int, a string or the whole event.
template <class T, class M>
void registerAnimationMethod(std::string name, M T::*method) {
  static_assert(std::is_base_of_v<Behaviour, T>, "animation events call behaviours");
  AnimationMethods::instance().add(std::move(name), [method](Behaviour& b, const AnimationEvent& e) {
    T* target = dynamic_cast<T*>(&b);
    if (!target) return false;
    if constexpr (std::is_same_v<M, void()>) (target->*method)();
    else if constexpr (std::is_same_v<M, void(float)>) (target->*method)(e.floatParameter);
    else if constexpr (std::is_same_v<M, void(int)>) (target->*method)(e.intParameter);
    else if constexpr (std::is_same_v<M, void(const std::string&)>) (target->*method)(e.stringParameter);
    else if constexpr (std::is_same_v<M, void(const AnimationEvent&)>) (target->*method)(e);
    else static_assert(!std::is_same_v<M, M>, "an event method takes nothing, a float, an int, a string or the event");
    return true;
  });
}

}  // namespace ink
