// Beats that only turn the view: look at something, face where a sound comes from.
#include <glm/geometric.hpp>

#include "engine/app/engine.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/world.hpp"
#include "game/autoplay/beat_runner.hpp"

namespace autoplay {

namespace {
constexpr float kOnIt = 3.0f;  // degrees between the view and the point that count as looking at it

class LookRunner : public BeatRunner {
 public:
  explicit LookRunner(const Look& a) : action_(a) {}
  Result step(BotContext& c) override {
    const std::optional<glm::vec3> at = c.senses.locate(action_.target);
    if (!at) return Result::Running;
    const float off = c.steering.aim(c.senses.player(), *at, c.dt, c.input);
    const bool seen = off <= kOnIt && c.senses.sees(*at, c.senses.object(action_.target));
    held_ = seen ? held_ + c.dt : 0.0f;
    return held_ >= action_.seconds ? Result::Done : Result::Running;
  }
  std::string problem(BotContext& c) const override {
    if (!c.senses.locate(action_.target)) return "\"" + action_.target.id + "\" is nowhere to be seen";
    return "cannot keep " + action_.target.describe() + " in view";
  }

 private:
  Look action_;
  float held_ = 0;
};

class FaceRunner : public BeatRunner {
 public:
  explicit FaceRunner(const Face& a) : action_(a) {}
  Result step(BotContext& c) override {
    if (const std::optional<glm::vec3> from = source()) heardAt_ = from;  // turning on once it has stopped
    if (!heardAt_) return Result::Running;
    const PlayerView& view = c.senses.player();
    const glm::vec3 level(heardAt_->x, view.eye.y, heardAt_->z);  // a player turns toward a sound, not up or down to it
    return c.steering.aim(view, level, c.dt, c.input) <= kOnIt ? Result::Done : Result::Running;
  }
  std::string problem(BotContext&) const override {
    return heardAt_ ? "cannot turn toward \"" + action_.sound + "\"" : "no sound \"" + action_.sound + "\" is playing";
  }

 private:
  // Where a positioned sound whose clip matches is playing now.
  std::optional<glm::vec3> source() const {
    for (const ink::AudioSource* s : ink::Engine::current().world().findObjectsOfType<ink::AudioSource>()) {
      if (!s->isPlaying() || s->spatialBlend() <= 0.0f || !s->clip()) continue;
      if (s->clip()->path().find(action_.sound) != std::string::npos) return s->transform().position();
    }
    return std::nullopt;
  }

  Face action_;
  std::optional<glm::vec3> heardAt_;
};
}  // namespace

std::unique_ptr<BeatRunner> makeLookRunner(const Look& action) { return std::make_unique<LookRunner>(action); }
std::unique_ptr<BeatRunner> makeFaceRunner(const Face& action) { return std::make_unique<FaceRunner>(action); }

}  // namespace autoplay
