/*
 * Resolves clip curves to transforms and component properties once, then moves poses between those
 * objects and flat lists of floats. bind fills the tables of channels, transform targets and clip
 * tracks; a channel's number is its position in every value list. From then on read fills a list
 * with the current values, sample overwrites what a clip drives, blend mixes two lists and write
 * puts the result back. A list made before a new bind no longer fits.
 */
#include "engine/animation/clip_bindings.hpp"

#include <algorithm>

#include "engine/animation/animator_controller.hpp"
#include "engine/core/game_object.hpp"

namespace ink {

// Tracks point at the curves inside the clips, so the clips must stay alive and their curve lists
// unchanged until the next bind. A curve whose object or property isn't found gets no track.
void ClipBindings::bind(GameObject& root, const AnimatorController& controller) {
  channels_.clear();
  targets_.clear();
  clips_.clear();
  for (const AnimatorState& state : controller.states) {
    const AnimationClip* clip = state.clip.get();
    if (!clip || std::any_of(clips_.begin(), clips_.end(), [&](const ClipTracks& c) { return c.clip == clip; })) continue;
    ClipTracks tracks{clip, {}};
    for (const CurveBinding& b : clip->curves)
      if (int ch = channelFor(root, b); ch >= 0) tracks.tracks.push_back({ch, &b.curve});
    clips_.push_back(std::move(tracks));
  }
}

int ClipBindings::targetFor(Transform& t) {
  for (size_t i = 0; i < targets_.size(); ++i)
    if (targets_[i].transform == &t) return static_cast<int>(i);
  TransformTarget target{Ref<Transform>(&t), {}};
  std::fill(std::begin(target.channels), std::end(target.channels), -1);
  targets_.push_back(std::move(target));
  return static_cast<int>(targets_.size()) - 1;
}

// Curves of different clips that drive the same value get the same channel number, which lets
// blend mix two poses entry by entry.
int ClipBindings::channelFor(GameObject& root, const CurveBinding& b) {
  Transform* t = b.path.empty() ? &root.transform() : root.transform().find(b.path);
  if (!t) return -1;  // a path missing from this hierarchy animates nothing, as engines do
  if (b.component.empty()) {
    TransformChannel which;
    if (!AnimationClip::parseTransformChannel(b.property, which)) return -1;
    TransformTarget& target = targets_[targetFor(*t)];
    int& ch = target.channels[static_cast<int>(which)];
    if (ch < 0) {
      ch = static_cast<int>(channels_.size());
      channels_.push_back({static_cast<int>(&target - targets_.data()), static_cast<int>(which), nullptr, nullptr});
    }
    return ch;
  }
  const AnimatedProperty* property = AnimatedProperties::instance().find(b.component, b.property);
  if (!property) return -1;
  for (const auto& c : t->gameObject().components())
    if (c->type().name() == b.component) {
      for (size_t i = 0; i < channels_.size(); ++i)
        if (channels_[i].component == c.get() && channels_[i].property == property) return static_cast<int>(i);
      channels_.push_back({-1, 0, Ref<Component>(c.get()), property});
      return static_cast<int>(channels_.size()) - 1;
    }
  return -1;
}

void ClipBindings::read(std::vector<float>& values) const {
  values.resize(channels_.size());
  for (size_t i = 0; i < channels_.size(); ++i) {
    const Channel& ch = channels_[i];
    if (ch.target < 0) {
      values[i] = ch.component ? ch.property->get(*ch.component) : 0.0f;
      continue;
    }
    const Transform* t = targets_[ch.target].transform.get();
    if (!t) continue;
    // Slots 0-2 are position, 3-5 Euler angles, 6-8 scale; slot 7 gives axis 1, the scale's y.
    const int axis = ch.slot % 3;
    if (ch.slot >= static_cast<int>(TransformChannel::RotX)) {
      const glm::quat q = t->localRotation();
      const float parts[4] = {q.x, q.y, q.z, q.w};
      values[i] = parts[ch.slot - static_cast<int>(TransformChannel::RotX)];
    } else {
      values[i] = ch.slot < 3 ? t->localPosition()[axis] : ch.slot < 6 ? t->localEulerAngles()[axis] : t->localScale()[axis];
    }
  }
}

// The list must already hold channelCount() entries, as read leaves it. Undriven channels keep
// their values, and a null or unbound clip changes nothing.
void ClipBindings::sample(const AnimationClip* clip, float time, std::vector<float>& values) const {
  for (const ClipTracks& c : clips_)
    if (c.clip == clip) {
      for (const Track& track : c.tracks) values[track.channel] = track.curve->evaluate(time);
      return;
    }
}

// A quaternion and its negative are the same rotation, so b's is negated when the dot product is
// negative. From (0, 0, 0, 1) to (0, 0, 0, -1) the dot is -1 and the blend stays put; unflipped, w
// = 0.5 would give all zeros. Blended rotations can lose unit length, which write restores.
void ClipBindings::blend(std::vector<float>& a, const std::vector<float>& b, float w) const {
  std::vector<char>& flipped = flipped_;  // per target: b's quaternion lies in the other hemisphere
  flipped.assign(targets_.size(), 0);
  for (size_t t = 0; t < targets_.size(); ++t) {
    const int* rot = &targets_[t].channels[static_cast<int>(TransformChannel::RotX)];
    float dot = 0.0f;
    for (int k = 0; k < 4; ++k)
      if (rot[k] >= 0) dot += a[rot[k]] * b[rot[k]];
    flipped[t] = dot < 0.0f;
  }
  for (size_t i = 0; i < a.size(); ++i) {
    const Channel& ch = channels_[i];
    const bool flip = ch.target >= 0 && ch.slot >= static_cast<int>(TransformChannel::RotX) && flipped[ch.target];
    a[i] += ((flip ? -b[i] : b[i]) - a[i]) * w;
  }
}

void ClipBindings::write(const std::vector<float>& values) const {
  for (const Channel& ch : channels_)
    if (ch.target < 0 && ch.component) ch.property->set(*ch.component, values[&ch - channels_.data()]);
  for (const TransformTarget& target : targets_) {
    Transform* t = target.transform.get();
    if (!t) continue;
    auto apply = [&](int first, glm::vec3 v, auto&& set) {
      bool any = false;
      for (int a = 0; a < 3; ++a)
        if (int ch = target.channels[first + a]; ch >= 0) v[a] = values[ch], any = true;
      if (any) set(v);
    };
    apply(0, t->localPosition(), [&](const glm::vec3& v) { t->setLocalPosition(v); });
    // Tested up front because the argument localEulerAngles() would be computed even when no
    // channel drives it.
    if (target.channels[3] >= 0 || target.channels[4] >= 0 || target.channels[5] >= 0)
      apply(3, t->localEulerAngles(), [&](const glm::vec3& v) { t->setLocalEulerAngles(v); });
    apply(6, t->localScale(), [&](const glm::vec3& v) { t->setLocalScale(v); });
    const int* rot = &target.channels[static_cast<int>(TransformChannel::RotX)];
    // Comes after the Euler angles, so driven quaternion parts win over them; undriven parts keep
    // the present rotation's values.
    if (rot[0] >= 0 || rot[1] >= 0 || rot[2] >= 0 || rot[3] >= 0) {
      const glm::quat now = t->localRotation();
      auto part = [&](int k, float fallback) { return rot[k] >= 0 ? values[rot[k]] : fallback; };
      glm::quat q(part(3, now.w), part(0, now.x), part(1, now.y), part(2, now.z));
      const float len = glm::length(q);
      // A blend can cancel out to almost nothing; the old rotation then stays, as the division
      // would be meaningless.
      if (len > 1e-6f) t->setLocalRotation(q / len);
    }
  }
}

}  // namespace ink
