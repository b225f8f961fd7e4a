// The shipped templates and scenes against the generated models they show: every part they name exists, loads
// through the engine with one sub-mesh per material the renderer lists (in the model's slot order), and sits where
// the model's node tree puts it; every template loads without complaint; a few parts have their expected size.
#include <filesystem>
#include <fstream>
#include <map>

#include <glm/gtc/matrix_transform.hpp>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <tiny_gltf.h>

#include "engine/math/mathf.hpp"
#include "engine/render/material.hpp"
#include "engine/render/mesh.hpp"
#include "engine/resources/resources.hpp"
#include "engine/scene/template.hpp"
#include "tests/game/support/game_fixture.hpp"

namespace {

namespace fs = std::filesystem;
using json = nlohmann::json;

const fs::path kContent = fs::path(INKTIDE_SOURCE_DIR) / "content";

// One rendered mesh as a content file states it, to be compared with the same part read from the
// model.
struct ShownPart {
  std::string where;      // file and object, for messages
  std::string model, part;
  glm::mat4 pose;          // relative to the file's top-level object
  std::vector<std::string> materials;
};

// A missing key arrives as null json, which is no array and so gives the fallback.
glm::vec3 vec3Of(const json& j, glm::vec3 fallback) { return j.is_array() ? glm::vec3(j[0], j[1], j[2]) : fallback; }

// A point is scaled first, then turned, then moved. Missing keys mean no move, no turn and a scale
// of 1.
glm::mat4 localPose(const json& o) {
  const glm::vec3 p = vec3Of(o.value("position", json()), glm::vec3(0.0f));
  const glm::vec3 r = vec3Of(o.value("rotation", json()), glm::vec3(0.0f));
  const glm::vec3 s = vec3Of(o.value("scale", json()), glm::vec3(1.0f));
  return glm::translate(glm::mat4(1.0f), p) * glm::mat4_cast(ink::quat::euler(r)) * glm::scale(glm::mat4(1.0f), s);
}

// Objects of a file that show a model's part; template instances are checked in their own file.
void collect(const json& o, const glm::mat4& parent, const std::string& where, std::vector<ShownPart>& out) {
  // Skips the whole subtree, children written under the instance included.
  if (o.contains("template")) return;
  const glm::mat4 pose = parent * localPose(o);
  const std::string name = where + "/" + o.value("name", std::string("?"));
  ShownPart shown{name, "", "", pose, {}};
  for (const json& c : o.value("components", json::array())) {
    if (c.value("type", "") == "MeshFilter") {
      const std::string mesh = c.value("mesh", "");
      // "Models/Props/Door#Leaf" splits into model "Models/Props/Door" and part "Leaf"; a mesh
      // name without '#' leaves the model empty, and the object is not recorded.
      if (const auto hash = mesh.find('#'); hash != std::string::npos)
        shown.model = mesh.substr(0, hash), shown.part = mesh.substr(hash + 1);
    }
    if (c.value("type", "") == "MeshRenderer")
      for (const json& m : c.value("materials", json::array())) shown.materials.push_back(m.get<std::string>());
  }
  // Decided after the component loop because the filter and the renderer may come in either order.
  if (!shown.model.empty()) out.push_back(shown);
  for (const json& child : o.value("children", json::array())) collect(child, pose, name, out);
}

// A document with an objects list is walked from the identity pose; any other is taken as a single
// root object. Starting that one from the inverse of its root pose cancels the pose: an unrotated,
// unscaled root at x = 2 gives -2 + 2 = 0, so its parts are measured from the root.
std::vector<ShownPart> partsShownIn(const fs::path& file) {
  std::ifstream in(file);
  const json doc = json::parse(in);
  std::vector<ShownPart> out;
  const std::string where = fs::relative(file, kContent).string();
  if (doc.contains("objects"))
    for (const json& o : doc["objects"]) collect(o, glm::mat4(1.0f), where, out);
  else
    collect(doc, glm::inverse(localPose(doc)), where, out);  // a template's root pose is its instance's
  return out;
}

std::vector<fs::path> filesUnder(const fs::path& folder, const std::string& extension) {
  std::vector<fs::path> out;
  for (const auto& e : fs::recursive_directory_iterator(folder))
    if (e.path().extension() == extension) out.push_back(e.path());
  // Directory iteration has no fixed order, so sorting keeps the sequence of checks and messages
  // the same from run to run.
  std::sort(out.begin(), out.end());
  return out;
}

// The model's nodes by name with their poses relative to the model's root, and each mesh's slot materials.
struct ModelInfo {
  std::map<std::string, glm::mat4> nodes;
  std::map<std::string, std::vector<std::string>> slots;
};

// Reads the .glb with tinygltf rather than the engine's loader, which gives the test a second
// account of the model. A file that fails to load yields an empty ModelInfo, which the caller
// meets as a missing node.
ModelInfo readModel(const std::string& resource) {
  tinygltf::TinyGLTF loader;
  tinygltf::Model model;
  std::string err, warn;
  ModelInfo info;
  if (!loader.LoadBinaryFromFile(&model, &err, &warn, (kContent / (resource + ".glb")).string())) return info;
  std::function<void(int, const glm::mat4&)> walk = [&](int n, const glm::mat4& parent) {
    const tinygltf::Node& node = model.nodes[n];
    glm::mat4 m(1.0f);
    // tinygltf leaves these vectors empty when the file omits them, so a failed size check keeps
    // the identity for that step.
    if (node.translation.size() == 3) m = glm::translate(m, glm::vec3(node.translation[0], node.translation[1], node.translation[2]));
    // glTF stores quaternions as x, y, z, w while the glm constructor takes w first, hence index 3
    // in front.
    if (node.rotation.size() == 4)
      m *= glm::mat4_cast(glm::quat(float(node.rotation[3]), float(node.rotation[0]), float(node.rotation[1]), float(node.rotation[2])));
    if (node.scale.size() == 3) m = glm::scale(m, glm::vec3(node.scale[0], node.scale[1], node.scale[2]));
    info.nodes[node.name] = parent * m;
    for (int c : node.children) walk(c, parent * m);
  };
  for (int root : model.scenes.at(0).nodes) walk(root, glm::mat4(1.0f));
  // One material name per primitive, in file order. Slots are keyed by mesh name but looked up by
  // node name in the test, so a shown node and its mesh have to share a name.
  for (const auto& mesh : model.meshes)
    for (const auto& p : mesh.primitives) info.slots[mesh.name].push_back(model.materials.at(p.material).name);
  return info;
}

class ContentModels : public GameTest {};

TEST_F(ContentModels, TemplatesAndScenesShowPartsThatExistWhereTheirModelPutsThem) {
  std::map<std::string, ModelInfo> models;
  int checked = 0;
  std::vector<fs::path> files = filesUnder(kContent / "GamePlay", ".prefab");
  for (const fs::path& scene : filesUnder(kContent / "Scenes", ".scene")) files.push_back(scene);
  for (const fs::path& file : files)
    for (const ShownPart& shown : partsShownIn(file)) {
      SCOPED_TRACE(shown.where + " shows " + shown.model + "#" + shown.part);
      ++checked;
      if (!models.count(shown.model)) models[shown.model] = readModel(shown.model);
      const ModelInfo& model = models[shown.model];
      // Stops the test here, since the at() lookups below would throw for an unknown part.
      ASSERT_TRUE(model.nodes.count(shown.part)) << "no such node in the model";
      EXPECT_EQ(shown.materials, model.slots.at(shown.part)) << "the renderer's materials in the model's slot order";
      const glm::mat4& node = model.nodes.at(shown.part);
      for (int c = 0; c < 4; ++c)
        for (int r = 0; r < 4; ++r) EXPECT_NEAR(shown.pose[c][r], node[c][r], 1e-3f) << "pose, column " << c << " row " << r;
      auto mesh = engine->resources().load<ink::Mesh>(shown.model + "#" + shown.part);
      ASSERT_TRUE(mesh);
      EXPECT_EQ(mesh->subMeshCount(), int(shown.materials.size()));
      for (const std::string& m : shown.materials) EXPECT_TRUE(engine->resources().load<ink::Material>(m)) << m;
    }
  // Without this floor a walk that found no parts would pass with nothing checked; at least 11 are
  // needed.
  EXPECT_GT(checked, 10);
}

TEST_F(ContentModels, EveryTemplateLoadsWithoutAnError) {
  for (const fs::path& file : filesUnder(kContent / "GamePlay", ".prefab")) {
    // Resource names are relative to content, with forward slashes and no extension.
    std::string resource = fs::relative(file, kContent).replace_extension().generic_string();
    EXPECT_TRUE(engine->resources().load<ink::Template>(resource)) << resource;
  }
  // Counted after all the loads, so a complaint about one template fails the test even if its load
  // returned something.
  EXPECT_EQ(log.count(ink::LogLevel::Error), 0);
  EXPECT_EQ(log.count(ink::LogLevel::Warning), 0);
}

TEST_F(ContentModels, PartsHaveTheirSizes) {
  struct Case {
    const char* part;
    glm::vec3 size;
  } cases[] = {
      {"Models/Props/Door#Leaf", {1.04f, 2.1f, 0.064f}},
      {"Models/Props/Cutout#Figure", {1.1f, 1.76f, 0.333f}},
      {"Models/Props/Plank#Board", {1.3f, 0.2f, 0.03f}},
      {"Models/Props/Axe#AxeModel", {0.044f, 0.76f, 0.27f}},
  };
  for (const Case& c : cases) {
    auto mesh = engine->resources().load<ink::Mesh>(c.part);
    ASSERT_TRUE(mesh) << c.part;
    // Each axis may be off by 0.02, so the board's 0.03 thickness passes from 0.01 to 0.05.
    for (int i = 0; i < 3; ++i) EXPECT_NEAR(mesh->bounds().size()[i], c.size[i], 0.02f) << c.part << " axis " << i;
  }
}

}  // namespace
