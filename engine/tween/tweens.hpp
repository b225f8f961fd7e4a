#pragma once
// Making and finding tweens. Shortcuts for an engine type are small functions over `to`, for example:
//
//   Tween fade(Image& image, float alpha, float duration) {
//     return tween::to(image, [&image] { return image.alpha(); }, [&image](float a) { image.setAlpha(a); },
//                      alpha, duration);
//   }
//
// The getter and setter run only while the target lives; a destroyed target kills its tweens quietly.
// Captures of up to 16 bytes (a pointer or two) are stored without allocating.
#include <functional>
#include <string_view>
#include <type_traits>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "engine/tween/tween.hpp"

namespace ink::tween {

template <class T>
concept TweenValue = std::is_same_v<T, float> || std::is_same_v<T, glm::vec2> || std::is_same_v<T, glm::vec3> ||
                     std::is_same_v<T, glm::vec4> || std::is_same_v<T, glm::quat>;

// Tweens a value from what `getter` reads at the tween's start to `end` over `duration` seconds. Quaternions go
// the short way round.
template <TweenValue T>
Tween to(std::type_identity_t<std::function<T()>> getter, std::type_identity_t<std::function<void(T)>> setter, T end,
         float duration);
// The same, owned by `target`: found by killTarget(target), killed quietly when the target is destroyed.
template <TweenValue T>
Tween to(Object& target, std::type_identity_t<std::function<T()>> getter,
         std::type_identity_t<std::function<void(T)>> setter, T end, float duration);

// An empty sequence, playing from the next tween update.
Sequence sequence();
// Calls `fn` after `delay` seconds (of the tween's time: scaled unless set otherwise).
Tween delayedCall(float delay, std::function<void()> fn);

// Free-standing tweens of a target (tweens nested in sequences are spared); how many were killed.
int killTarget(const Object& target, bool complete = false);
int kill(int id, bool complete = false);
int kill(std::string_view id, bool complete = false);
// Every tween, without completing it and without callbacks; then the pools and caches are emptied.
void killAll();
// Free-standing tweens that play now.
int playingCount();
// What new tweens start with (default easing out-quad, auto-kill on, normal update in scaled time).
TweenDefaults& defaults();
// Puts the defaults back.
void resetDefaults();

}  // namespace ink::tween
