// Textured materials in the GL renderer: image files by case-insensitive resource path, the right way up, lit and
// unlit; alpha kept, cut out or blended as the material says; missing and broken images drawn white, reported once.
#include <epoxy/gl.h>

#include "engine/core/transform.hpp"
#include "gl_fixture.hpp"

namespace ink::test {
namespace {

class TextureTest : public GlSceneTest {
 protected:
  void SetUp() override {
    GlSceneTest::SetUp();
    if (IsSkipped()) return;
    scene.post->setEnabled(false);  // colours read back as drawn
    scene.light->setEnabled(false);
    renderSettings().ambientLight = glm::vec4(1.0f);  // lit surfaces show their albedo
  }
  // A point of the facing quad, in its own units (-0.5..0.5), on screen.
  glm::vec2 onQuad(const MeshRenderer& quad, glm::vec2 local) const {
    return onScreen(quad.transform().transformPoint(glm::vec3(local, 0.0f)));
  }
};

TEST_F(TextureTest, AQuadShowsItsTexturesQuartersWhereTheImageHasThemLitOrUnlit) {
  writeContent("Textures/Quarters.mat", R"({"shader": "Standard"})");  // shares the image's path
  writeImage("Textures/Quarters.png", 8, 8, quarterTexels(8));
  for (const char* shader : {"Unlit/Texture", "Standard"}) {
    SCOPED_TRACE(shader);
    MeshRenderer& quad = demo::addFacingQuad("Quad", *scene.camera, 2.0f, 1.0f, shader);
    quad.sharedMaterial()->setMainTexture("textures/QUARTERS");
    const Shot shot = shoot("quarters");
    expectColour(shot.at(onQuad(quad, {-0.25f, 0.25f})), {1, 0, 0}, "top left");
    expectColour(shot.at(onQuad(quad, {0.25f, 0.25f})), {0, 1, 0}, "top right");
    expectColour(shot.at(onQuad(quad, {-0.25f, -0.25f})), {0, 0, 1}, "bottom left");
    expectColour(shot.at(onQuad(quad, {0.25f, -0.25f})), {1, 1, 0}, "bottom right");
    quad.gameObject().setActive(false);  // destroyed only at the end of the next frame
    destroy(quad.gameObject());
  }
  EXPECT_EQ(backend()->textureUploads(), 1) << "one decode for both materials";
  EXPECT_FALSE(log.contains("OpenGL renderer"));
}

TEST_F(TextureTest, TilingRepeatsTheTextureAndOffsetShiftsIt) {
  writeImage("Textures/Quarters.png", 8, 8, quarterTexels(8));
  MeshRenderer& quad = demo::addFacingQuad("Quad", *scene.camera, 2.0f, 1.0f, "Unlit/Texture");
  quad.sharedMaterial()->setMainTexture("Textures/Quarters");
  quad.sharedMaterial()->setMainTextureScaleOffset({2, 2, 0, 0});
  Shot shot = shoot("tiled");
  expectColour(shot.at(onQuad(quad, {-0.375f, 0.375f})), {1, 0, 0}, "first copy, top left");
  expectColour(shot.at(onQuad(quad, {-0.125f, 0.375f})), {0, 1, 0}, "first copy, top right");
  expectColour(shot.at(onQuad(quad, {0.125f, 0.375f})), {1, 0, 0}, "second copy, top left");
  quad.sharedMaterial()->setMainTextureScaleOffset({1, 1, 0.5f, 0});
  shot = shoot("offset");
  expectColour(shot.at(onQuad(quad, {-0.25f, 0.25f})), {0, 1, 0}, "shifted by half: green on the left");
}

// Baked shading: a mesh's vertex colours multiply the material's colour and texture; meshes without keep theirs.
TEST_F(TextureTest, VertexColoursMultiplyTheSurface) {
  MeshRenderer& quad = demo::addFacingQuad("Quad", *scene.camera, 2.0f, 1.0f, "Standard", {1, 1, 0.5f, 1});
  auto painted = makePrimitiveMesh(PrimitiveType::Quad);
  painted->colors.assign(painted->vertices.size(), glm::vec4(0.5f, 1.0f, 1.0f, 1.0f));
  quad.getComponent<MeshFilter>()->mesh = painted;
  MeshRenderer& plain = demo::addFacingQuad("Plain", *scene.camera, 2.0f, 0.3f, "Standard", {1, 1, 0.5f, 1});
  plain.transform().translate({0.8f, 0, -0.01f});
  const Shot shot = shoot("vertex colours");
  expectColour(shot.at(onQuad(quad, {-0.2f, 0.0f})), {0.5f, 1.0f, 0.5f}, "coloured");
  expectColour(shot.at(onQuad(plain, {0.0f, 0.0f})), {1.0f, 1.0f, 0.5f}, "plain");
}

TEST_F(TextureTest, JpegImagesAreDecodedToo) {
  writeImage("Textures/Photo.jpg", 16, 16, quarterTexels(16));
  MeshRenderer& quad = demo::addFacingQuad("Quad", *scene.camera, 2.0f, 1.0f, "Unlit/Texture");
  quad.sharedMaterial()->setMainTexture("Textures/Photo");
  const Shot shot = shoot("jpeg");
  expectColour(shot.at(onQuad(quad, {-0.25f, 0.25f})), {1, 0, 0}, "top left");
  expectColour(shot.at(onQuad(quad, {0.25f, -0.25f})), {1, 1, 0}, "bottom right");
  EXPECT_FALSE(log.contains("OpenGL renderer"));
}

// Red texels, the right half at half alpha; the quad's tint is white. `right` is the red seen there, against what
// is behind it without the quad (`behind`).
TEST_F(TextureTest, TextureAlphaIsIgnoredCutOutOrBlendedAsTheMaterialSays) {
  std::vector<glm::u8vec4> texels;
  for (int y = 0; y < 4; ++y)
    for (int x = 0; x < 4; ++x) texels.push_back(x < 2 ? kRed : glm::u8vec4(255, 0, 0, 128));
  writeImage("Textures/HalfSeen.png", 4, 4, texels);
  frames(1);
  struct Case {
    const char* shader;
    float cutoff;  // < 0: none set
    float expectedRight;  // 0 what is behind, 1 red, 0.5 between
  };
  for (const Case& c : {Case{"Unlit/Texture", -1.0f, 1.0f}, Case{"Unlit/Cutout", -1.0f, 1.0f}, Case{"Unlit/Cutout", 0.6f, 0.0f},
           Case{"Unlit/Transparent", -1.0f, 0.5f}}) {
    SCOPED_TRACE(std::string(c.shader) + " cutoff " + std::to_string(c.cutoff));
    MeshRenderer& quad = demo::addFacingQuad("Quad", *scene.camera, 2.0f, 1.0f, c.shader);
    quad.sharedMaterial()->setMainTexture("Textures/HalfSeen");
    if (c.cutoff >= 0.0f) quad.sharedMaterial()->setFloat("_Cutoff", c.cutoff);
    const glm::vec2 left = onQuad(quad, {-0.25f, 0.0f}), right = onQuad(quad, {0.25f, 0.0f});
    quad.gameObject().setActive(false);
    const Shot without = shoot("behind");
    quad.gameObject().setActive(true);
    const Shot with = shoot("half-seen");
    expectColour(with.at(left), {1, 0, 0}, "left");
    const float behind = without.at(right).r;
    EXPECT_NEAR(with.at(right).r, behind + (1.0f - behind) * c.expectedRight, 0.08f);
    EXPECT_NEAR(with.at(right).g, without.at(right).g * (1.0f - c.expectedRight), 0.08f);
    quad.gameObject().setActive(false);  // destroyed only at the end of the next frame
    destroy(quad.gameObject());
  }
}

TEST_F(TextureTest, MissingAndBrokenImagesDrawWhiteAndAreReportedOncePerPath) {
  writeContent("Textures/Broken.png", "not an image at all");
  MeshRenderer& missing = demo::addFacingQuad("Missing", *scene.camera, 2.0f, 0.5f, "Unlit/Texture");
  missing.transform().translate({-0.4f, 0.0f, 0.0f});
  missing.sharedMaterial()->setMainTexture("Textures/Nowhere");
  MeshRenderer& broken = demo::addFacingQuad("Broken", *scene.camera, 2.0f, 0.5f, "Unlit/Texture");
  broken.transform().translate({0.4f, 0.0f, 0.0f});
  broken.sharedMaterial()->setMainTexture("Textures/Broken");
  frames(3);
  const Shot shot = shoot("white");
  expectColour(shot.at(onQuad(missing, {0, 0})), {1, 1, 1}, "missing");
  expectColour(shot.at(onQuad(broken, {0, 0})), {1, 1, 1}, "broken");
  EXPECT_EQ(log.count("OpenGL renderer: texture 'Textures/Nowhere' not found, drawn white"), 1);
  EXPECT_EQ(log.count("OpenGL renderer: texture 'Textures/Broken'"), 1);
  EXPECT_TRUE(log.contains("cannot be read"));
  EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
}

}  // namespace
}  // namespace ink::test
