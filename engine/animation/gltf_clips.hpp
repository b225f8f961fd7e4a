#pragma once
// Animations of glTF files as clips. Curve paths run from the file's top-level nodes ("Armature/Hip/Knee"), so an
// animator sits on the object whose children are those nodes. Controllers name them "Models/Figure#Walk".
#include <filesystem>
#include <vector>

#include "engine/animation/animation_clip.hpp"
#include "engine/resources/resources.hpp"

namespace tinygltf {
class Model;
}

namespace ink {

std::vector<AssetPtr<AnimationClip>> gltfClips(const tinygltf::Model& model);
// The file's meshes and its clips as sub-assets; the first mesh (or, without one, the first clip) is the resource.
LoadedAsset loadGltfModel(const std::filesystem::path& file);

}  // namespace ink
