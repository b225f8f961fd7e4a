/*
 * Resets the tween defaults and, on the first call for an engine, hooks the tween service into its
 * frame and fixed-step phases.
 */
#include "engine/tween/tween_module.hpp"

#include "engine/app/engine.hpp"
#include "engine/tween/tween_manager.hpp"

namespace ink {

void installTweenModule(Engine& engine) {
  auto& tweens = engine.service<tween::detail::TweenManager>();
  tweens.defaults = {};
  // A second pair of hooks would advance tweens twice per frame.
  if (tweens.installed) return;
  tweens.installed = true;
  Time& time = engine.time();
  engine.addHook(Phase::Update, [&tweens, &time] {
    tweens.update(UpdateType::Normal, time.deltaTime(), time.unscaledDeltaTime());
  });
  engine.addHook(Phase::FixedStep, [&tweens, &time] {
    tweens.update(UpdateType::Fixed, time.fixedDeltaTime(), time.fixedDeltaTime());
  });
}

}  // namespace ink
