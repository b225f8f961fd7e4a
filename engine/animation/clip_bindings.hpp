#pragma once
// An animator's link from the curves of its controller's clips to the objects they drive, resolved once per
// hierarchy. Poses are sampled into a flat list of channel values, so cross-fades blend two lists.
#include <vector>

#include "engine/animation/animated_properties.hpp"
#include "engine/animation/animation_clip.hpp"
#include "engine/core/transform.hpp"

namespace ink {

class GameObject;
class AnimatorController;

class ClipBindings {
 public:
  void bind(GameObject& root, const AnimatorController& controller);
  size_t channelCount() const { return channels_.size(); }
  // The driven values as they are now.
  void read(std::vector<float>& values) const;
  // Overwrites the channels `clip` drives with its curves at `time` (seconds, already wrapped or clamped).
  void sample(const AnimationClip* clip, float time, std::vector<float>& values) const;
  void write(const std::vector<float>& values) const;
  // a = a + (b - a) * w, taking rotations the short way round.
  void blend(std::vector<float>& a, const std::vector<float>& b, float w) const;

 private:
  struct Track {
    int channel;
    const AnimationCurve* curve;
  };
  struct ClipTracks {
    const AnimationClip* clip;
    std::vector<Track> tracks;
  };
  struct Channel {
    int target = -1;  // transform target, or -1 for a component property
    int slot = 0;
    Ref<Component> component;
    const AnimatedProperty* property = nullptr;
  };
  struct TransformTarget {
    Ref<Transform> transform;
    int channels[static_cast<int>(TransformChannel::Count)];
  };
  int channelFor(GameObject& root, const CurveBinding& binding);
  int targetFor(Transform& t);

  std::vector<Channel> channels_;
  std::vector<TransformTarget> targets_;
  std::vector<ClipTracks> clips_;
  mutable std::vector<char> flipped_;
};

}  // namespace ink
