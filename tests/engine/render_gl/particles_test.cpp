// Particles as billboards: they face whichever way the camera looks, every system is one draw, and the material's
// shader picks additive or alpha blending.
#include "engine/render/particle_system.hpp"
#include "gl_fixture.hpp"

namespace ink::test {
namespace {

class ParticlesTest : public GlSceneTest {
 protected:
  void SetUp() override {
    GlSceneTest::SetUp();
    if (IsSkipped()) return;
    scene.light->setEnabled(false);
    scene.post->setEnabled(false);  // untouched colours
  }
  // A still cloud of `count` particles of `size` around `at`, all emitted at once.
  ParticleSystem& addCloud(glm::vec3 at, int count, float size, glm::vec4 colour, const std::string& shader = "") {
    GameObject& o = GameObject::create("Cloud");
    o.transform().setPosition(at);
    ParticleSystem& ps = o.addComponent<ParticleSystem>();
    ps.playOnAwake = false;
    ps.rateOverTime = 0.0f;
    ps.shape = ParticleShape::Sphere;
    ps.radius = 0.05f;
    ps.startSpeed = {0.0f, 0.0f};
    ps.startLifetime = {100.0f, 100.0f};
    ps.startSize = {size, size};
    ps.startColor = {colour, colour};
    if (!shader.empty()) {
      ps.material = std::make_shared<Material>();
      ps.material->shader = shader;
    }
    ps.emit(count);
    return ps;
  }
  // Pixels whose green stands out: the test clouds are green over a grey and black scene.
  static int greenPixels(const Shot& s) {
    return int(std::count_if(s.pixels.begin(), s.pixels.end(), [](glm::vec3 p) { return p.g > p.r + 0.2f && p.g > p.b + 0.2f; }));
  }
};

// Seen from the front and from the side, the cloud covers about the same area: a flat quad fixed in the world would
// shrink to a line seen edge on.
TEST_F(ParticlesTest, BillboardsShowAndFaceTheCameraFromAnySide) {
  const glm::vec3 centre{0.0f, 1.8f, -2.0f};
  addCloud(centre, 5, 0.8f, {0.0f, 1.0f, 0.0f, 1.0f});
  const Shot front = shoot("particles-front");
  const int frontArea = greenPixels(front);
  EXPECT_GT(frontArea, 30);
  EXPECT_GT(front.at(onScreen(centre)).g, 0.6f);

  Transform& eye = scene.camera->transform();
  const float distance = glm::length(eye.position() - centre);
  eye.setPosition(centre + glm::vec3(distance, 0.0f, 0.0f));
  eye.lookAt(centre);
  const Shot side = shoot("particles-side");
  EXPECT_GT(side.at(onScreen(centre)).g, 0.6f);
  EXPECT_NEAR(float(greenPixels(side)), float(frontArea), float(frontArea) * 0.3f);
}

TEST_F(ParticlesTest, EachSystemIsOneDrawWhateverItsParticleCount) {
  frames(1);
  const int without = backend()->lastDrawCalls();
  addCloud({0.0f, 1.8f, -2.0f}, 300, 0.1f, {0.0f, 1.0f, 0.0f, 1.0f});
  frames(1);
  EXPECT_EQ(backend()->lastDrawCalls(), without + 1);
  addCloud({1.0f, 1.8f, -2.0f}, 300, 0.1f, {0.0f, 1.0f, 0.0f, 1.0f}, "Particles/Additive");
  frames(1);
  EXPECT_EQ(backend()->lastDrawCalls(), without + 2);
}

// Over a red quad, additive green keeps the red and adds green; half-transparent blended green covers half the red.
TEST_F(ParticlesTest, AnAdditiveMaterialAddsLightAndOthersBlendByAlpha) {
  const Camera& camera = *scene.camera;
  demo::addFacingQuad("Backdrop", camera, 4.0f, 2.0f, "Unlit/Color", {0.8f, 0.0f, 0.0f, 1.0f});
  const glm::vec3 front = camera.transform().position() + camera.transform().forward() * 3.0f;
  const glm::vec2 at = onScreen(front);
  struct Case {
    const char* shader;
    float red;
  };
  for (const Case& c : {Case{"Particles/Additive", 0.8f}, Case{"Particles/Alpha Blended", 0.4f}}) {
    SCOPED_TRACE(c.shader);
    ParticleSystem& cloud = addCloud(front, 1, 0.6f, {0.0f, 1.0f, 0.0f, 0.5f}, c.shader);
    const glm::vec3 p = shoot("particle-blend").at(at);
    EXPECT_NEAR(p.r, c.red, 0.06f);
    EXPECT_NEAR(p.g, 0.5f, 0.06f);
    destroy(cloud.gameObject());
    frames(1);
  }
}

}  // namespace
}  // namespace ink::test
