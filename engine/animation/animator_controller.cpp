/*
 * Reads a controller document and turns the state and parameter names in it into indices, so that
 * the Animator can follow transitions without comparing strings. ControllerReader works in a fixed
 * order: parameters, all state names, state bodies, any-state transitions, then the default state.
 * An unknown name throws, and the loader hands out the controller only after the whole document
 * has been read.
 */
#include "engine/animation/animator_controller.hpp"

#include <algorithm>
#include <climits>
#include <cmath>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "engine/app/engine.hpp"
#include "engine/io/json_text.hpp"
#include "engine/resources/resources.hpp"

namespace ink {

// Returns the first match or -1. The index is also the form in which transitions and the Animator
// refer to a state, so reordering `states` after loading would break them.
int AnimatorController::findState(std::string_view name) const {
  for (size_t i = 0; i < states.size(); ++i)
    if (states[i].name == name) return static_cast<int>(i);
  return -1;
}

int AnimatorController::findParameter(std::string_view name) const {
  for (size_t i = 0; i < parameters.size(); ++i)
    if (parameters[i].name == name) return static_cast<int>(i);
  return -1;
}

namespace {

using json = nlohmann::json;

ParameterType parseType(const std::string& s) {
  if (s == "float") return ParameterType::Float;
  if (s == "int") return ParameterType::Int;
  if (s == "bool") return ParameterType::Bool;
  if (s == "trigger") return ParameterType::Trigger;
  throw std::runtime_error("unknown parameter type '" + s + "'");
}

ConditionMode parseMode(const std::string& s) {
  static const std::pair<const char*, ConditionMode> modes[] = {{"if", ConditionMode::If}, {"ifNot", ConditionMode::IfNot},
      {"greater", ConditionMode::Greater}, {"less", ConditionMode::Less}, {"equals", ConditionMode::Equals},
      {"notEqual", ConditionMode::NotEqual}};
  for (const auto& [n, m] : modes)
    if (s == n) return m;
  throw std::runtime_error("unknown condition mode '" + s + "'");
}

// One default serves float and int parameters: an int takes the whole part, held within int.
int wholePart(float v) { return int(std::clamp(std::trunc(double(v)), double(INT_MIN), double(INT_MAX))); }

// Fills a controller it does not own, which must outlive the reader. state_ holds the name of the
// state being read, for naming clips written inline.
class ControllerReader {
 public:
  explicit ControllerReader(AnimatorController& c) : c_(c) {}

  void read(const json& j) {
    // Parameters come first because speed parameters and conditions look them up by name.
    for (const auto& p : j.value("parameters", json::array())) readParameter(p);
    // The first pass adds only names, so a transition can point to a state listed further down, or
    // back to its own.
    for (const auto& s : j.at("states")) {
      AnimatorState state;
      state.name = s.at("name").get<std::string>();
      if (c_.findState(state.name) >= 0) throw std::runtime_error("state '" + state.name + "' appears twice");
      c_.states.push_back(std::move(state));
    }
    if (c_.states.empty()) throw std::runtime_error("a controller needs at least one state");
    const auto& states = j.at("states");
    // `states` no longer grows from here on, which keeps the reference passed to readState valid.
    for (size_t i = 0; i < states.size(); ++i) readState(states[i], c_.states[i]);
    for (const auto& t : j.value("anyState", json::array())) c_.anyStateTransitions.push_back(readTransition(t));
    // Without a defaultState the first state listed is the one to start in.
    c_.defaultState = j.contains("defaultState") ? stateIndex(j["defaultState"].get<std::string>()) : 0;
  }

 private:
  void readParameter(const json& p) {
    AnimatorParameter param{p.at("name").get<std::string>(), parseType(p.value("type", "float"))};
    if (p.contains("default")) {
      const json& d = p["default"];
      // A boolean default sets only the bool value. A number sets both float and int: 2.7 is kept
      // as 2.7 and 2, and -2.7 as -2.7 and -2.
      if (d.is_boolean()) param.defaultBool = d.get<bool>();
      else param.defaultFloat = finiteFloatOf(d, "a parameter's default"), param.defaultInt = wholePart(param.defaultFloat);
    }
    c_.parameters.push_back(std::move(param));
  }

  void readState(const json& s, AnimatorState& state) {
    // Has to be set before readClip, which builds a clip's fallback name from it.
    state_ = state.name;
    state.speed = s.value("speed", 1.0f);
    if (s.contains("speedParameter")) state.speedParameter = parameterIndex(s["speedParameter"].get<std::string>());
    if (s.contains("clip")) state.clip = readClip(s["clip"]);
    // Only a document that mentions "loop" sets 1 or 0; otherwise the field keeps its initial
    // value.
    if (s.contains("loop")) state.loop = s["loop"].get<bool>() ? 1 : 0;
    for (const auto& t : s.value("transitions", json::array())) state.transitions.push_back(readTransition(t));
  }

  // A string is a resource path and needs a current engine to load it; anything else is parsed as
  // a clip in place, so a state "Walk" with an unnamed clip gets "Walk clip".
  AssetPtr<AnimationClip> readClip(const json& clip) {
    if (clip.is_string()) {
      const std::string path = clip.get<std::string>();
      // "Models/Figure#Walk" names a model's clip.
      AssetPtr<AnimationClip> loaded = Engine::current().resources().load<AnimationClip>(path);
      // A path that yields no clip fails the whole controller instead of leaving a state that
      // plays nothing.
      if (!loaded) throw std::runtime_error("clip '" + path + "' not found");
      return loaded;
    }
    return parseAnimationClip(clip, clip.value("name", state_ + " clip"));
  }

  StateTransition readTransition(const json& t) {
    StateTransition tr;
    tr.to = stateIndex(t.at("to").get<std::string>());
    tr.hasExitTime = t.value("hasExitTime", false);
    // With hasExitTime and no exitTime given, the source plays through once, since the default is
    // 1.
    tr.exitTime = t.value("exitTime", tr.hasExitTime ? 1.0f : 0.0f);
    tr.duration = t.value("duration", 0.0f);
    tr.fixedDuration = t.value("fixedDuration", true);
    tr.offset = t.value("offset", 0.0f);
    tr.canTransitionToSelf = t.value("canTransitionToSelf", false);
    for (const auto& c : t.value("conditions", json::array())) {
      TransitionCondition cond{parameterIndex(c.at("parameter").get<std::string>()), parseMode(c.value("mode", "if")),
                               c.value("threshold", 0.0f)};
      tr.conditions.push_back(cond);
    }
    // With neither, conditionsHold and exitTimeReached would both pass at once, and the state
    // would be left on its first evaluated frame.
    if (!tr.hasExitTime && tr.conditions.empty())
      throw std::runtime_error("a transition to '" + c_.states[tr.to].name + "' needs an exit time or a condition");
    return tr;
  }

  int stateIndex(const std::string& name) const {
    const int i = c_.findState(name);
    if (i < 0) throw std::runtime_error("unknown state '" + name + "'");
    return i;
  }
  int parameterIndex(const std::string& name) const {
    const int i = c_.findParameter(name);
    if (i < 0) throw std::runtime_error("unknown parameter '" + name + "'");
    return i;
  }

  AnimatorController& c_;
  std::string state_;
};

}  // namespace

// "Door.controller" yields a controller named "Door". If reading throws, the half-filled
// controller is released with the shared pointer.
AssetPtr<AnimatorController> loadAnimatorControllerFile(const std::filesystem::path& file) {
  const json doc = readJson(file);
  auto controller = std::make_shared<AnimatorController>();
  controller->setName(file.stem().string());
  ControllerReader(*controller).read(doc);
  return controller;
}

}  // namespace ink
