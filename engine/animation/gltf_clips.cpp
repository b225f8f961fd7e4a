/*
 * Turns glTF animations into clips whose curves each drive one number of one node's transform.
 * gltfClips makes a clip per animation and passes its channels to addChannelCurves, which splits
 * the sampler's vectors into one curve per component, with the node's path from NodePaths. The
 * sampler data is copied into the keys, so clips don't depend on the parsed model afterwards.
 * Malformed input is reported by throwing std::runtime_error.
 */
#include "engine/animation/gltf_clips.hpp"

#include <cmath>
#include <limits>
#include <stdexcept>

#include <tiny_gltf.h>

#include "engine/render/gltf_loader.hpp"
#include "engine/render/gltf_model.hpp"

namespace ink {
namespace {

// Deeper node chains than this are cycles or hostile files.
constexpr int kMaxNodeDepth = 1000;
// The depth limit alone isn't enough: 1000 names of 1000 characters would make a million, copied
// again at every step.
constexpr size_t kMaxPathLength = 4096;

// Flattens the accessor element by element: two VEC3 values become x0 y0 z0 x1 y1 z1.
std::vector<float> readFloats(const tinygltf::Model& model, int accessorIndex, int type, const char* use) {
  gltf::Accessor a(model, accessorIndex, use);
  a.require(type, {TINYGLTF_COMPONENT_TYPE_FLOAT});
  std::vector<float> out;
  out.reserve(a.count() * size_t(a.components()));
  for (size_t i = 0; i < a.count(); ++i)
    for (int c = 0; c < a.components(); ++c) out.push_back(a.asFloat(i, c));
  return out;
}

// Paths of animated nodes from the top level, made on demand: only channel targets need one.
class NodePaths {
 public:
  // A parent of -1 marks a top-level node. Checking the children here lets of() follow parents
  // without range checks.
  explicit NodePaths(const tinygltf::Model& model) : model_(model), parent_(model.nodes.size(), -1), paths_(model.nodes.size()) {
    for (size_t n = 0; n < model.nodes.size(); ++n)
      for (int child : model.nodes[n].children) {
        if (child < 0 || size_t(child) >= model.nodes.size()) throw std::runtime_error("glTF: a node names a missing child");
        parent_[size_t(child)] = static_cast<int>(n);
      }
  }
  size_t size() const { return paths_.size(); }
  // Climbs from the node and puts each parent's name in front: "Knee", "Hip/Knee",
  // "Armature/Hip/Knee". The caller must check that the node is below size().
  const std::string& of(size_t node) {
    std::string& path = paths_[node];
    if (made_[node]) return path;
    path = model_.nodes[node].name;
    for (int p = parent_[node], depth = 0; p >= 0; p = parent_[size_t(p)], ++depth) {
      // A cycle or a hostile chain would grow the path without end.
      if (depth >= kMaxNodeDepth || path.size() > kMaxPathLength) throw std::runtime_error("glTF: nodes nest too deeply");
      path = model_.nodes[size_t(p)].name + "/" + path;
    }
    // Set after the climb, so a path cut short by a throw is not taken for a finished one. An
    // empty path can't serve as the mark, since nodes may have no name.
    made_[node] = true;
    return path;
  }

 private:
  const tinygltf::Model& model_;
  std::vector<int> parent_;
  std::vector<std::string> paths_;
  // Sized from paths_, so it must stay declared after it.
  std::vector<bool> made_ = std::vector<bool>(paths_.size());
};

void addChannelCurves(const tinygltf::Model& model, const tinygltf::AnimationSampler& sampler, const std::string& path,
                      const std::string& target, AnimationClip& clip) {
  static const char* const translation[] = {"localPosition.x", "localPosition.y", "localPosition.z"};
  static const char* const rotation[] = {"localRotation.x", "localRotation.y", "localRotation.z", "localRotation.w"};
  static const char* const scale[] = {"localScale.x", "localScale.y", "localScale.z"};
  const char* const* names = target == "translation" ? translation : target == "rotation" ? rotation : target == "scale" ? scale : nullptr;
  if (!names) return;  // morph weights are not animated here
  const int n = target == "rotation" ? 4 : 3;
  const std::vector<float> times = readFloats(model, sampler.input, TINYGLTF_TYPE_SCALAR, "animation input");
  const std::vector<float> values =
      readFloats(model, sampler.output, n == 4 ? TINYGLTF_TYPE_VEC4 : TINYGLTF_TYPE_VEC3, "animation output");
  const bool cubic = sampler.interpolation == "CUBICSPLINE", step = sampler.interpolation == "STEP";
  // The exact match keeps the indexing below in range: two cubic VEC3 keys need 2 * 3 * 3 = 18
  // floats.
  if (values.size() != times.size() * n * (cubic ? 3 : 1)) throw std::runtime_error("glTF: animation sampler sizes differ");
  for (float t : times)
    if (!std::isfinite(t)) throw std::runtime_error("glTF: an animation key time is not finite");
  for (int c = 0; c < n; ++c) {
    std::vector<Keyframe> keys;
    for (size_t k = 0; k < times.size(); ++k) {
      // For key 1 of a cubic VEC3, at is (1 * 3 + 1) * 3 = 12: in-tangents lie at 9-11, values at
      // 12-14, out-tangents at 15-17.
      const size_t at = cubic ? (k * 3 + 1) * n : k * n;  // cubic: in-tangent, value, out-tangent
      Keyframe key{times[k], values[at + c]};
      if (cubic) key.inTangent = values[at - n + c], key.outTangent = values[at + n + c];
      if (step) key.inTangent = key.outTangent = std::numeric_limits<float>::infinity();
      keys.push_back(key);
    }
    // Any other interpolation name, or none, counts as linear. Cubic and step keys already carry
    // their tangents.
    if (!cubic && !step) setLinearTangents(keys, {});
    // The clip lasts as long as its longest channel: ends at 1.2 and 2.0 seconds give 2.0.
    clip.length = std::max(clip.length, times.empty() ? 0.0f : times.back());
    // The empty component name makes ClipBindings treat the property as a transform channel.
    clip.curves.push_back({path, "", names[c], AnimationCurve(std::move(keys))});
  }
}

}  // namespace

std::vector<AssetPtr<AnimationClip>> gltfClips(const tinygltf::Model& model) {
  NodePaths paths(model);
  std::vector<AssetPtr<AnimationClip>> clips;
  for (size_t a = 0; a < model.animations.size(); ++a) {
    const auto& anim = model.animations[a];
    auto clip = std::make_shared<AnimationClip>();
    clip->setName(anim.name.empty() ? "Animation" + std::to_string(a) : anim.name);
    clip->loop = true;  // files carry no loop flag; a state can play it once
    for (const auto& channel : anim.channels) {
      if (channel.target_node < 0) continue;
      if (size_t(channel.target_node) >= paths.size() || channel.sampler < 0 || size_t(channel.sampler) >= anim.samplers.size())
        throw std::runtime_error("glTF: an animation channel names a missing node or sampler");
      addChannelCurves(model, anim.samplers[size_t(channel.sampler)], paths.of(size_t(channel.target_node)),
                       channel.target_path, *clip);
    }
    clips.push_back(std::move(clip));
  }
  return clips;
}

LoadedAsset loadGltfModel(const std::filesystem::path& file) {
  tinygltf::Model model;
  gltf::readModel(file, model);
  LoadedAsset out = gltfMeshes(model, file.stem().string());
  for (auto& clip : gltfClips(model)) {
    if (!out.asset) out.asset = clip;
    else out.subAssets.push_back(std::move(clip));
  }
  // Reached without an asset when gltfMeshes returned none and there was no clip to take its
  // place.
  if (!out.asset) throw std::runtime_error("glTF file has neither meshes nor animations");
  return out;
}

}  // namespace ink
