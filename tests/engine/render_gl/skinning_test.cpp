// GPU skinning: a skinned box follows its bones on screen, per-vertex weights split it between two bones, and the
// palette is computed only for frames that draw it after a bone moved.
#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/skinned_mesh_renderer.hpp"
#include "gl_fixture.hpp"

namespace ink::test {
namespace {

class SkinningTest : public GlSceneTest {
 protected:
  void SetUp() override {
    GlSceneTest::SetUp();
    if (IsSkipped()) return;
    scene.post->setEnabled(false);
  }
  // A unit box at `at` skinned to "Base" (its lower half, bind at the box's centre) and "Top" (its upper half, bind
  // 0.5 above), unlit red.
  SkinnedMeshRenderer& addSkinnedBox(glm::vec3 at) {
    auto mesh = makePrimitiveMesh(PrimitiveType::Cube);
    mesh->skin.boneNames = {"Base", "Top"};
    mesh->skin.inverseBindPoses = {glm::mat4(1.0f), glm::translate(glm::mat4(1.0f), {0.0f, -0.5f, 0.0f})};
    for (const glm::vec3& v : mesh->vertices) {
      BoneWeights w;
      w.bones = {v.y > 0.0f ? 1 : 0, 0, 0, 0};
      w.weights = {1.0f, 0.0f, 0.0f, 0.0f};
      mesh->skin.weights.push_back(w);
    }
    GameObject& o = GameObject::create("Skinned");
    o.transform().setPosition(at);
    GameObject& base = GameObject::create("Base");
    base.transform().setParent(&o.transform(), false);
    GameObject& top = GameObject::create("Top");
    top.transform().setParent(&base.transform(), false);
    top.transform().setLocalPosition({0.0f, 0.5f, 0.0f});
    auto& renderer = o.addComponent<SkinnedMeshRenderer>();
    renderer.sharedMesh = mesh;
    auto material = std::make_shared<Material>();
    material->shader = "Unlit/Color";
    material->setColor({1.0f, 0.0f, 0.0f, 1.0f});
    renderer.setSharedMaterial(material);
    return renderer;
  }
  // The box of red pixels in viewport units (min x, min y, max x, max y); empty when none.
  static glm::vec4 redBox(const Shot& s) {
    glm::vec4 box(1.0f, 1.0f, 0.0f, 0.0f);
    for (int y = 0; y < s.height; ++y)
      for (int x = 0; x < s.width; ++x) {
        const glm::vec3 p = s.pixels[size_t(y * s.width + x)];
        if (p.r < 0.6f || p.g > 0.2f || p.b > 0.2f) continue;
        const glm::vec2 v((float(x) + 0.5f) / float(s.width), 1.0f - (float(y) + 0.5f) / float(s.height));
        box = {std::min(box.x, v.x), std::min(box.y, v.y), std::max(box.z, v.x), std::max(box.w, v.y)};
      }
    return box;
  }
  Transform& bone(const char* name) { return GameObject::find(name)->transform(); }
};

TEST_F(SkinningTest, TheBoxFollowsItsRootBoneAndStretchesWithItsUpperBone) {
  SkinnedMeshRenderer& box = addSkinnedBox({0.0f, 1.0f, -2.0f});
  const glm::vec4 rest = redBox(shoot("skin-rest"));
  ASSERT_LT(rest.x, rest.z) << "the skinned box is not drawn";

  bone("Base").setLocalPosition({0.8f, 0.0f, 0.0f});
  const glm::vec4 moved = redBox(shoot("skin-moved"));
  EXPECT_GT(moved.x, rest.x + 0.05f);
  EXPECT_GT(moved.z, rest.z + 0.05f);
  EXPECT_NEAR(moved.w - moved.y, rest.w - rest.y, 0.03f) << "moving the root bone changed the box's height";

  // Only the upper vertices follow "Top": the bottom edge stays, the top rises.
  bone("Top").setLocalPosition({0.0f, 1.1f, 0.0f});
  const glm::vec4 stretched = redBox(shoot("skin-stretched"));
  EXPECT_NEAR(stretched.y, moved.y, 0.03f);
  EXPECT_GT(stretched.w, moved.w + 0.05f);
  EXPECT_GE(box.poseEvaluations(), 3);
}

TEST_F(SkinningTest, ThePaletteIsComputedOnlyWhenDrawnAfterABoneMoved) {
  SkinnedMeshRenderer& box = addSkinnedBox({0.0f, 1.0f, -2.0f});
  frames(1);
  const int first = box.poseEvaluations();
  EXPECT_EQ(first, 1);
  frames(3);
  EXPECT_EQ(box.poseEvaluations(), first) << "recomputed with no bone moving";
  bone("Top").setLocalPosition({0.0f, 0.9f, 0.0f});
  frames(1);
  EXPECT_EQ(box.poseEvaluations(), first + 1);
  scene.camera->cullingMask = LayerMask{0};  // no camera draws it: no palette, though bones move
  bone("Top").setLocalPosition({0.0f, 0.7f, 0.0f});
  frames(2);
  EXPECT_EQ(box.poseEvaluations(), first + 1);
}

}  // namespace
}  // namespace ink::test
