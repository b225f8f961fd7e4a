/*
 * Extends the engine fixture for render tests: the base SetUp creates the engine first, then the
 * render module is installed into it, so the accessors and helpers work only after SetUp.
 */
#pragma once
// An engine with the render module installed and helpers to place cameras and cubes.
#include <glm/vec3.hpp>

#include "engine/core/game_object.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "engine/render/render_module.hpp"
#include "engine/render/render_service.hpp"
#include "tests/support/engine_fixture.hpp"

namespace ink::test {

class RenderTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    installRenderModule(*engine);
  }
  RenderService& render() { return engine->service<RenderService>(); }
  // Dereferences the pointer directly, so it needs the render service to be running on its null
  // backend.
  NullRenderBackend& backend() { return *render().nullBackend(); }

  Camera& makeCamera(const std::string& name, glm::vec3 position = {0, 0, 0}, glm::vec3 euler = {0, 0, 0}) {
    GameObject& o = GameObject::create(name);
    o.transform().setPosition(position);
    o.transform().setEulerAngles(euler);
    return o.addComponent<Camera>();
  }
  // The filter supplies the mesh the renderer draws; the unit cube reaches 0.5 to each side of
  // position.
  MeshRenderer& makeCube(const std::string& name, glm::vec3 position) {
    GameObject& o = GameObject::create(name);
    o.transform().setPosition(position);
    o.addComponent<MeshFilter>().mesh = Mesh::primitive(PrimitiveType::Cube);
    return o.addComponent<MeshRenderer>();
  }
};

}  // namespace ink::test
