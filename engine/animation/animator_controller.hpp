#pragma once
// A state machine of clips: parameters, states with speeds, the default state, transitions on conditions with exit
// times and cross-fades, and transitions from any state.
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/animation_clip.hpp"
#include "engine/resources/asset.hpp"

namespace ink {

enum class ParameterType { Float, Int, Bool, Trigger };
enum class ConditionMode { If, IfNot, Greater, Less, Equals, NotEqual };

struct AnimatorParameter {
  std::string name;
  ParameterType type = ParameterType::Float;
  float defaultFloat = 0.0f;
  int defaultInt = 0;
  bool defaultBool = false;
};

struct TransitionCondition {
  int parameter = -1;  // index into the controller's parameters
  ConditionMode mode = ConditionMode::If;
  float threshold = 0.0f;
};

struct StateTransition {
  int to = -1;
  bool hasExitTime = false;
  float exitTime = 1.0f;       // normalised time of the source state
  float duration = 0.0f;       // cross-fade length
  bool fixedDuration = true;   // seconds; otherwise a fraction of the source state's length
  float offset = 0.0f;         // normalised start time in the target state
  bool canTransitionToSelf = false;  // any-state transitions only
  std::vector<TransitionCondition> conditions;
};

struct AnimatorState {
  std::string name;
  AssetPtr<AnimationClip> clip;  // may be null: an empty state of one second
  float speed = 1.0f;
  int speedParameter = -1;       // a float parameter multiplying the speed
  int loop = -1;                 // 0 or 1 overrides the clip's own loop flag
  std::vector<StateTransition> transitions;
  float length() const { return clip && clip->length > 0.0f ? clip->length : 1.0f; }
  bool loops() const { return loop >= 0 ? loop == 1 : clip ? clip->loop : true; }
};

class AnimatorController : public Asset {
 public:
  std::vector<AnimatorParameter> parameters;
  std::vector<AnimatorState> states;
  std::vector<StateTransition> anyStateTransitions;
  int defaultState = 0;

  int findState(std::string_view name) const;
  int findParameter(std::string_view name) const;
};

// Reads a .controller file:
// {"parameters": [{"name": "Speed", "type": "float", "default": 0}, {"name": "Attack", "type": "trigger"}],
//  "defaultState": "Idle",
//  "states": [{"name": "Idle", "clip": "Animations/Idle", "speed": 1, "speedParameter": "Speed", "loop": true,
//              "transitions": [{"to": "Walk", "conditions": [{"parameter": "Speed", "mode": "greater",
//                               "threshold": 0.1}], "hasExitTime": false, "exitTime": 0.9, "duration": 0.25}]}],
//  "anyState": [{"to": "Attack", "conditions": [{"parameter": "Attack", "mode": "if"}]}]}
// Clips are resource paths, or clip objects written in place (as in a .anim file).
AssetPtr<AnimatorController> loadAnimatorControllerFile(const std::filesystem::path& file);

}  // namespace ink
