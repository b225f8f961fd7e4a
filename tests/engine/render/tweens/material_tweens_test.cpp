// Material colour and float tweens: on a renderer's own instance, found and stopped by the material, and quietly
// over once the material is gone.
#include <gtest/gtest.h>

#include "engine/core/game_object.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "engine/render/render_module.hpp"
#include "engine/render/tweens/material_tweens.hpp"
#include "engine/tween/tween_module.hpp"
#include "engine/tween/tweens.hpp"
#include "tests/support/engine_fixture.hpp"

namespace ink::test {
namespace {

// Two renderers share one grey material, so a test can change the first one's instance and see
// whether the shared asset or the second renderer is affected.
class MaterialTweenTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    installTweenModule(*engine);
    installRenderModule(*engine);
    shared = std::make_shared<Material>();
    shared->setColor({0.2f, 0.2f, 0.2f, 1.0f});
    for (MeshRenderer** r : {&first, &second}) {
      *r = &GameObject::create("Prop").addComponent<MeshRenderer>();
      (*r)->setSharedMaterial(shared);
    }
  }
  AssetPtr<Material> shared;
  MeshRenderer* first = nullptr;
  MeshRenderer* second = nullptr;
};

TEST_F(MaterialTweenTest, AnInstanceTweensAloneAndTheSharedAssetKeepsItsValues) {
  // Asking for material() gives this renderer an instance of its own; the shared one stays as it
  // was.
  Material& own = *first->material();
  tween::color(own, {1.0f, 1.0f, 0.2f, 1.0f}, 1.0f).setEase(Ease::Linear);
  tween::color(own, "_HighlightColor", {1.0f, 0.0f, 0.0f, 1.0f}, 1.0f).setEase(Ease::Linear);
  tween::floatValue(own, "_HighlightStrength", 1.0f, 1.0f).setEase(Ease::Linear);
  // Half of the 1 s tween at a linear ease: red goes from 0.2 to 1.0 and stands at 0.2 + 0.8 * 0.5
  // = 0.6.
  frames(30, 1.0 / 60.0);
  EXPECT_NEAR(own.color().r, 0.6f, 0.02f);
  EXPECT_NEAR(own.getFloat("_HighlightStrength"), 0.5f, 0.02f);
  EXPECT_NEAR(own.getColor("_HighlightColor").g, 0.5f, 0.02f) << "a missing colour starts from white";
  // One frame more than the second needs, so the tweens have ended and the target values must be
  // exact.
  frames(31, 1.0 / 60.0);
  EXPECT_EQ(own.color(), glm::vec4(1.0f, 1.0f, 0.2f, 1.0f));
  EXPECT_FLOAT_EQ(own.getFloat("_HighlightStrength"), 1.0f);
  EXPECT_EQ(shared->color(), glm::vec4(0.2f, 0.2f, 0.2f, 1.0f));
  EXPECT_FALSE(shared->hasProperty("_HighlightStrength"));
  EXPECT_EQ(second->sharedMaterial(), shared);
}

TEST_F(MaterialTweenTest, KillingByTheMaterialStopsItsColourAndFloatTweens) {
  Material& own = *first->material();
  tween::color(own, {1.0f, 1.0f, 1.0f, 1.0f}, 1.0f);
  tween::floatValue(own, "_Glossiness", 1.0f, 1.0f);
  frames(6, 1.0 / 60.0);
  EXPECT_EQ(tween::killTarget(own), 2);
  const glm::vec4 held = own.color();
  // Long enough for the tweens to have finished, so an unchanged colour shows that killing leaves
  // the value where it was and does not jump to the end.
  frames(60, 1.0 / 60.0);
  EXPECT_EQ(own.color(), held);
}

TEST_F(MaterialTweenTest, AMaterialThatGoesAwayEndsItsTweenQuietly) {
  bool completed = false;
  tween::color(*first->material(), {1.0f, 0.0f, 0.0f, 1.0f}, 1.0f).onComplete([&] { completed = true; });
  frames(2, 1.0 / 60.0);
  destroy(first->gameObject());
  // Well past the tween's 1 s, yet it never reports completion: losing its target removes it
  // without calling onComplete.
  frames(80, 1.0 / 60.0);
  EXPECT_FALSE(completed);
  EXPECT_EQ(tween::playingCount(), 0);
}

}  // namespace
}  // namespace ink::test
