#pragma once
// Plays an animator controller on its object: parameters, the current state and cross-fades, pose sampling and
// clip events. The engine evaluates every enabled animator once per frame, after update and routines and before
// lateUpdate, so late behaviours can adjust animated poses.
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/animator_controller.hpp"
#include "engine/animation/clip_bindings.hpp"
#include "engine/core/component.hpp"
#include "engine/scene/field_codecs.hpp"

namespace ink {

class Renderer;

struct AnimatorStateInfo {
  std::string_view name;     // empty when there is no state
  float normalizedTime = 0;  // keeps counting past 1 for looping and finished clips
  float length = 0;          // seconds
  bool loop = false;
  float speed = 1;
  bool isName(std::string_view n) const { return !name.empty() && name == n; }
};

// AlwaysAnimate writes poses every frame; CullUpdateTransforms writes them only while a renderer under the animator
// is visible to some camera (or when asked through ensurePose): headless runs then compute no poses at all. States,
// times and events advance either way.
enum class AnimatorCullingMode { AlwaysAnimate, CullUpdateTransforms };
template <>
struct EnumNames<AnimatorCullingMode> {
  static constexpr std::pair<const char*, AnimatorCullingMode> values[] = {
      {"AlwaysAnimate", AnimatorCullingMode::AlwaysAnimate}, {"CullUpdateTransforms", AnimatorCullingMode::CullUpdateTransforms}};
};

class Animator : public Behaviour {
 public:
  AssetPtr<AnimatorController> controller;
  float speed = 1.0f;
  AnimatorCullingMode cullingMode = AnimatorCullingMode::AlwaysAnimate;

  template <class F>
  static void reflect(F& f) {
    f.field("controller", &Animator::controller);
    f.field("speed", &Animator::speed);
    f.field("cullingMode", &Animator::cullingMode);
  }

  void setFloat(std::string_view name, float v);
  void setInteger(std::string_view name, int v);
  void setBool(std::string_view name, bool v);
  void setTrigger(std::string_view name);
  void resetTrigger(std::string_view name);
  float getFloat(std::string_view name) const;
  int getInteger(std::string_view name) const;
  bool getBool(std::string_view name) const;  // triggers read as bools too
  bool hasParameter(std::string_view name) const;

  // Jumps to a state now (any transition is dropped); an unknown name is a warning and changes nothing.
  void play(std::string_view state, float normalizedTime = 0.0f);
  void crossFade(std::string_view state, float seconds);
  AnimatorStateInfo currentStateInfo() const;
  AnimatorStateInfo nextStateInfo() const;  // the target during a cross-fade
  bool isInTransition() const { return next_ >= 0; }

  // Advances by `dt` seconds of scaled time (the engine calls it each frame).
  void evaluate(float dt);
  // Binds the curves again after the animated hierarchy changed.
  void rebind();
  // Writes this frame's pose now if culling skipped it (for code that reads bones of an unseen figure).
  void ensurePose();
  int poseSamples() const { return poseSamples_; }

  void onEnable() override;
  void onDisable() override;

 private:
  struct Value {
    float f = 0;
    int i = 0;
    bool b = false;
  };
  void ensureReady();
  int parameter(std::string_view name, ParameterType type, const char* verb) const;
  bool conditionsHold(const StateTransition& t) const;
  bool exitTimeReached(const StateTransition& t, float prevNorm, float norm) const;
  const StateTransition* chooseTransition(float prevNorm, float norm) const;
  void startTransition(const StateTransition& t);
  float stateSpeed(int state) const;
  float advance(int state, float& time, float dt);  // returns the previous time
  void fireEvents(int state, float from, float to);
  void samplePose();
  bool poseWanted() const;
  AnimatorStateInfo info(int state, float time) const;

  const AnimatorController* ready_ = nullptr;
  std::vector<Value> values_;
  ClipBindings bindings_;
  std::vector<float> base_, a_, b_;
  int current_ = -1, next_ = -1;
  float time_ = 0, nextTime_ = 0;  // seconds in each state's clip (unwrapped)
  float fadeTime_ = 0, fadeDuration_ = 0;
  mutable std::set<std::string> warned_;
  std::vector<Ref<Renderer>> renderers_;  // under this object, for culling
  bool poseStale_ = false;
  int poseSamples_ = 0;
  int slot_ = -1;
};

}  // namespace ink
