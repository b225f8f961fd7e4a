// Binary glTF from meshlib models, read back by the engine's loader: sub-meshes per material slot, bounds, vertex
// colours, named nodes with their pivots, skins; the same bytes every time; models that cannot be written refused.
#include <cmath>
#include <stdexcept>

#include <glm/gtc/matrix_transform.hpp>
#include <gtest/gtest.h>
#include <tiny_gltf.h>

#include "engine/render/gltf_loader.hpp"
#include "engine/render/mesh.hpp"
#include "tests/support/temp_dir.hpp"
#include "tools/meshlib/glb_writer.hpp"
#include "tools/meshlib/shapes.hpp"

namespace ink::test {
namespace {

using namespace meshlib;

// A door in its frame: the frame in two slots, the leaf on a hinge node, shaded darker at the bottom.
Model door() {
  // The tests rely on the order in which things are added here: nodes Door 0, Frame 1, Hinge 2,
  // Leaf 3, and meshes Frame 0, Leaf 1.
  Model model;
  MeshBuilder frame("Frame");
  frame.material("Materials/Studio/DoorFrame");
  // The post names no material, so both copies land in the slot the frame has open at that point,
  // DoorFrame. That keeps the frame at two slots.
  MeshBuilder post;
  addBox(post, {0.1f, 2.2f, 0.15f}, 0.01f);
  // The box is centred on its origin, so lifting it by half its height, 1.1, stands it on y = 0
  // with its top at 2.2. Its outer side is at -0.5 - 0.05 = -0.55, the bound checked later.
  frame.append(post, glm::translate(glm::mat4(1.0f), {-0.5f, 1.1f, 0}));
  frame.append(post, glm::translate(glm::mat4(1.0f), {0.5f, 1.1f, 0}));
  frame.material("Materials/Studio/Brass");
  addCylinder(frame, 0.02f, 0.05f, 8);
  const int root = model.addNode(Node{"Door"});
  model.addMeshNode(std::move(frame), {}, root);
  MeshBuilder leaf("Leaf");
  leaf.material("Materials/Studio/DoorFrame");
  addBox(leaf, {0.9f, 2.0f, 0.05f});
  // Moves the leaf by half its width and height, so that its edge, not its middle, lies on the
  // local origin. Turning the hinge node then swings the door about that edge.
  leaf.transform(glm::translate(glm::mat4(1.0f), {0.45f, 1.0f, 0}));
  // A plain box has vertices only at its corners, here at y = 0 and y = 2, so the threshold of 0.5
  // picks exactly the bottom ones.
  for (Vertex& v : leaf.primitives()[0].vertices) v.color = v.position.y < 0.5f ? glm::vec4(0.5f, 0.5f, 0.5f, 1) : glm::vec4(1);
  // The posts' inner sides are at 0.5 - 0.05 = 0.45 on either side, so the hinge sits on the left
  // one and the 0.9 m leaf fills the opening.
  const int hinge = model.addNode(Node{"Hinge", {-0.45f, 0, 0}}, root);
  model.addMeshNode(std::move(leaf), {}, hinge);
  return model;
}

// Goes through a real file because the loader takes a path. The name is fixed, so a second call
// with the same directory overwrites the first file.
LoadedAsset load(const std::string& bytes, const TempDir& dir) {
  const auto file = dir / "door.glb";
  writeText(file, bytes);
  return loadGltfMeshes(file);
}

TEST(GlbWriter, TheEnginesLoaderReadsSlotsBoundsColoursAndNames) {
  TempDir dir;
  const LoadedAsset loaded = load(writeGlb(door()), dir);
  auto frame = std::dynamic_pointer_cast<Mesh>(loaded.asset);
  ASSERT_TRUE(frame);
  // The first mesh becomes the main asset and the rest become sub-assets, so the leaf is the only
  // one left here.
  ASSERT_EQ(loaded.subAssets.size(), 1u);
  auto leaf = std::dynamic_pointer_cast<Mesh>(loaded.subAssets[0]);
  EXPECT_EQ(frame->name(), "Frame");
  EXPECT_EQ(leaf->name(), "Leaf");
  EXPECT_EQ(frame->subMeshCount(), 2) << "one sub-mesh per material slot";
  EXPECT_EQ(leaf->subMeshCount(), 1);
  EXPECT_NEAR(frame->bounds().min().x, -0.55f, 1e-3f);
  EXPECT_NEAR(frame->bounds().max().y, 2.2f, 1e-3f);
  EXPECT_NEAR(leaf->bounds().size().x, 0.9f, 1e-3f);
  EXPECT_NEAR(leaf->bounds().min().x, 0.0f, 1e-3f) << "the leaf's pivot is its hinge edge";
  EXPECT_FALSE(frame->hasColors()) << "all-white meshes carry no colours";
  ASSERT_TRUE(leaf->hasColors());
  // Colours are stored as bytes: 0.5 * 255 = 127.5 rounds up to 128, so the value read back is 128
  // / 255, about 0.502, and not 0.5.
  for (size_t i = 0; i < leaf->vertices.size(); ++i)
    EXPECT_NEAR(leaf->colors[i].r, leaf->vertices[i].y < 0.5f ? 128 / 255.0f : 1.0f, 1e-6f);
  EXPECT_NEAR(glm::length(leaf->normals[0]), 1.0f, 1e-3f);
}

TEST(GlbWriter, NodesKeepTheirNamesPivotsAndTreeAndMaterialsTheirSlotOrder) {
  // Uses a plain glTF reader in place of the engine's loader, so that the node tree and the
  // material list are checked as they stand in the file.
  tinygltf::TinyGLTF reader;
  tinygltf::Model model;
  std::string err, warn;
  const std::string bytes = writeGlb(door());
  ASSERT_TRUE(reader.LoadBinaryFromMemory(&model, &err, &warn, reinterpret_cast<const unsigned char*>(bytes.data()),
                                          unsigned(bytes.size())))
      << err;
  ASSERT_EQ(model.nodes.size(), 4u);
  EXPECT_EQ(model.nodes[0].name, "Door");
  EXPECT_EQ(model.nodes[0].children, (std::vector<int>{1, 2}));
  EXPECT_EQ(model.nodes[2].name, "Hinge");
  // The reader leaves this list empty when a node has no translation, so its size must be checked
  // before it is indexed.
  ASSERT_EQ(model.nodes[2].translation.size(), 3u);
  EXPECT_NEAR(model.nodes[2].translation[0], -0.45, 1e-4);
  EXPECT_EQ(model.nodes[3].name, "Leaf");
  // Only the root is listed in the scene; the other three nodes are reached through their parents'
  // children.
  EXPECT_EQ(model.scenes.at(0).nodes, std::vector<int>{0});
  // DoorFrame is named by both meshes but written once: materials are shared by name across the
  // whole file.
  ASSERT_EQ(model.materials.size(), 2u);
  EXPECT_EQ(model.materials[0].name, "Materials/Studio/DoorFrame");
  EXPECT_EQ(model.materials[1].name, "Materials/Studio/Brass");
  EXPECT_EQ(model.meshes[1].primitives[0].material, 0) << "the leaf shares the frame's first material";
}

TEST(GlbWriter, TheSameModelGivesTheSameBytesAndTinyDifferencesVanishInTheGrid) {
  EXPECT_EQ(writeGlb(door()), writeGlb(door()));
  Model nudged = door();
  // The nudge is 1e-6 * 8192, about 0.008 of a grid step, too little to move this corner to
  // another step.
  nudged.meshes[1].primitives()[0].vertices[0].position.x += 1e-6f;  // far below the 1/8192 m grid
  EXPECT_EQ(writeGlb(nudged), writeGlb(door()));
  // The value rounds to zero from below. Negative zero compares equal to 0.0, so this line alone
  // would accept it; the sign bit has to be checked as well, because it would change the bytes
  // written.
  EXPECT_EQ(snap(-1e-9f, 8192.0f), 0.0f);
  EXPECT_FALSE(std::signbit(snap(-1e-9f, 8192.0f))) << "no negative zero";
}

TEST(GlbWriter, ModelsThatCannotBeWrittenAreRefusedWithTheProblem) {
  struct Case {
    const char* problem;
    std::function<void(Model&)> spoil;
  };
  // Each change breaks one rule of a door that is otherwise valid. The indices are out of range on
  // purpose: mesh 9 where there are two meshes, and joint 12 where there are four nodes.
  const Case cases[] = {
      {"two nodes are named 'Leaf'", [](Model& m) { m.addNode(Node{"Leaf"}); }},
      {"not finite", [](Model& m) { m.meshes[0].primitives()[0].vertices[3].position.y = NAN; }},
      {"no such mesh", [](Model& m) { m.nodes[0].mesh = 9; }},
      {"has no triangles", [](Model& m) { m.meshes[1].primitives()[0].indices.clear(); }},
      {"no such joint", [](Model& m) { m.skins.push_back(meshlib::Skin{"Rig", {12}}); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.problem);
    // A fresh door for every case, so the damage from one cannot be what the next one is refused
    // for.
    Model m = door();
    c.spoil(m);
    try {
      writeGlb(m);
      ADD_FAILURE() << "written";
    } catch (const std::invalid_argument& e) {
      EXPECT_NE(std::string(e.what()).find(c.problem), std::string::npos) << e.what();
    }
  }
}

TEST(GlbWriter, SkinnedMeshesCarryTheirJointsWeightsAndBinds) {
  Model model;
  MeshBuilder body("Body");
  body.skinned = true;
  addBox(body, {0.4f, 2.0f, 0.4f});
  // The box is centred, so its corners are at y = -1 and y = 1: the lower ones belong wholly to
  // joint 0 and the upper ones wholly to joint 1. The numbers pick from the skin's joint list
  // below, Hip then Spine. The weights of a vertex add up to 1.
  for (Vertex& v : body.primitives()[0].vertices) {
    v.joints = {0, 1, 0, 0};
    const float w = v.position.y > 0.0f ? 1.0f : 0.0f;
    v.weights = {1.0f - w, w, 0, 0};
  }
  const int hip = model.addNode(Node{"Hip"});
  const int spine = model.addNode(Node{"Spine", {0, 1, 0}}, hip);
  const int mesh = model.addMeshNode(std::move(body));
  // Refers to the skin pushed on the next line, the model's first. The index only has to be valid
  // by the time the model is written.
  model.nodes[mesh].skin = 0;
  // The spine stands at y = 1 in the model, so its inverse bind moves by -1 and takes the joint to
  // its own origin. The binds must be in the same order as the joints.
  model.skins.push_back(meshlib::Skin{"Rig", {hip, spine}, {glm::mat4(1.0f), glm::translate(glm::mat4(1.0f), {0, -1, 0})}, hip});
  TempDir dir;
  auto loaded = std::dynamic_pointer_cast<Mesh>(load(writeGlb(model), dir).asset);
  ASSERT_TRUE(loaded && loaded->isSkinned());
  EXPECT_EQ(loaded->skin.boneNames, (std::vector<std::string>{"Hip", "Spine"}));
  // glm indexes by column first: column 3 holds the translation and row 1 is its y.
  EXPECT_FLOAT_EQ(loaded->skin.inverseBindPoses[1][3][1], -1.0f);
  for (size_t i = 0; i < loaded->vertices.size(); ++i)
    EXPECT_FLOAT_EQ(loaded->skin.weights[i].weights[1], loaded->vertices[i].y > 0.0f ? 1.0f : 0.0f);
}

}  // namespace
}  // namespace ink::test
