// The special surfaces: a dissolve cuts away more of an object as its amount rises, a highlight makes an object stand
// out even unlit, and animated ink lets what is behind show through and moves over time.
#include "gl_fixture.hpp"

namespace ink::test {
namespace {

class SurfacesTest : public GlSceneTest {
 protected:
  // A skip raised in the base SetUp only returns from that call, so this one asks again before it
  // touches the scene. Post effects go off so the pixel thresholds below apply to what the surface
  // shaders put out.
  void SetUp() override {
    GlSceneTest::SetUp();
    if (IsSkipped()) return;
    scene.post->setEnabled(false);
  }
  // Pixels close to `colour`.
  static int pixelsOf(const Shot& s, glm::vec3 colour) {
    // Counts by distance in RGB: a pixel of (0, 0, 0.95) still passes for blue, while a rim pixel
    // half mixed with black, (0, 0, 0.5), lies 0.5 away and is left out.
    return int(std::count_if(s.pixels.begin(), s.pixels.end(), [&](glm::vec3 p) { return glm::length(p - colour) < 0.1f; }));
  }
};

TEST_F(SurfacesTest, ADissolveHidesMoreOfTheObjectAsItsAmountRises) {
  MeshRenderer& quad = demo::addFacingQuad("Dissolving", *scene.camera, 3.0f, 1.5f, "Unlit/Dissolve", {0, 0, 1, 1});
  Material& m = *quad.sharedMaterial();
  m.setColor("_EdgeColor", glm::vec4(0.0f));  // no glowing rim: only the blue surface is counted
  const glm::vec3 blue(0.0f, 0.0f, 1.0f);
  // Never compared: the first amount, 0, takes the branch that checks for a visible quad and then
  // stores the real count. Every later amount must show strictly fewer blue pixels than the one
  // before.
  int previous = -1;
  for (float amount : {0.0f, 0.3f, 0.6f, 1.0f}) {
    SCOPED_TRACE(amount);
    m.setFloat("_DissolveAmount", amount);
    const int shown = pixelsOf(shoot("dissolve"), blue);
    if (amount == 0.0f) {
      EXPECT_GT(shown, 200);
    } else {
      EXPECT_LT(shown, previous);
    }
    if (amount == 1.0f) {
      EXPECT_EQ(shown, 0);
    }
    previous = shown;
  }
}

TEST_F(SurfacesTest, TheDissolveEdgeGlowsInTheEdgeColour) {
  MeshRenderer& quad = demo::addFacingQuad("Dissolving", *scene.camera, 3.0f, 1.5f, "Unlit/Dissolve", {0, 0, 1, 1});
  Material& m = *quad.sharedMaterial();
  m.setColor("_EdgeColor", {0.0f, 1.0f, 0.0f, 1.0f});
  m.setFloat("_EdgeWidth", 0.1f);
  m.setFloat("_DissolveAmount", 0.0f);
  // The quad's own blue has no green in it, so a pixel above 0.5 green can only come from the edge
  // colour. With the amount at 0 there must be none, even though the edge's width and colour are
  // already set.
  const auto greenish = [](const Shot& s) {
    return int(std::count_if(s.pixels.begin(), s.pixels.end(), [](glm::vec3 p) { return p.g > 0.5f; }));
  };
  EXPECT_EQ(greenish(shoot("no-edge")), 0);
  m.setFloat("_DissolveAmount", 0.5f);
  EXPECT_GT(greenish(shoot("edge")), 20);
}

TEST_F(SurfacesTest, AHighlightedObjectStandsOutInTheDark) {
  scene.light->setEnabled(false);
  MeshRenderer& cube = demo::addShape("Crate", PrimitiveType::Cube, {0.0f, 1.8f, -3.0f}, glm::vec3(0.8f), {0.5f, 0.5f, 0.5f, 1});
  const glm::vec2 at = onScreen(cube.transform().position());
  const float plain = shoot("plain").meanAround(at, 2);
  Material& m = *cube.material();
  m.setFloat("_HighlightStrength", 1.0f);
  m.setColor("_HighlightColor", {0.0f, 0.6f, 1.0f, 1.0f});
  const Shot lit = shoot("highlighted");
  EXPECT_GT(lit.meanAround(at, 2), plain + 0.1f);
  // The crate is an even grey, so a blue lead of 0.2 over red has to come from the highlight's
  // colour rather than from general brightening.
  EXPECT_GT(lit.at(at).b, lit.at(at).r + 0.2f) << "not the highlight's tint";
  // The highlight's colour stays set; strength 0 alone must bring back the first reading.
  m.setFloat("_HighlightStrength", 0.0f);
  EXPECT_NEAR(shoot("unhighlighted").meanAround(at, 2), plain, 0.02f);
}

TEST_F(SurfacesTest, InkIsSeeThroughAndFlowsOverTime) {
  const Camera& camera = *scene.camera;
  demo::addFacingQuad("Backdrop", camera, 5.0f, 3.0f, "Unlit/Color", {1.0f, 0.0f, 0.0f, 1.0f});
  MeshRenderer& ink = demo::addFacingQuad("Ink", camera, 3.0f, 1.5f, "Ink", {0.1f, 0.1f, 0.4f, 1.0f});
  ink.sharedMaterial()->setFloat("_ScrollSpeed", 2.0f);
  const glm::vec2 centre{0.5f, 0.5f};
  const Shot before = shoot("ink-before");
  EXPECT_GT(before.at(centre).r, 0.05f) << "the backdrop does not show through";
  EXPECT_LT(before.at(centre).r, 0.95f) << "no ink over the backdrop";
  frames(20);
  const Shot after = shoot("ink-after");
  float change = 0.0f;
  // Sums the change over a 5 by 5 grid, 5 pixels apart, around the centre. The 0.3 threshold is
  // about 0.012 per point, so a few points that happen to look alike in both shots do not fail the
  // test.
  for (int dy = -10; dy <= 10; dy += 5)
    for (int dx = -10; dx <= 10; dx += 5) {
      const glm::vec2 p = centre + glm::vec2(float(dx) / kWidth, float(dy) / kHeight);
      change += glm::length(after.at(p) - before.at(p));
    }
  EXPECT_GT(change, 0.3f) << "the ink did not move";
}

}  // namespace
}  // namespace ink::test
