#pragma once
// An engine with the UI, the platform and the GL renderer over a small hidden window (SDL's offscreen driver), the
// demo scene built, and screenshots read back as pixels.
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/gtc/type_precision.hpp>
#include <gtest/gtest.h>
#include <stb_image.h>
#include <stb_image_write.h>

#include "engine/display/display_module.hpp"
#include "engine/platform/platform.hpp"
#include "engine/platform/platform_module.hpp"
#include "engine/platform/sdl_video.hpp"
#include "engine/render/render_service.hpp"
#include "engine/render_gl/gl_render_backend.hpp"
#include "engine/render_gl/render_gl_module.hpp"
#include "engine/resources/resources.hpp"
#include "engine/ui/bridge/ui_bridge.hpp"
#include "engine/ui/ui_module.hpp"
#include "tests/support/engine_fixture.hpp"
#include "demo_scene.hpp"

namespace ink::test {

inline constexpr int kWidth = 160, kHeight = 90;
inline constexpr glm::u8vec4 kRed{255, 0, 0, 255}, kGreen{0, 255, 0, 255}, kBlue{0, 0, 255, 255},
    kYellow{255, 255, 0, 255};

// `side` x `side` texels, top row first: red top-left, green top-right, blue bottom-left, yellow bottom-right.
inline std::vector<glm::u8vec4> quarterTexels(int side) {
  std::vector<glm::u8vec4> texels;
  for (int y = 0; y < side; ++y)
    for (int x = 0; x < side; ++x)
      texels.push_back(y < side / 2 ? (x < side / 2 ? kRed : kGreen) : (x < side / 2 ? kBlue : kYellow));
  return texels;
}

inline void expectColour(glm::vec3 got, glm::vec3 want, const std::string& where, float tolerance = 0.08f) {
  EXPECT_NEAR(got.r, want.r, tolerance) << where;
  EXPECT_NEAR(got.g, want.g, tolerance) << where;
  EXPECT_NEAR(got.b, want.b, tolerance) << where;
}

struct Shot {
  int width = 0, height = 0;
  std::vector<glm::vec3> pixels;  // 0..1, top row first

  // The pixel at a viewport point (0..1, origin bottom-left).
  glm::vec3 at(glm::vec2 viewport) const {
    const int x = std::clamp(int(viewport.x * float(width)), 0, width - 1);
    const int y = std::clamp(int((1.0f - viewport.y) * float(height)), 0, height - 1);
    return pixels[size_t(y * width + x)];
  }
  // Mean brightness of the square of half-size `r` pixels around a viewport point.
  float meanAround(glm::vec2 viewport, int r) const {
    const int cx = int(viewport.x * float(width)), cy = int((1.0f - viewport.y) * float(height));
    float sum = 0.0f;
    int n = 0;
    for (int y = std::max(cy - r, 0); y <= std::min(cy + r, height - 1); ++y)
      for (int x = std::max(cx - r, 0); x <= std::min(cx + r, width - 1); ++x, ++n)
        sum += glm::dot(pixels[size_t(y * width + x)], glm::vec3(1.0f / 3.0f));
    return n ? sum / float(n) : 0.0f;
  }
  float mean() const { return meanAround({0.5f, 0.5f}, std::max(width, height)); }
  // Neighbouring pixels differing in brightness by more than 0.25 inside a pixel box (x0, y0 from the top left):
  // text and other detail, absent from flat areas.
  int edgesIn(glm::ivec2 from, glm::ivec2 to) const {
    int edges = 0;
    for (int y = std::max(from.y, 0); y < std::min(to.y, height); ++y)
      for (int x = std::max(from.x, 1); x < std::min(to.x, width); ++x) {
        const glm::vec3 d = pixels[size_t(y * width + x)] - pixels[size_t(y * width + x - 1)];
        if (std::abs(d.r + d.g + d.b) / 3.0f > 0.25f) ++edges;
      }
    return edges;
  }
};

class GlSceneTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    std::string why;
    video = VideoSubsystem::acquire(why);
    if (!video) GTEST_SKIP() << "no video driver can be initialised (" << why << ")";
    installDisplayModule(*engine);  // the window's size reaches the UI through it
    installUiModule(*engine);
    installRenderGlModule(*engine);
    installUiBridge(*engine);
    WindowSettings w;
    w.width = kWidth;
    w.height = kHeight;
    w.hidden = true;
    w.vsync = false;
    std::string error;
    ASSERT_TRUE(platform().openWindow(w, error)) << error;
    scene = demo::build();
  }
  Platform& platform() { return engine->service<Platform>(); }
  GlRenderBackend* backend() { return dynamic_cast<GlRenderBackend*>(&engine->service<RenderService>().backend()); }

  Shot shoot(const std::string& name) {
    const auto file = dir.path() / (name + ".png");
    platform().requestScreenshot(file);
    frames(1);
    // INKTIDE_KEEP_SHOTS=folder keeps the images to look at.
    if (const char* keep = std::getenv("INKTIDE_KEEP_SHOTS"))
      std::filesystem::copy_file(file, std::filesystem::path(keep) / file.filename(),
          std::filesystem::copy_options::overwrite_existing);
    Shot shot;
    int channels = 0;
    stbi_uc* data = stbi_load(file.string().c_str(), &shot.width, &shot.height, &channels, 3);
    if (!data) return shot;
    for (int i = 0; i < shot.width * shot.height; ++i)
      shot.pixels.emplace_back(data[i * 3] / 255.0f, data[i * 3 + 1] / 255.0f, data[i * 3 + 2] / 255.0f);
    stbi_image_free(data);
    return shot;
  }
  // How much neighbouring pixels differ: edges and detail, lost to blur.
  static float sharpness(const Shot& s) {
    float sum = 0.0f;
    for (int y = 0; y < s.height; ++y)
      for (int x = 1; x < s.width; ++x)
        sum += glm::length(s.pixels[size_t(y * s.width + x)] - s.pixels[size_t(y * s.width + x - 1)]);
    return sum;
  }
  // An image file (PNG, or JPEG by its extension) in the content folder from rows of RGBA texels, top row first, as
  // image files hold them.
  void writeImage(const std::string& relativePath, int width, int height, const std::vector<glm::u8vec4>& texels) {
    const auto file = content / relativePath;
    std::filesystem::create_directories(file.parent_path());
    const bool jpeg = file.extension() == ".jpg";
    ASSERT_TRUE(jpeg ? stbi_write_jpg(file.c_str(), width, height, 4, texels.data(), 100)
                     : stbi_write_png(file.c_str(), width, height, 4, texels.data(), width * 4)) << file;
    engine->resources().rescan();
  }
  glm::vec2 onScreen(glm::vec3 world) const { return glm::vec2(scene.camera->worldToViewportPoint(world)); }

  std::shared_ptr<VideoSubsystem> video;
  demo::Scene scene;
};

}  // namespace ink::test
