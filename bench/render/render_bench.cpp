// Frame time of the demo scene at 1280x720 through the engine and its GL renderer, against a bare draw of the same
// geometry, light and post chain with no engine around it. Run with SDL_VIDEODRIVER=offscreen and LP_NUM_THREADS set
// (state it with every figure). Arg: cubes on the floor (3 is the test scene; 400 a busier room).
#include <benchmark/benchmark.h>

#include <cstdlib>

#include <glm/gtc/type_ptr.hpp>
#include <glm/matrix.hpp>

#include "engine/app/engine.hpp"
#include "engine/display/display_module.hpp"
#include "engine/log/log.hpp"
#include "engine/platform/platform.hpp"
#include "engine/platform/sdl_video.hpp"
#include "engine/platform/sdl_window.hpp"
#include "engine/render/particle_system.hpp"
#include "engine/render/render_module.hpp"
#include "engine/render/render_service.hpp"
#include "engine/render_gl/gl_mesh_cache.hpp"
#include "engine/render_gl/gl_post_chain.hpp"
#include "engine/render_gl/gl_program_variants.hpp"
#include "engine/render_gl/gl_render_target.hpp"
#include "engine/render_gl/gl_shader_sources.hpp"
#include "engine/render_gl/gl_surface_shaders.hpp"
#include "engine/render_gl/render_gl_module.hpp"
#include "engine/ui/bridge/ui_bridge.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/ui_module.hpp"
#include "tests/engine/render_gl/demo_scene.hpp"

namespace {
using namespace ink;

constexpr int kWidth = 1280, kHeight = 720;

WindowSettings benchWindow() {
  WindowSettings w;
  w.width = kWidth;
  w.height = kHeight;
  w.hidden = true;
  w.vsync = false;
  return w;
}

void reportFrames(benchmark::State& state) {
  state.counters["fps"] = benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
  const char* threads = std::getenv("LP_NUM_THREADS");
  state.SetLabel(std::string("LP_NUM_THREADS=") + (threads ? threads : "all"));
}

// A HUD of a panel and ten lines of text, and a sign in the room: a busy frame's worth of UI.
void addDemoUi() {
  ui::RectTransform& hud = demo::addCanvas("HUD", ui::RenderMode::ScreenSpaceOverlay).rectTransform();
  ui::RectTransform& panel = demo::addRect("Panel", hud, {20.0f, 300.0f}, {520.0f, 400.0f});
  panel.gameObject().addComponent<ui::Image>().setColor({0.0f, 0.0f, 0.0f, 0.5f});
  for (int line = 0; line < 10; ++line)
    demo::addText(hud, "Line " + std::to_string(line) + ": the tide keeps its own hours",
        {30.0f, 310.0f + 38.0f * float(line)}, {500.0f, 36.0f}, 24.0f);
  ui::Canvas& sign = demo::addCanvas("Sign", ui::RenderMode::WorldSpace, {0.0f, 1.6f, -2.5f}, {200.0f, 60.0f}, 0.01f);
  demo::addText(sign.rectTransform(), "EXIT", {0.0f, 0.0f}, {200.0f, 60.0f}, 40.0f);
}

// A drifting cloud of 400 blended particles over the floor and a weapon camera drawing a box over the scene.
void addDemoEffects() {
  GameObject& cloud = GameObject::create("Smoke");
  cloud.transform().setPosition({0.0f, 0.3f, 0.0f});
  ParticleSystem& smoke = cloud.addComponent<ParticleSystem>();
  smoke.shape = ParticleShape::Box;
  smoke.boxSize = {6.0f, 0.5f, 4.0f};
  smoke.startSpeed = {0.05f, 0.2f};
  smoke.startSize = {0.3f, 0.6f};
  smoke.startLifetime = {1000.0f, 1000.0f};
  smoke.startColor = {glm::vec4(0.5f, 0.5f, 0.55f, 0.3f), glm::vec4(0.7f, 0.7f, 0.75f, 0.5f)};
  smoke.rateOverTime = 0.0f;
  smoke.maxParticles = 400;
  smoke.emit(400);
  const int weaponLayer = 7;
  GameObject& eye = GameObject::create("Weapon Camera");
  const Transform& main = GameObject::find("Main Camera")->transform();
  eye.transform().setPositionAndRotation(main.position(), main.rotation());
  Camera& weapon = eye.addComponent<Camera>();
  weapon.depth = 1.0f;
  weapon.clearFlags = CameraClearFlags::Depth;
  weapon.cullingMask = LayerMask{1u << weaponLayer};
  MeshRenderer& gun = demo::addShape("Gun", PrimitiveType::Cube, main.position() + main.forward() * 0.8f + main.right() * 0.3f,
      glm::vec3(0.15f, 0.15f, 0.4f), {0.3f, 0.3f, 0.3f, 1.0f});
  gun.gameObject().setLayer(weaponLayer);
}

void runEngineDemo(benchmark::State& state, void (*extras)()) {
  log::setConsoleEnabled(false);
  std::string error;
  auto video = VideoSubsystem::acquire(error);
  if (!video) return state.SkipWithError(error.c_str());
  EngineConfig config;
  config.seeded = true;
  Engine engine(config);
  installDisplayModule(engine);
  installUiModule(engine);
  installRenderGlModule(engine);
  installUiBridge(engine);
  if (!engine.service<Platform>().openWindow(benchWindow(), error)) return state.SkipWithError(error.c_str());
  const demo::Scene scene = demo::build(int(state.range(0)));
  scene.post->setEnabled(state.range(1) != 0);
  if (extras) extras();
  engine.runFrames(3);
  for (auto _ : state) {
    engine.runFrames(1);
    glFinish();
  }
  reportFrames(state);
}

void BM_EngineDemoScene(benchmark::State& state) { runEngineDemo(state, nullptr); }
// Second arg: 0 turns the camera's post stack off (no bloom or tone mapping), to tell scene from post costs.
BENCHMARK(BM_EngineDemoScene)->Args({3, 1})->Args({400, 1})->Args({3, 0})->Unit(benchmark::kMillisecond)->UseRealTime();

// The demo scene with the HUD and sign of addDemoUi: the UI pass's cost against BM_EngineDemoScene/3/1.
void BM_EngineDemoSceneWithUi(benchmark::State& state) { runEngineDemo(state, addDemoUi); }
BENCHMARK(BM_EngineDemoSceneWithUi)->Args({3, 1})->Unit(benchmark::kMillisecond)->UseRealTime();

// The demo scene with the smoke and weapon camera of addDemoEffects: their cost against BM_EngineDemoScene/3/1.
void BM_EngineDemoSceneWithEffects(benchmark::State& state) { runEngineDemo(state, addDemoEffects); }
BENCHMARK(BM_EngineDemoSceneWithEffects)->Args({3, 1})->Unit(benchmark::kMillisecond)->UseRealTime();

// The same objects drawn straight from a list: one program, the one light, bloom and tone mapping.
void BM_BareGlDemoScene(benchmark::State& state) {
  log::setConsoleEnabled(false);
  std::string error;
  auto video = VideoSubsystem::acquire(error);
  if (!video) return state.SkipWithError(error.c_str());
  // The scene is built in an engine only to read back its objects; the loop never touches the engine.
  Engine engine;
  installRenderModule(engine);
  const demo::Scene scene = demo::build(int(state.range(0)));
  auto window = SdlWindow::open(benchWindow(), error);
  if (!window) return state.SkipWithError(error.c_str());
  struct Draw {
    glm::mat4 model;
    glm::mat3 normal;
    glm::vec4 colour;
    glm::vec3 emission;
    const Mesh* mesh;
  };
  std::vector<Draw> draws;
  for (const Renderer* r : engine.service<RenderService>().renderers()) {
    const glm::mat4& m = r->transform().localToWorldMatrix();
    const Material& mat = *r->sharedMaterial();
    draws.push_back({m, glm::transpose(glm::inverse(glm::mat3(m))), mat.color(),
        mat.hasProperty("_EmissionColor") ? glm::vec3(mat.emissionColor()) : glm::vec3(0.0f), r->drawnMesh()});
  }
  gl::Program program;
  gl::PostChain post;
  const std::string defines = std::string("#define LIT\n#define LIGHTS 1\n#define LIGHT0 1\n") + gl::shaders::kSurfaceFunctions;
  const std::string vertex = gl::withDefines(gl::shaders::kForwardVertex, defines);
  const std::string fragment = gl::withDefines(gl::shaders::kForwardFragment, defines);
  if (!program.build("forward", vertex.c_str(), fragment.c_str(), error) || !post.build(error))
    return state.SkipWithError(error.c_str());
  gl::MeshCache meshes;
  gl::RenderTarget target;
  target.ensure({kWidth, kHeight}, true, true);
  gl::PostInputs postInputs;
  postInputs.profile = scene.post->profile;
  const glm::mat4 viewProjection = scene.camera->viewProjectionMatrix();
  const glm::vec3 eye = scene.camera->transform().position();
  const glm::vec3 light = glm::vec3(scene.light->color) * scene.light->intensity;
  auto frame = [&] {
    target.bind();
    glEnable(GL_DEPTH_TEST);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    program.use();
    glUniformMatrix4fv(program.uniform("u_viewProjection"), 1, GL_FALSE, glm::value_ptr(viewProjection));
    glUniform3fv(program.uniform("u_cameraPosition"), 1, glm::value_ptr(eye));
    glUniform3f(program.uniform("u_ambient"), 0.04f, 0.04f, 0.05f);
    glUniform4f(program.uniform("u_lightPosition"), scene.bulb.x, scene.bulb.y, scene.bulb.z, 1.0f);
    glUniform3fv(program.uniform("u_lightColor"), 1, glm::value_ptr(light));
    glUniform2f(program.uniform("u_lightParams"), scene.light->range, 1.0f);
    for (const Draw& d : draws) {
      glUniformMatrix4fv(program.uniform("u_model"), 1, GL_FALSE, glm::value_ptr(d.model));
      glUniformMatrix3fv(program.uniform("u_normalMatrix"), 1, GL_FALSE, glm::value_ptr(d.normal));
      glUniform4fv(program.uniform("u_color"), 1, glm::value_ptr(d.colour));
      glUniform3fv(program.uniform("u_emission"), 1, glm::value_ptr(d.emission));
      glBindVertexArray(meshes.get(*d.mesh).vao);
      glDrawElements(GL_TRIANGLES, GLsizei(d.mesh->indices.size()), GL_UNSIGNED_INT, nullptr);
    }
    post.apply(target, postInputs, {kWidth, kHeight}, true);
    window->present();
    glFinish();
  };
  for (int i = 0; i < 3; ++i) frame();
  for (auto _ : state) frame();
  reportFrames(state);
}
BENCHMARK(BM_BareGlDemoScene)->Arg(3)->Arg(400)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
