#include "engine/render_gl/render_gl_module.hpp"

#include "engine/app/engine.hpp"
#include "engine/log/log.hpp"
#include "engine/platform/platform.hpp"
#include "engine/platform/platform_module.hpp"
#include "engine/render/render_module.hpp"
#include "engine/render/render_service.hpp"
#include "engine/render_gl/gl_render_backend.hpp"
#include "engine/resources/resources.hpp"
#include "engine/ui/sprite.hpp"
#include "engine/ui/ui_system.hpp"

namespace ink {

namespace {
// The image among the files at a resource path (a material or model may share its name).
std::filesystem::path imageFileOf(Resources& resources, const std::string& path) {
  for (auto& file : resources.filesOf(path)) {
    const std::string extension = Resources::normalize(file.extension().string());
    if (extension == ".png" || extension == ".jpg" || extension == ".jpeg") return file;
  }
  return {};
}

// Made on the first frame with a window, in its context; a shader failure is reported once and leaves the null backend.
struct RenderGlState : Service {
  GlRenderBackend* backend = nullptr;
  bool failed = false;
};
}  // namespace

void installRenderGlModule(Engine& engine) {
  if (engine.findService<RenderGlState>()) return;
  installRenderModule(engine);
  installPlatformModule(engine);
  // Image files are the UI's texture assets; materials name them too, so they resolve without the UI module.
  ui::registerImageLoaders(engine.resources());
  RenderGlState& state = engine.service<RenderGlState>();
  engine.addHook(Phase::Render, [&engine, &state] {
    Platform& platform = engine.service<Platform>();
    if (!platform.hasWindow() || state.failed) return;
    RenderService& render = engine.service<RenderService>();
    if (state.backend && &render.backend() != state.backend) return;  // replaced by its user: theirs now
    if (!state.backend) {
      std::string error;
      auto backend = GlRenderBackend::create(platform.sharedWindow(), error);
      if (!backend) {
        state.failed = true;
        log::error("OpenGL renderer: " + error);
        return;
      }
      backend->setTextureFiles([&engine](const std::string& path) { return imageFileOf(engine.resources(), path); });
      state.backend = backend.get();
      render.setBackend(std::move(backend));
      platform.setClearsBackBuffer(false);  // the post chain's composite covers it
    }
    state.backend->setBaseClearColour(platform.clearColour());
    const auto* ui = engine.findService<ui::UiSystem>();
    state.backend->setUiDrawList(ui ? &ui->drawList() : nullptr);
  }, -500);
}

}  // namespace ink
