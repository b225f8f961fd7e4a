#pragma once
// A clip: float curves that drive transform channels or registered component properties of the animated object's
// descendants (by "/"-separated path), and events at times.
#include <filesystem>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/animation/animation_event.hpp"
#include "engine/math/animation_curve.hpp"
#include "engine/resources/asset.hpp"

namespace ink {

// Transform channels a curve may drive: "localPosition.x", "localEulerAngles.y", "localScale.z", "localRotation.w"
// (quaternion parts, blended and normalised; they win over Euler curves on the same object).
enum class TransformChannel { PosX, PosY, PosZ, EulerX, EulerY, EulerZ, ScaleX, ScaleY, ScaleZ, RotX, RotY, RotZ, RotW, Count };

struct CurveBinding {
  std::string path;       // "" is the animated object itself
  std::string component;  // empty for transform channels
  std::string property;
  AnimationCurve curve;
};

// Clip files with a length between 0 and this (one millisecond) are refused.
inline constexpr float kMinClipLength = 0.001f;

class AnimationClip : public Asset {
 public:
  std::vector<CurveBinding> curves;
  std::vector<AnimationEvent> events;  // sorted by time
  float length = 0.0f;
  bool loop = false;

  // Parses a channel name; false when it is not a transform channel.
  static bool parseTransformChannel(std::string_view property, TransformChannel& out);
  void sortEvents();
};

// Fills the tangents of keys not marked in `keep` from their neighbours' slopes (straight segments).
void setLinearTangents(std::vector<Keyframe>& keys, const std::vector<bool>& keep);

// Reads a .anim file: {"length": 1, "loop": true, "curves": [{"path": "Arm", "property": "localPosition.y",
// "keys": [[0, 0], [1, 2]]}, {"component": "Lantern", "property": "m_Glow", "keys": [...]}],
// "events": [{"time": 0.5, "function": "PlayWake", "string": "", "float": 0, "int": 0}]}.
// Keys are [time, value] (tangents follow the neighbours, so straight lines) or [time, value, in, out].
AssetPtr<AnimationClip> loadAnimationClipFile(const std::filesystem::path& file);
AssetPtr<AnimationClip> parseAnimationClip(const nlohmann::json& j, std::string name);

}  // namespace ink
