// Which two lights shade an object: the strongest at its box, with lights out of range, off or dark left out.
#include <gtest/gtest.h>

#include "engine/core/game_object.hpp"
#include "engine/render/light.hpp"
#include "engine/render/render_module.hpp"
#include "engine/render_gl/gl_light_choice.hpp"
#include "tests/support/engine_fixture.hpp"

namespace ink::test {
namespace {

// Checks the choice of lights from positions, ranges and bounds, without drawing a frame. Each
// test fills one shared list through the helper, then passes the whole list with a box to the
// chooser. The list holds plain pointers to components owned by their objects, so a light changed
// after it was added is seen as changed in the next choice.
class LightChoiceTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    installRenderModule(*engine);
  }
  Light* add(const char* name, LightType type, glm::vec3 position, float intensity, float range = 10.0f) {
    GameObject& o = GameObject::create(name);
    o.transform().setPosition(position);
    Light& l = o.addComponent<Light>();
    l.lightType = type;
    l.intensity = intensity;
    l.range = range;
    lights.push_back(&l);
    return &l;
  }
  std::vector<Light*> lights;
  // A 2 m box at the origin.
  Bounds box{glm::vec3(0.0f), glm::vec3(1.0f)};
};

TEST_F(LightChoiceTest, TheTwoStrongestAtTheBoxAreChosenStrongestFirst) {
  // Added first though weakest, so the expected order cannot come from insertion.
  Light* weakNear = add("weak", LightType::Point, {0, 0, 2}, 0.5f);
  Light* strongNear = add("strong", LightType::Point, {2, 0, 0}, 2.0f);
  add("far", LightType::Point, {50, 0, 0}, 100.0f);         // out of its range
  add("off", LightType::Point, {0, 2, 0}, 0.0f);            // no intensity
  // 50 away with the default range of 10, yet still expected: range does not limit a directional
  // light.
  Light* sun = add("sun", LightType::Directional, {0, 50, 0}, 1.0f);
  const gl::LightChoice choice = gl::chooseLights(lights, box);
  ASSERT_EQ(choice.count, 2);
  EXPECT_EQ(choice.lights[0], strongNear);
  EXPECT_EQ(choice.lights[1], sun);
  // The sun stays in the list, so the chooser itself must skip it and move the weak light up.
  sun->setEnabled(false);
  const gl::LightChoice withoutSun = gl::chooseLights(lights, box);
  ASSERT_EQ(withoutSun.count, 2);
  EXPECT_EQ(withoutSun.lights[1], weakNear);
}

TEST_F(LightChoiceTest, APointLightInsideALargeObjectReachesItThoughItsCentreIsOutOfRange) {
  Light* lamp = add("lamp", LightType::Point, {9, 0, 0}, 1.0f, 3.0f);
  // The second vector is half the size: x runs from -10 to 10, so the lamp at 9 lies within it.
  const Bounds floor{glm::vec3(0.0f), glm::vec3(10.0f, 0.1f, 10.0f)};
  EXPECT_GT(gl::lightInfluence(*lamp, floor), 0.0f);
  EXPECT_EQ(gl::chooseLights(lights, floor).count, 1);
  // This box ends at x = -4, 13 from the lamp, beyond its range of 3.
  EXPECT_EQ(gl::chooseLights(lights, Bounds{glm::vec3(-5, 0, 0), glm::vec3(1.0f)}).count, 0);
}

}  // namespace
}  // namespace ink::test
