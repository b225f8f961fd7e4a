/*
 * Turns JSON into a clip: each curve goes through readKeys, which has setLinearTangents fill the
 * tangents the document leaves out, then the events are read and the length is settled. Bad input
 * throws partway, so a caller gets a whole clip or none. Events are sorted at the end, whatever
 * order the document lists them in.
 */
#include "engine/animation/animation_clip.hpp"

#include <algorithm>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "engine/animation/animated_properties.hpp"
#include "engine/io/json_text.hpp"

namespace ink {

// The match is exact and case-sensitive; on false `out` keeps whatever it held.
bool AnimationClip::parseTransformChannel(std::string_view p, TransformChannel& out) {
  static const std::pair<const char*, TransformChannel> names[] = {
      {"localPosition.x", TransformChannel::PosX},     {"localPosition.y", TransformChannel::PosY},
      {"localPosition.z", TransformChannel::PosZ},     {"localEulerAngles.x", TransformChannel::EulerX},
      {"localEulerAngles.y", TransformChannel::EulerY}, {"localEulerAngles.z", TransformChannel::EulerZ},
      {"localScale.x", TransformChannel::ScaleX},      {"localScale.y", TransformChannel::ScaleY},
      {"localScale.z", TransformChannel::ScaleZ},      {"localRotation.x", TransformChannel::RotX},
      {"localRotation.y", TransformChannel::RotY},     {"localRotation.z", TransformChannel::RotZ},
      {"localRotation.w", TransformChannel::RotW}};
  for (const auto& [name, channel] : names)
    if (p == name) {
      out = channel;
      return true;
    }
  return false;
}

// The sort is stable, so events that share a time stay in document order and fire in that order.
void AnimationClip::sortEvents() {
  std::stable_sort(events.begin(), events.end(), [](const auto& a, const auto& b) { return a.time < b.time; });
}

// For keys (0, 0), (1, 2), (3, 2) the middle key gets an in tangent of 2 and an out tangent of 0.
// The first key's in and the last key's out have no neighbour and become 0. A `keep` shorter than
// `keys` leaves the rest unmarked.
void setLinearTangents(std::vector<Keyframe>& keys, const std::vector<bool>& keep) {
  auto slope = [&](size_t a, size_t b) {
    const float dt = keys[b].time - keys[a].time;
    // Two keys at the same time would divide by zero, so they get a flat slope instead.
    return dt > 0.0f ? (keys[b].value - keys[a].value) / dt : 0.0f;
  };
  for (size_t i = 0; i < keys.size(); ++i) {
    if (i < keep.size() && keep[i]) continue;
    keys[i].inTangent = i > 0 ? slope(i - 1, i) : 0.0f;
    keys[i].outTangent = i + 1 < keys.size() ? slope(i, i + 1) : 0.0f;
  }
}

namespace {

AnimationCurve readKeys(const nlohmann::json& keys) {
  if (!keys.is_array() || keys.empty()) throw std::runtime_error("a curve needs a list of keys");
  std::vector<Keyframe> out;
  std::vector<bool> explicitTangents;
  for (const auto& k : keys) {
    // Tangents come as a pair or not at all; three numbers are refused.
    if (!k.is_array() || (k.size() != 2 && k.size() != 4)) throw std::runtime_error("a key is [time, value] or [time, value, in, out]");
    Keyframe key{finiteFloatOf(k[0], "a key's time"), finiteFloatOf(k[1], "a key's value")};
    if (k.size() == 4) key.inTangent = finiteFloatOf(k[2], "a tangent"), key.outTangent = finiteFloatOf(k[3], "a tangent");
    out.push_back(key);
    explicitTangents.push_back(k.size() == 4);
  }
  setLinearTangents(out, explicitTangents);
  return AnimationCurve(std::move(out));
}

}  // namespace

AssetPtr<AnimationClip> loadAnimationClipFile(const std::filesystem::path& file) {
  return parseAnimationClip(readJson(file), file.stem().string());
}

AssetPtr<AnimationClip> parseAnimationClip(const nlohmann::json& j, std::string name) {
  if (!j.is_object()) throw std::runtime_error("a clip is one object");
  auto clip = std::make_shared<AnimationClip>();
  clip->setName(std::move(name));
  clip->loop = j.value("loop", false);
  for (const auto& c : j.value("curves", nlohmann::json::array())) {
    CurveBinding b{c.value("path", ""), c.value("component", ""), c.at("property").get<std::string>(), readKeys(c.at("keys"))};
    TransformChannel channel;
    // An empty component means a transform curve, whose property name must be known now. A
    // component curve passes here without a lookup in AnimatedProperties.
    if (b.component.empty() && !AnimationClip::parseTransformChannel(b.property, channel))
      throw std::runtime_error("unknown transform property '" + b.property + "'");
    // Curves lasting 1 s and 2.5 s give a length of 2.5; event times do not extend it.
    clip->length = std::max(clip->length, b.curve.duration());
    clip->curves.push_back(std::move(b));
  }
  for (const auto& e : j.value("events", nlohmann::json::array())) {
    AnimationEvent ev{finiteFloatOf(e.at("time"), "an event's time"), e.at("function").get<std::string>(),
                      e.value("string", ""), e.contains("float") ? finiteFloatOf(e["float"], "an event's float") : 0.0f,
                      e.contains("int") ? intOf(e["int"], "an event's int") : 0};
    clip->events.push_back(std::move(ev));
  }
  // An explicit length replaces the one taken from the curves, even when it is shorter.
  if (j.contains("length")) clip->length = finiteFloatOf(j["length"], "a clip's length");
  if (clip->length < 0.0f) throw std::runtime_error("a clip's length cannot be negative");
  // A looping clip shorter than this would fire its events thousands of times a frame.
  if (clip->length > 0.0f && clip->length < kMinClipLength)
    throw std::runtime_error("a clip's length must be at least 1 ms (or 0)");
  clip->sortEvents();
  return clip;
}

}  // namespace ink
