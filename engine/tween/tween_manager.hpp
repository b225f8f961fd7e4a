#pragma once
// The per-engine tween service: owns the pooled tweens, runs the free-standing ones each frame or fixed step, and
// finds them by target or id. Game code reaches it through the ink::tween functions.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/app/engine.hpp"
#include "engine/tween/tween_core.hpp"

namespace ink {
class Object;
}

namespace ink::tween::detail {


class TweenManager : public Service {
 public:
  TweenManager() = default;
  ~TweenManager() override;

  TweenDefaults defaults;
  bool installed = false;  // frame hooks added

  TweenCore& create(bool sequence);
  // The live tween behind a handle, or nullptr when it has been killed (or its slot reused).
  TweenCore* resolve(uint32_t slot, uint32_t generation) const;
  uint32_t generation(const TweenCore& t) const { return slots_[t.slot].generation; }

  // Advances every free-standing tween of this update type.
  void update(UpdateType type, float scaledDelta, float unscaledDelta);

  // Moves a tween to a point of its timeline and applies auto-kill.
  void step(TweenCore& t, double elapsed);
  void complete(TweenCore& t);
  // Kills a tween (and its nested ones), optionally completing it first; `quiet` skips onKill.
  void kill(TweenCore& t, bool completeFirst, bool quiet = false);
  // Free-standing tweens only: tweens nested in sequences are spared.
  int killTarget(const Object& target, bool completeFirst);
  int killId(int id, bool completeFirst);
  int killId(std::string_view id, bool completeFirst);
  // Every tween without callbacks; then the pools and caches are emptied.
  void killAll();

  // A tween went into a sequence: the sequence drives it from now on.
  void noteNested() { compact_ = true; }

  // Live tweens (free-standing and nested) and pooled spare ones.
  std::size_t activeCount() const { return live_; }
  std::size_t pooledCount() const;
  // Free-standing tweens that currently play.
  std::size_t playingCount() const;

 private:
  struct Slot {
    std::unique_ptr<TweenCore> core;
    uint32_t generation = 0;
  };
  // Holds off recycling while callbacks may still be running on the stack.
  struct Busy {
    explicit Busy(TweenManager& m) : m(m) { ++m.depth_; }
    ~Busy() {
      if (--m.depth_ == 0) m.collect();
    }
    TweenManager& m;
  };
  void reset(TweenCore& t);
  void retire(TweenCore& t);
  void collect();
  void afterStep(TweenCore& t);
  template <class Match>
  int killMatching(Match match, bool completeFirst);

  std::vector<Slot> slots_;
  std::vector<TweenCore*> running_;  // free-standing tweens in creation order
  std::vector<uint32_t> free_;       // slots ready for reuse
  std::vector<uint32_t> retired_;    // killed, recycled once no callback is on the stack
  std::size_t live_ = 0;
  int depth_ = 0;
  bool clearPools_ = false;
  bool compact_ = false;
};

// The engine's tween service.
TweenManager& manager();
// A new free-standing tweener writing through `access`, towards `end` (packed as readValue packs it).
TweenCore& createTweener(Accessors access, const glm::vec4& end, float duration);

}  // namespace ink::tween::detail
