#pragma once
// Option types shared by tweens and sequences.
#include <cstdint>

#include "engine/tween/ease.hpp"

namespace ink {

// How a tween repeats: from the start again, back and forth, or from where the last loop ended.
enum class LoopType : uint8_t { Restart, Yoyo, Incremental };

// Which clock drives a tween: the frame (after behaviours' update) or each fixed step.
enum class UpdateType : uint8_t { Normal, Fixed };

// How a rotation tween moves.
enum class RotateMode : uint8_t {
  Shortest,      // the short way between the two orientations
  Euler,         // through Euler angles, which may differ by more than 360 degrees
  LocalAxisAdd,  // adds the angles about the node's own local axes; 360 is one full turn
};

// Loops of -1 repeat for ever.
constexpr int kInfiniteLoops = -1;

// What a new tween starts with.
struct TweenDefaults {
  Ease ease = Ease::OutQuad;
  float overshoot = ease::kDefaultOvershoot;
  bool autoKill = true;
  LoopType loopType = LoopType::Restart;
  UpdateType updateType = UpdateType::Normal;
  bool unscaled = false;
};

}  // namespace ink
