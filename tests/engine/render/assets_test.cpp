/*
 * Loads materials, meshes, prefabs and scenes by resource path from content files and checks the
 * objects and the log messages that result. Most files are written by the tests themselves:
 * TinyGltf packs number arrays into a binary buffer and returns their offsets, which are then
 * printed into the glTF text that describes them. writeStrip() makes the skinned model shared by
 * the mesh test and the template test. A failed load is expected to give null and a logged message
 * that names the fault.
 */
#include <cstring>
#include <filesystem>
#include <vector>

#include <gtest/gtest.h>

#include "engine/render/skinned_mesh_renderer.hpp"
#include "engine/resources/resources.hpp"
#include "engine/scene/scene_manager.hpp"
#include "engine/scene/template.hpp"
#include "tests/engine/render/render_fixture.hpp"

namespace ink::test {
namespace {

class RenderAssets : public RenderTest {
 protected:
  void writeStrip();
};


TEST_F(RenderAssets, MaterialFilesLoadAndTouchingAnInstanceLeavesTheSharedOneAlone) {
  // The colour's last two hex digits are alpha: 0x80 is 128, so it reads as 128/255. The emission
  // has three numbers and gets an alpha of 1, and giving it also switches the _EMISSION keyword
  // on.
  writeContent("Materials/Wall.mat", R"({"shader": "Standard", "color": "#FF000080", "texture": "Textures/Brick",
    "emission": [0, 1, 0], "floats": {"_Glossiness": 0.25}})");
  // The path is in lower case while the file is not, so the lookup must ignore case.
  auto wall = engine->resources().load<Material>("materials/wall");
  ASSERT_TRUE(wall);
  EXPECT_FLOAT_EQ(wall->color().r, 1.0f);
  EXPECT_NEAR(wall->color().a, 128 / 255.0f, 1e-6f);
  EXPECT_EQ(wall->mainTexture(), "Textures/Brick");
  EXPECT_EQ(wall->emissionColor(), glm::vec4(0, 1, 0, 1));
  EXPECT_TRUE(wall->isKeywordEnabled("_EMISSION"));
  EXPECT_FLOAT_EQ(wall->getFloat("_Glossiness"), 0.25f);

  MeshRenderer& a = makeCube("A", {0, 0, 0});
  MeshRenderer& b = makeCube("B", {0, 0, 0});
  a.setSharedMaterial(wall);
  b.setSharedMaterial(wall);
  // The first call to material() clones the shared material and puts the clone in this renderer's
  // slot, so edits through it no longer reach the wall.
  auto own = a.material();
  EXPECT_NE(own, wall);
  EXPECT_EQ(own->name(), wall->name() + " (Instance)");
  EXPECT_EQ(a.material(), own);        // made once
  EXPECT_EQ(a.sharedMaterial(), own);  // the slot now holds the instance
  own->setColor({0, 0, 1, 1});
  EXPECT_EQ(wall->color().b, 0.0f);
  EXPECT_EQ(b.sharedMaterial(), wall);
  b.sharedMaterial()->setFloat("_Glossiness", 0.9f);  // shared edits reach every user of the asset
  // Loading again hands back the cached object with its edit at run time, not a fresh copy of the
  // file's 0.25. The instance keeps the value it had when it was cloned.
  EXPECT_FLOAT_EQ(engine->resources().load<Material>("Materials/Wall")->getFloat("_Glossiness"), 0.9f);
  EXPECT_FLOAT_EQ(own->getFloat("_Glossiness"), 0.25f);
}

TEST_F(RenderAssets, ABadMaterialFileIsAnErrorAndANullResult) {
  // The spelling is the point: the key the loader knows is "color", and an unknown key must fail
  // the load instead of being ignored.
  writeContent("Materials/Broken.mat", R"({"colour": [1, 0, 0]})");
  EXPECT_EQ(engine->resources().load<Material>("Materials/Broken"), nullptr);
  EXPECT_TRUE(log.contains("colour"));
  // Two elements are the right count, so this reaches the check on their type.
  writeContent("Materials/BadTiling.mat", R"({"tiling": [1, "x"]})");
  EXPECT_EQ(engine->resources().load<Material>("Materials/BadTiling"), nullptr);
  EXPECT_TRUE(log.contains("'tiling' is [x, y]"));
}

TEST_F(RenderAssets, MaterialTilingAndOffsetDefaultToTheWholeTexture) {
  writeContent("Materials/Planks.mat", R"({"texture": "Textures/Planks", "tiling": [0.5, 0.25], "offset": [0.1, 0]})");
  writeContent("Materials/Plain.mat", R"({"texture": "Textures/Planks"})");
  // The scale is in x and y, the offset in z and w; without either the texture is used once and
  // unshifted.
  EXPECT_EQ(engine->resources().load<Material>("Materials/Planks")->mainTextureScaleOffset(), glm::vec4(0.5f, 0.25f, 0.1f, 0));
  EXPECT_EQ(engine->resources().load<Material>("Materials/Plain")->mainTextureScaleOffset(), glm::vec4(1, 1, 0, 0));
}

// A two-bone strip: one triangle, each vertex weighted to bone 0, bone 1 or both.
struct TinyGltf {
  std::string bin;
  // Appends the array's raw bytes and returns the offset where they start. Zero bytes then pad the
  // buffer to a multiple of four, so the next block is aligned for floats: the strip's six index
  // bytes at 36 end at 42, and the joints after them start at 44.
  template <class T>
  size_t put(const std::vector<T>& v) {
    const size_t at = bin.size();
    bin.append(reinterpret_cast<const char*>(v.data()), v.size() * sizeof(T));
    while (bin.size() % 4) bin.push_back('\0');
    return at;
  }
};

// Models/Strip: the strip under a node "Body" with the skin's bones "Hip" and "Knee" below it; its one slot names
// the material "Materials/Ink".
void RenderAssets::writeStrip() {
  TinyGltf g;
  // The vertices are (0, 0, 0), (1, 0, 0) and (0, 2, 0), which gives the bounds of 1 x 2 x 0 that
  // the mesh test expects.
  const size_t pos = g.put(std::vector<float>{0, 0, 0, 1, 0, 0, 0, 2, 0});
  const size_t idx = g.put(std::vector<uint16_t>{0, 1, 2});
  // Four joint numbers per vertex, matched one to one by the weights below: vertex 0 follows joint
  // 0, vertex 1 follows joint 1, and vertex 2 follows both by half.
  const size_t joints = g.put(std::vector<uint8_t>{0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0});
  const size_t weights = g.put(std::vector<float>{1, 0, 0, 0, 1, 0, 0, 0, 0.5f, 0.5f, 0, 0});
  // Two column-major 4x4 matrices one after the other. Steps of 5 reach elements 0, 5, 10 and 15,
  // the diagonal, which makes both identities.
  std::vector<float> ibm(32, 0.0f);
  for (int m = 0; m < 2; ++m)
    for (int i = 0; i < 4; ++i) ibm[m * 16 + i * 5] = 1.0f;
  // Element 13 is row 1 of the fourth column, the y translation. The inverse of a bone at y = 1
  // moves vertices down by 1.
  ibm[16 + 13] = -1.0f;  // bone 1 sits at y = 1
  const size_t bind = g.put(ibm);
  writeContent("Models/strip_data.bin", g.bin);
  char json[4096];
  // The first %zu is the buffer's total size and the others are offsets in the order of the put()
  // calls. The byte lengths and counts are written out in the text, so a change to an array above
  // needs the same change here. Text beyond the size of `json` would be cut off.
  std::snprintf(json, sizeof json, R"({"asset": {"version": "2.0"},
    "buffers": [{"uri": "strip_data.bin", "byteLength": %zu}],
    "bufferViews": [{"buffer": 0, "byteOffset": %zu, "byteLength": 36}, {"buffer": 0, "byteOffset": %zu, "byteLength": 6},
                    {"buffer": 0, "byteOffset": %zu, "byteLength": 12}, {"buffer": 0, "byteOffset": %zu, "byteLength": 48},
                    {"buffer": 0, "byteOffset": %zu, "byteLength": 128}],
    "accessors": [{"bufferView": 0, "componentType": 5126, "count": 3, "type": "VEC3", "min": [0,0,0], "max": [1,2,0]},
                  {"bufferView": 1, "componentType": 5123, "count": 3, "type": "SCALAR"},
                  {"bufferView": 2, "componentType": 5121, "count": 3, "type": "VEC4"},
                  {"bufferView": 3, "componentType": 5126, "count": 3, "type": "VEC4"},
                  {"bufferView": 4, "componentType": 5126, "count": 2, "type": "MAT4"}],
    "meshes": [{"name": "Strip", "primitives": [{"attributes": {"POSITION": 0, "JOINTS_0": 2, "WEIGHTS_0": 3},
                                                 "indices": 1, "material": 0}]}],
    "materials": [{"name": "Materials/Ink"}],
    "skins": [{"joints": [1, 2], "inverseBindMatrices": 4}],
    "nodes": [{"name": "Body", "mesh": 0, "skin": 0, "children": [1]}, {"name": "Hip", "children": [2]},
              {"name": "Knee", "translation": [0, 1, 0]}],
    "scenes": [{"nodes": [0]}], "scene": 0})",
                g.bin.size(), pos, idx, joints, weights, bind);
  writeContent("Models/Strip.gltf", json);
}

TEST_F(RenderAssets, GltfMeshesLoadWithTheirSkinAndPosesAreEvaluatedOnlyWhenRead) {
  writeStrip();

  auto mesh = engine->resources().load<Mesh>("Models/Strip");
  ASSERT_TRUE(mesh);
  EXPECT_EQ(mesh->name(), "Strip");
  EXPECT_EQ(mesh->vertices.size(), 3u);
  EXPECT_EQ(mesh->triangleCount(), 1);
  EXPECT_EQ(mesh->bounds().size(), glm::vec3(1, 2, 0));
  ASSERT_TRUE(mesh->isSkinned());
  // The names come from the nodes that the skin's joints list points to, in that order, which is
  // also how the weights number the bones.
  EXPECT_EQ(mesh->skin.boneNames, (std::vector<std::string>{"Hip", "Knee"}));
  EXPECT_EQ(mesh->skin.weights[2].bones, glm::ivec4(0, 1, 0, 0));
  EXPECT_FLOAT_EQ(mesh->skin.inverseBindPoses[1][3][1], -1.0f);

  // These objects are made by hand, not from the model. What ties them to the skin is their names,
  // which equal the mesh's bone names.
  GameObject& body = GameObject::create("Body");
  GameObject& hip = GameObject::create("Hip");
  GameObject& knee = GameObject::create("Knee");
  hip.transform().setParent(&body.transform());
  knee.transform().setParent(&hip.transform());
  knee.transform().setLocalPosition({0, 1, 0});
  auto& skinned = body.addComponent<SkinnedMeshRenderer>();
  skinned.sharedMesh = mesh;
  // Three frames pass with the renderer in the scene, yet no pose may be computed until a vertex
  // is asked for.
  frames(3);
  EXPECT_EQ(skinned.poseEvaluations(), 0);  // nothing read the pose
  EXPECT_NEAR(glm::distance(skinned.skinnedVertex(1), glm::vec3(1, 0, 0)), 0.0f, 1e-5f);  // bind pose
  knee.transform().setLocalPosition({0, 1, 1});  // the knee moves 1 forward
  // Vertex 1 hangs on the knee alone and moves the full 1; vertex 2 shares its weight with the
  // resting hip and moves 0.5; vertex 0 follows the hip and stays.
  EXPECT_NEAR(glm::distance(skinned.skinnedVertex(1), glm::vec3(1, 0, 1)), 0.0f, 1e-5f);
  EXPECT_NEAR(glm::distance(skinned.skinnedVertex(2), glm::vec3(0, 2, 0.5f)), 0.0f, 1e-5f);
  EXPECT_NEAR(glm::distance(skinned.skinnedVertex(0), glm::vec3(0, 0, 0)), 0.0f, 1e-5f);
  // Four vertices were read, but the pose was computed twice: for the first read and for the first
  // one after the knee moved.
  EXPECT_EQ(skinned.poseEvaluations(), 2);  // once per change, however many reads
}

// One model, two meshes: "Floor" coloured (normalised bytes, RGBA); "Walls" with an uncoloured slot and one coloured
// by float RGB.
TEST_F(RenderAssets, ModelPartsLoadByNameWithTheirVertexColours) {
  TinyGltf g;
  const size_t pos = g.put(std::vector<float>{0, 0, 0, 1, 0, 0, 0, 1, 0});
  const size_t idx = g.put(std::vector<uint16_t>{0, 1, 2});
  // The last alpha is 128, which the accessor's "normalized" flag turns into 128/255.
  const size_t bytes = g.put(std::vector<uint8_t>{255, 0, 0, 255, 0, 255, 0, 255, 0, 0, 255, 128});
  const size_t rgb = g.put(std::vector<float>{0.5f, 0.5f, 0.5f, 0.25f, 0.25f, 0.25f, 1, 1, 1});
  writeContent("Models/room.bin", g.bin);
  char json[4096];
  // All three primitives reuse the same positions and indices and differ only in their colours. As
  // in writeStrip(), the offsets must follow the order of the put() calls.
  std::snprintf(json, sizeof json, R"({"asset": {"version": "2.0"},
    "buffers": [{"uri": "room.bin", "byteLength": %zu}],
    "bufferViews": [{"buffer": 0, "byteOffset": %zu, "byteLength": 36}, {"buffer": 0, "byteOffset": %zu, "byteLength": 6},
                    {"buffer": 0, "byteOffset": %zu, "byteLength": 12}, {"buffer": 0, "byteOffset": %zu, "byteLength": 36}],
    "accessors": [{"bufferView": 0, "componentType": 5126, "count": 3, "type": "VEC3", "min": [0,0,0], "max": [1,1,0]},
                  {"bufferView": 1, "componentType": 5123, "count": 3, "type": "SCALAR"},
                  {"bufferView": 2, "componentType": 5121, "normalized": true, "count": 3, "type": "VEC4"},
                  {"bufferView": 3, "componentType": 5126, "count": 3, "type": "VEC3"}],
    "meshes": [{"name": "Floor", "primitives": [{"attributes": {"POSITION": 0, "COLOR_0": 2}, "indices": 1}]},
               {"name": "Walls", "primitives": [{"attributes": {"POSITION": 0}, "indices": 1},
                                                {"attributes": {"POSITION": 0, "COLOR_0": 3}, "indices": 1}]}],
    "nodes": [{"name": "Floor", "mesh": 0}, {"name": "Walls", "mesh": 1}], "scenes": [{"nodes": [0, 1]}]})",
                g.bin.size(), pos, idx, bytes, rgb);
  writeContent("Models/Room.gltf", json);

  // A path without a part name gives the model's first mesh.
  auto floor = engine->resources().load<Mesh>("Models/Room");
  ASSERT_TRUE(floor);
  EXPECT_EQ(floor->name(), "Floor");
  ASSERT_EQ(floor->colors.size(), 3u);
  EXPECT_EQ(floor->colors[0], glm::vec4(1, 0, 0, 1));
  EXPECT_NEAR(floor->colors[2].a, 128 / 255.0f, 1e-6f);

  // The part after '#' picks a mesh by name, and case is ignored there as in the path.
  auto walls = engine->resources().load<Mesh>("models/ROOM#walls");
  ASSERT_TRUE(walls);
  EXPECT_EQ(walls->name(), "Walls");
  EXPECT_EQ(walls->subMeshCount(), 2);
  // Both slots are joined into one vertex list, 3 + 3, although they share a position accessor.
  // One coloured slot is enough for the whole list to need colours, so entries 0 to 2 have to be
  // filled in. Entry 4 is the second slot's middle vertex.
  ASSERT_EQ(walls->colors.size(), 6u);
  EXPECT_EQ(walls->colors[0], glm::vec4(1.0f)) << "the uncoloured slot is white";
  EXPECT_EQ(walls->colors[4], glm::vec4(0.25f, 0.25f, 0.25f, 1.0f)) << "RGB gets alpha 1";
  // Asking for the first mesh by name must find the object already loaded without one, not make a
  // second copy.
  EXPECT_EQ(engine->resources().load<Mesh>("Models/Room#Floor"), floor);

  EXPECT_EQ(engine->resources().load<Mesh>("Models/Room#Ceiling"), nullptr);
  EXPECT_TRUE(log.contains("'Models/Room' has no part named 'Ceiling'"));

  writeContent("Scenes/Parts.scene", R"({"objects": [
    {"name": "Walls", "components": [{"type": "MeshFilter", "mesh": "Models/Room#Walls"}, {"type": "MeshRenderer"}]},
    {"name": "Nothing", "components": [{"type": "MeshFilter", "mesh": "Models/Room#Roof"}]}]})");
  engine->scenes().loadSceneImmediately("Parts");
  EXPECT_EQ(GameObject::find("Walls")->getComponent<MeshFilter>()->mesh, walls);
  // The object itself is still created; a mesh that cannot be found only leaves its filter empty
  // and is logged.
  EXPECT_EQ(GameObject::find("Nothing")->getComponent<MeshFilter>()->mesh, nullptr);
  EXPECT_TRUE(log.contains("missing asset 'Models/Room#Roof'"));
}

TEST_F(RenderAssets, AModelsNodeTreeIsATemplateWithItsRenderersAndBones) {
  writeStrip();
  writeContent("Materials/Ink.mat", R"({"color": "#101010"})");
  // The child takes the whole model in as a nested template, and its position applies to the node
  // "Model" above the model's own "Body".
  writeContent("Enemies/Figure.prefab", R"({"name": "Figure", "children": [
    {"name": "Model", "template": "Models/Strip", "position": [0, 0, 2]}]})");
  auto figure = engine->resources().load<Template>("Enemies/Figure");
  ASSERT_TRUE(figure);
  // The checks run on a copy, since references between nodes have to be redirected when a template
  // is instantiated.
  GameObject& copy = instantiate(*figure->root());
  Transform* model = copy.transform().find("Model");
  ASSERT_NE(model, nullptr);
  EXPECT_EQ(model->localPosition(), glm::vec3(0, 0, 2));
  Transform* hip = model->find("Body/Hip");
  Transform* knee = model->find("Body/Hip/Knee");
  ASSERT_TRUE(hip && knee);
  EXPECT_EQ(knee->localPosition(), glm::vec3(0, 1, 0));

  auto* skinned = model->find("Body")->gameObject().getComponent<SkinnedMeshRenderer>();
  ASSERT_NE(skinned, nullptr);
  EXPECT_EQ(skinned->sharedMesh, engine->resources().load<Mesh>("Models/Strip"));
  EXPECT_EQ(skinned->rootBone.get(), hip) << "the copy's own bones, not the template's";
  // The material's name inside the glTF file serves as a resource path, which is why the .mat file
  // was written under that name.
  EXPECT_EQ(skinned->sharedMaterial(), engine->resources().load<Material>("Materials/Ink"));
  // Moving the copy's knee must bend the copy's skin, by the same full 1 as in the mesh test, so
  // the other bones are bound to the copy too.
  knee->setLocalPosition({0, 1, 1});
  EXPECT_NEAR(glm::distance(skinned->skinnedVertex(1), glm::vec3(1, 0, 1)), 0.0f, 1e-5f);
}

TEST_F(RenderAssets, ABrokenGltfIsReportedOnce) {
  // The mesh points at accessor 7 in a file that has no accessors.
  writeContent("Models/Bad.gltf", R"({"asset": {"version": "2.0"}, "meshes": [{"primitives": [{"attributes": {"POSITION": 7}}]}]})");
  EXPECT_EQ(engine->resources().load<Mesh>("Models/Bad"), nullptr);
  // The failure is remembered: the second load gives null again without reading as a new error in
  // the log.
  EXPECT_EQ(engine->resources().load<Mesh>("Models/Bad"), nullptr);
  EXPECT_EQ(log.count(LogLevel::Error), 1);
}

// Files a fuzzer made: counts that wrap the bounds arithmetic, misaligned data, joints and indices stored as floats.
TEST_F(RenderAssets, AHostileModelIsOneErrorNamingTheFileAndTheFault) {
  // Pairs a stored file with a fragment of the message it must cause. The first count is 2^62 + 1;
  // times the 12 bytes of a float position that wraps in 64 bits to just 12, which would seem to
  // fit any buffer, so the limit has to be tested without overflow.
  const std::pair<const char*, const char*> cases[] = {
      {"heap-overflow-read-accessor-count-wrap.gltf", "POSITION accessor holds 4611686018427387905 elements, more than"},
      {"heap-overflow-read-bindmatrix-count-wrap.gltf", "inverse bind matrices accessor holds"},
      {"misaligned-u16-gltf_loader-42.glb", "accessor is not aligned to its component size"},
      {"float-to-int-joints-gltf_loader-81.glb", "JOINTS_0 accessor has a type or component type glTF does not allow"},
  };
  const auto corpus = std::filesystem::path(INKTIDE_SOURCE_DIR) / "fuzz" / "regressions" / "gltf";
  for (const auto& [file, fault] : cases) {
    SCOPED_TRACE(file);
    // Emptied for every file, so that the count of one error below belongs to this file alone.
    log.clear();
    // Resources are asked for without their extension, so the same code serves the .gltf and the
    // .glb files.
    const std::string name = std::filesystem::path(file).stem().string();
    writeContent("Models/" + std::string(file), *readText(corpus / file));
    EXPECT_EQ(engine->resources().load<Mesh>("Models/" + name), nullptr);
    // Stops here unless there is exactly one error; the failure text further down reads the first
    // log entry, which must exist.
    ASSERT_EQ(log.count(LogLevel::Error), 1);
    EXPECT_TRUE(log.contains(file));
    EXPECT_TRUE(log.contains(fault)) << log.entries()[0].text;
  }
}

}  // namespace
}  // namespace ink::test
