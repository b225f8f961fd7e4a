#pragma once
// A small lit scene: grey cubes on a floor, one warm point light with a glowing bulb, a camera with bloom.
#include <string>

#include <glm/vec3.hpp>

#include "engine/core/game_object.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/light.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "engine/render/post_processing.hpp"
#include "engine/render/render_settings.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/text.hpp"

namespace ink::demo {

struct Scene {
  Camera* camera = nullptr;
  Light* light = nullptr;
  PostProcessStack* post = nullptr;
  glm::vec3 bulb{0.0f, 1.4f, -0.6f};
  glm::vec3 farCorner{4.5f, 0.0f, 4.5f};  // on the floor, out of the light's range
};

inline MeshRenderer& addShape(const char* name, PrimitiveType type, glm::vec3 position, glm::vec3 scale, glm::vec4 colour,
    glm::vec4 emission = glm::vec4(0.0f)) {
  GameObject& o = GameObject::create(name);
  o.transform().setPosition(position);
  o.transform().setLocalScale(scale);
  o.addComponent<MeshFilter>().mesh = Mesh::primitive(type);
  auto& renderer = o.addComponent<MeshRenderer>();
  auto material = std::make_shared<Material>();
  material->setColor(colour);
  if (emission != glm::vec4(0.0f)) material->setEmissionColor(emission);
  renderer.setSharedMaterial(material);
  return renderer;
}

// A unit quad (scaled by `size`) `distance` in front of the camera, facing it, with a material of `shader`.
inline MeshRenderer& addFacingQuad(const char* name, const Camera& camera, float distance, float size,
    const std::string& shader, glm::vec4 colour = glm::vec4(1.0f)) {
  const Transform& eye = camera.transform();
  MeshRenderer& quad = addShape(name, PrimitiveType::Quad, eye.position() + eye.forward() * distance, glm::vec3(size), colour);
  quad.transform().setRotation(eye.rotation());
  quad.sharedMaterial()->shader = shader;
  return quad;
}

// A root canvas drawn over the screen in pixels, or (`world`) placed in the scene at `position` facing +Z with
// `size` units of `scale` metres each.
inline ui::Canvas& addCanvas(const char* name, ui::RenderMode mode, glm::vec3 position = glm::vec3(0.0f),
    glm::vec2 size = {200.0f, 100.0f}, float scale = 0.01f) {
  GameObject& o = GameObject::createWith<ui::RectTransform>(name);
  ui::Canvas& canvas = o.addComponent<ui::Canvas>();
  canvas.setRenderMode(mode);
  if (mode == ui::RenderMode::WorldSpace) {
    auto& rt = canvas.rectTransform();
    rt.setSizeDelta(size);
    rt.setPosition(position);
    rt.setLocalScale(glm::vec3(scale));
  }
  return canvas;
}

// A rect under `parent` anchored at its lower-left corner: `min` and `size` in the parent's units.
inline ui::RectTransform& addRect(const char* name, ui::RectTransform& parent, glm::vec2 min, glm::vec2 size) {
  GameObject& o = GameObject::createWith<ui::RectTransform>(name);
  auto& rt = static_cast<ui::RectTransform&>(o.transform());
  rt.setParent(&parent, false);
  rt.setAnchors({0.0f, 0.0f}, {0.0f, 0.0f});
  rt.setPivot({0.0f, 0.0f});
  rt.setAnchoredPosition(min);
  rt.setSizeDelta(size);
  return rt;
}

inline ui::Text& addText(ui::RectTransform& parent, const std::string& text, glm::vec2 min, glm::vec2 size,
    float fontSize, glm::vec4 colour = glm::vec4(1.0f)) {
  ui::Text& label = addRect("Text", parent, min, size).gameObject().addComponent<ui::Text>();
  label.setText(text);
  label.setFontSize(fontSize);
  label.setColor(colour);
  label.setAlignment(ui::TextAnchor::MiddleCenter);
  label.setHorizontalOverflow(ui::HorizontalWrapMode::Overflow);
  return label;
}

// `cubes` cubes in a grid over the floor (3 in the test scene).
inline Scene build(int cubes = 3) {
  Scene s;
  renderSettings().ambientLight = {0.04f, 0.04f, 0.05f, 1.0f};
  GameObject& cameraObject = GameObject::create("Main Camera");
  cameraObject.transform().setPosition({0.0f, 3.0f, -6.0f});
  cameraObject.transform().lookAt({0.0f, 0.5f, 0.5f});
  s.camera = &cameraObject.addComponent<Camera>();
  s.camera->clearFlags = CameraClearFlags::SolidColor;
  s.camera->backgroundColor = {0.0f, 0.0f, 0.0f, 1.0f};
  s.post = &cameraObject.addComponent<PostProcessStack>();
  s.post->profile.bloom.enabled = true;
  s.post->profile.bloom.threshold = 1.0f;
  s.post->profile.bloom.intensity = 1.5f;

  addShape("Floor", PrimitiveType::Cube, {0.0f, -0.05f, 0.0f}, {10.0f, 0.1f, 10.0f}, {0.6f, 0.6f, 0.6f, 1.0f});
  const int side = cubes <= 3 ? cubes : static_cast<int>(std::ceil(std::sqrt(float(cubes))));
  for (int i = 0; i < cubes; ++i) {
    const float x = cubes <= 3 ? (float(i) - 1.0f) * 2.0f : (float(i % side) / float(side) - 0.5f) * 9.0f;
    const float z = cubes <= 3 ? 0.5f : (float(i / side) / float(side) - 0.5f) * 9.0f;
    addShape("Cube", PrimitiveType::Cube, {x, 0.5f, z}, glm::vec3(cubes <= 3 ? 1.0f : 0.3f), {0.8f, 0.8f, 0.8f, 1.0f});
  }
  addShape("Bulb", PrimitiveType::Sphere, s.bulb, glm::vec3(0.25f), {1.0f, 0.9f, 0.7f, 1.0f}, {6.0f, 5.0f, 3.5f, 1.0f});
  GameObject& lightObject = GameObject::create("Lamp");
  lightObject.transform().setPosition(s.bulb);
  s.light = &lightObject.addComponent<Light>();
  s.light->lightType = LightType::Point;
  s.light->color = {1.0f, 0.85f, 0.6f, 1.0f};
  s.light->intensity = 3.0f;
  s.light->range = 5.0f;
  return s;
}

}  // namespace ink::demo
