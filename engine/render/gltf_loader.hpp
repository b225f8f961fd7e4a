#pragma once
// glTF 2.0 models (.gltf, .glb): each mesh becomes a Mesh (its primitives as sub-meshes) with the skin of the node
// that uses it. The file's first mesh is the resource; the others are its sub-assets.
#include <filesystem>

#include "engine/resources/resources.hpp"

namespace ink {

LoadedAsset loadGltfFile(const std::filesystem::path& file);
// As loadGltfFile, but a file without meshes gives an empty result (animation-only files).
LoadedAsset loadGltfMeshes(const std::filesystem::path& file);

}  // namespace ink
