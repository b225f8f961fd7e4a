/*
 * Checks that animations inside glTF models load as clips that a controller can name as
 * model#clip. One test builds a tiny model in memory, a JSON file plus a binary buffer, and
 * follows it from loading through binding to the poses of two child objects. The others cover
 * references and files that cannot be used, where the result must be null with an error that names
 * the cause.
 */
#include <cstdio>
#include <filesystem>
#include <vector>

#include <gtest/gtest.h>

#include "engine/render/render_module.hpp"
#include "tests/engine/animation/animation_fixture.hpp"

namespace ink::test {
namespace {

class GltfClips : public AnimationTest {
 protected:
  // Starts from EngineTest, not AnimationTest, so that the render module goes in first. Going
  // through AnimationTest would install the animation module ahead of it, and a second time below.
  void SetUp() override {
    EngineTest::SetUp();
    installRenderModule(*engine);
    installAnimationModule(*engine);
  }
};

// A rig whose arm rises 2 m over a second (linear) while the rig snaps a quarter turn at 0.5 s (step).
TEST_F(GltfClips, ModelAnimationsBecomeClipsThatControllersName) {
  // 18 floats, 72 bytes, in the order the bufferViews slice them: 8 bytes of arm times at 0, 24 of
  // translations at 8, 8 of rig times at 32 and 32 of rotations at 40. Rotations are x, y, z, w.
  // Changing a row means changing the offsets and counts in the JSON.
  const std::vector<float> data = {0, 1,               // arm times
                                   0, 0, 0, 0, 2, 0,   // arm translations
                                   0, 0.5f,            // rig times
                                   0, 0, 0, 1, 0, 0.70710678f, 0, 0.70710678f};  // rig rotations
  // The length is passed explicitly because the data holds zero bytes, the first float among them,
  // where a C string would end.
  writeContent("Models/rig_data.bin", std::string(reinterpret_cast<const char*>(data.data()), data.size() * 4));
  char json[2048];
  std::snprintf(json, sizeof json, R"({"asset": {"version": "2.0"},
    "buffers": [{"uri": "rig_data.bin", "byteLength": %zu}],
    "bufferViews": [{"buffer": 0, "byteOffset": 0, "byteLength": 8}, {"buffer": 0, "byteOffset": 8, "byteLength": 24},
                    {"buffer": 0, "byteOffset": 32, "byteLength": 8}, {"buffer": 0, "byteOffset": 40, "byteLength": 32}],
    "accessors": [{"bufferView": 0, "componentType": 5126, "count": 2, "type": "SCALAR", "min": [0], "max": [1]},
                  {"bufferView": 1, "componentType": 5126, "count": 2, "type": "VEC3"},
                  {"bufferView": 2, "componentType": 5126, "count": 2, "type": "SCALAR", "min": [0], "max": [0.5]},
                  {"bufferView": 3, "componentType": 5126, "count": 2, "type": "VEC4"}],
    "nodes": [{"name": "Rig", "children": [1]}, {"name": "Arm"}],
    "animations": [{"name": "Wave", "samplers": [{"input": 0, "output": 1}, {"input": 2, "output": 3, "interpolation": "STEP"}],
                    "channels": [{"sampler": 0, "target": {"node": 1, "path": "translation"}},
                                 {"sampler": 1, "target": {"node": 0, "path": "rotation"}}]}],
    "scenes": [{"nodes": [0]}], "scene": 0})",
                data.size() * 4);
  writeContent("Models/Rig.gltf", json);
  writeContent("Animators/Rig.controller", R"({"states": [{"name": "Wave", "clip": "Models/Rig#Wave"}]})");

  auto clip = engine->resources().load<AnimationClip>("Models/Rig");
  ASSERT_TRUE(clip);
  EXPECT_EQ(clip->name(), "Wave");
  // The longest channel decides: the arm's keys end at 1 s, the rig's at 0.5 s.
  EXPECT_FLOAT_EQ(clip->length, 1.0f);
  // One curve per component: three for the translation and four for the rotation. The arm comes
  // first because its channel is listed first.
  EXPECT_EQ(clip->curves.size(), 7u);
  EXPECT_EQ(clip->curves[0].path, "Rig/Arm");

  // Curve paths include the model's root node, as in Rig/Arm, so the animator sits on a parent of
  // Rig and not on Rig itself.
  Animator& a = makeAnimator("Animators/Rig", "Model");
  GameObject& rig = GameObject::create("Rig");
  GameObject& arm = GameObject::create("Arm");
  rig.transform().setParent(&a.transform());
  arm.transform().setParent(&rig.transform());
  a.rebind();
  frames(15);  // 0.25 s
  EXPECT_NEAR(arm.transform().localPosition().y, 0.5f, 1e-4f);
  // Still 0 because the sampler is STEP; a linear blend would be at 45 degrees halfway to the key
  // at 0.5 s.
  EXPECT_NEAR(rig.transform().localEulerAngles().y, 0.0f, 1e-3f);
  frames(30);  // 0.75 s
  EXPECT_NEAR(arm.transform().localPosition().y, 1.5f, 1e-4f);
  EXPECT_NEAR(rig.transform().localEulerAngles().y, 90.0f, 1e-2f);
}

// One clip that cannot be found rejects the whole controller, and the message quotes the reference
// as written, with the part after the #.
TEST_F(GltfClips, AMissingModelClipIsAControllerError) {
  writeContent("Animators/Lost.controller", R"({"states": [{"name": "A", "clip": "Models/Nothing#Walk"}]})");
  EXPECT_EQ(engine->resources().load<AnimatorController>("Animators/Lost"), nullptr);
  EXPECT_TRUE(log.contains("clip 'Models/Nothing#Walk' not found"));
}

// Files a fuzzer made: a sampler count that wraps the size arithmetic, and key times at an odd offset.
TEST_F(GltfClips, AHostileAnimationIsOneErrorNamingTheFileAndTheFault) {
  // The first count is 2^62 + 1. Times 4 bytes that is 2^64 + 4, which wraps to 4 in 64 bits, so a
  // check on the byte size alone would let it pass.
  const std::pair<const char*, const char*> cases[] = {
      {"heap-overflow-write-clip-count-wrap.gltf", "animation output accessor holds 4611686018427387905 elements"},
      {"misaligned-float-gltf_clips-26.glb", "animation output accessor is not aligned to its component size"},
  };
  const auto corpus = std::filesystem::path(INKTIDE_SOURCE_DIR) / "fuzz" / "regressions" / "gltf";
  for (const auto& [file, fault] : cases) {
    SCOPED_TRACE(file);
    // The check below wants exactly one error for this file, so messages from the previous one
    // must go.
    log.clear();
    writeContent("Models/" + std::string(file), *readText(corpus / file));
    // Resource paths carry no extension, so stem() drops the .gltf or .glb.
    EXPECT_EQ(engine->resources().loadAny("Models/" + std::filesystem::path(file).stem().string()), nullptr);
    // An ASSERT, because the lines below read the first log entry, which must exist.
    ASSERT_EQ(log.count(LogLevel::Error), 1);
    EXPECT_TRUE(log.contains(file));
    EXPECT_TRUE(log.contains(fault)) << log.entries()[0].text;
  }
}

}  // namespace
}  // namespace ink::test
