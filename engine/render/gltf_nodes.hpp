#pragma once
// A glTF file's node tree as a template, so a template file can place a whole model with
// {"template": "Characters/Figure"}: a root named after the file, one object per node (its name and local pose), a
// MeshFilter and MeshRenderer on nodes with a plain mesh, a SkinnedMeshRenderer with its rootBone on nodes with a
// skinned one. Renderers take the materials the primitives name, when those are resources. Clip paths of the file
// run from the same top-level nodes, so an animator on the root plays them.
#include <memory>
#include <string>
#include <vector>

#include "engine/render/mesh.hpp"

namespace tinygltf {
class Model;
}

namespace ink {

class Template;

// `meshes` are the file's meshes in file order. Throws std::runtime_error on a node tree that is not a tree.
std::shared_ptr<Template> buildNodeTemplate(const tinygltf::Model& model, const std::vector<AssetPtr<Mesh>>& meshes,
                                            const std::string& name);

}  // namespace ink
