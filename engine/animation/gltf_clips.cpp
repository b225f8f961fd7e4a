#include "engine/animation/gltf_clips.hpp"

#include <cmath>
#include <limits>
#include <stdexcept>

#include <tiny_gltf.h>

#include "engine/render/gltf_loader.hpp"

namespace ink {
namespace {

std::vector<float> readFloats(const tinygltf::Model& model, int accessorIndex, int components) {
  const auto& acc = model.accessors.at(accessorIndex);
  if (acc.componentType != TINYGLTF_COMPONENT_TYPE_FLOAT) throw std::runtime_error("animation data must be floats");
  if (tinygltf::GetNumComponentsInType(acc.type) != components) throw std::runtime_error("unexpected animation data type");
  const auto& view = model.bufferViews.at(acc.bufferView);
  const auto& buffer = model.buffers.at(view.buffer);
  const size_t stride = acc.ByteStride(view), offset = view.byteOffset + acc.byteOffset;
  if (acc.count && offset + (acc.count - 1) * stride + components * sizeof(float) > buffer.data.size())
    throw std::runtime_error("animation data runs past its buffer");
  std::vector<float> out(acc.count * components);
  for (size_t i = 0; i < acc.count; ++i)
    for (int c = 0; c < components; ++c)
      out[i * components + c] = reinterpret_cast<const float*>(&buffer.data[offset + i * stride])[c];
  return out;
}

std::vector<std::string> nodePaths(const tinygltf::Model& model) {
  std::vector<int> parent(model.nodes.size(), -1);
  for (size_t n = 0; n < model.nodes.size(); ++n)
    for (int child : model.nodes[n].children) parent.at(child) = static_cast<int>(n);
  std::vector<std::string> paths(model.nodes.size());
  for (size_t n = 0; n < model.nodes.size(); ++n) {
    std::string path = model.nodes[n].name;
    for (int p = parent[n], guard = 0; p >= 0 && guard < 1000; p = parent[p], ++guard) path = model.nodes[p].name + "/" + path;
    paths[n] = path;
  }
  return paths;
}

void addChannelCurves(const tinygltf::Model& model, const tinygltf::AnimationSampler& sampler, const std::string& path,
                      const std::string& target, AnimationClip& clip) {
  static const char* const translation[] = {"localPosition.x", "localPosition.y", "localPosition.z"};
  static const char* const rotation[] = {"localRotation.x", "localRotation.y", "localRotation.z", "localRotation.w"};
  static const char* const scale[] = {"localScale.x", "localScale.y", "localScale.z"};
  const char* const* names = target == "translation" ? translation : target == "rotation" ? rotation : target == "scale" ? scale : nullptr;
  if (!names) return;  // morph weights are not animated here
  const int n = target == "rotation" ? 4 : 3;
  const std::vector<float> times = readFloats(model, sampler.input, 1);
  const std::vector<float> values = readFloats(model, sampler.output, n);
  const bool cubic = sampler.interpolation == "CUBICSPLINE", step = sampler.interpolation == "STEP";
  if (values.size() != times.size() * n * (cubic ? 3 : 1)) throw std::runtime_error("animation sampler sizes differ");
  for (int c = 0; c < n; ++c) {
    std::vector<Keyframe> keys;
    for (size_t k = 0; k < times.size(); ++k) {
      const size_t at = cubic ? (k * 3 + 1) * n : k * n;  // cubic: in-tangent, value, out-tangent
      Keyframe key{times[k], values[at + c]};
      if (cubic) key.inTangent = values[at - n + c], key.outTangent = values[at + n + c];
      if (step) key.inTangent = key.outTangent = std::numeric_limits<float>::infinity();
      keys.push_back(key);
    }
    if (!cubic && !step) setLinearTangents(keys, {});
    clip.length = std::max(clip.length, times.empty() ? 0.0f : times.back());
    clip.curves.push_back({path, "", names[c], AnimationCurve(std::move(keys))});
  }
}

}  // namespace

std::vector<AssetPtr<AnimationClip>> loadGltfClips(const std::filesystem::path& file) {
  tinygltf::TinyGLTF gltf;
  tinygltf::Model model;
  std::string err, warn;
  const bool ok = file.extension() == ".glb" ? gltf.LoadBinaryFromFile(&model, &err, &warn, file.string())
                                             : gltf.LoadASCIIFromFile(&model, &err, &warn, file.string());
  if (!ok) throw std::runtime_error("glTF: " + (err.empty() ? std::string("cannot read the file") : err));
  const std::vector<std::string> paths = nodePaths(model);
  std::vector<AssetPtr<AnimationClip>> clips;
  for (size_t a = 0; a < model.animations.size(); ++a) {
    const auto& anim = model.animations[a];
    auto clip = std::make_shared<AnimationClip>();
    clip->setName(anim.name.empty() ? "Animation" + std::to_string(a) : anim.name);
    clip->loop = true;  // files carry no loop flag; a state can play it once
    for (const auto& channel : anim.channels)
      if (channel.target_node >= 0)
        addChannelCurves(model, anim.samplers.at(channel.sampler), paths.at(channel.target_node), channel.target_path, *clip);
    clips.push_back(std::move(clip));
  }
  return clips;
}

LoadedAsset loadGltfModel(const std::filesystem::path& file) {
  LoadedAsset out = loadGltfMeshes(file);
  for (auto& clip : loadGltfClips(file)) {
    if (!out.asset) out.asset = clip;
    else out.subAssets.push_back(std::move(clip));
  }
  if (!out.asset) throw std::runtime_error("glTF file has neither meshes nor animations");
  return out;
}

}  // namespace ink
