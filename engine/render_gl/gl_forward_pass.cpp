#include "engine/render_gl/gl_forward_pass.hpp"

#include <algorithm>

#include <glm/geometric.hpp>
#include <glm/gtc/type_ptr.hpp>
#include <glm/matrix.hpp>

#include "engine/core/game_object.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/light.hpp"
#include "engine/render/renderer.hpp"
#include "engine/render_gl/gl_light_choice.hpp"
#include "engine/render_gl/gl_shader_sources.hpp"

namespace ink::gl {

namespace {
bool isTransparent(const Material& m) {
  return m.color().a < 0.999f || m.shader.find("Transparent") != std::string::npos || m.shader.find("Fade") != std::string::npos;
}
bool isUnlit(const Material& m) { return m.shader.find("Unlit") != std::string::npos; }
// Alpha below the cutoff is not drawn; 0 draws everything.
float cutoffOf(const Material& m) {
  if (m.shader.find("Cutout") == std::string::npos && !m.isKeywordEnabled("_ALPHATEST_ON")) return 0.0f;
  return m.hasProperty("_Cutoff") ? m.getFloat("_Cutoff") : 0.5f;
}
}  // namespace

bool ForwardPass::build(TextureCache& textures, std::string& error) {
  textures_ = &textures;
  if (!program_.build("forward", shaders::kForwardVertex, shaders::kForwardFragment, error)) return false;
  const Program& p = program_;
  at_ = {p.uniform("u_model"), p.uniform("u_viewProjection"), p.uniform("u_normalMatrix"), p.uniform("u_color"),
      p.uniform("u_emission"), p.uniform("u_lit"), p.uniform("u_ambient"), p.uniform("u_lightCount"),
      p.uniform("u_lightPosition"), p.uniform("u_lightDirection"), p.uniform("u_lightColor"), p.uniform("u_lightParams"),
      p.uniform("u_cameraPosition"), p.uniform("u_fogMode"), p.uniform("u_fogColor"), p.uniform("u_fogParams"),
      p.uniform("u_textured"), p.uniform("u_cutoff")};
  program_.use();
  glUniform1i(p.uniform("u_mainTex"), 0);
  return true;
}

void ForwardPass::gather(const CameraView& view) {
  opaque_.clear();
  transparent_.clear();
  for (const Renderer* renderer : view.renderers) {
    const Mesh* mesh = renderer->drawnMesh();
    if (!mesh || mesh->indices.empty() || mesh->isSkinned()) continue;  // skinned meshes wait for GPU skinning
    const auto& materials = renderer->sharedMaterials();
    const float distance = glm::length(renderer->bounds().center - cameraPosition_);
    for (int s = 0; s < mesh->subMeshCount(); ++s) {
      const Material* material = materials.empty() ? nullptr : materials[std::min<size_t>(s, materials.size() - 1)].get();
      Item item{renderer, mesh, s, material, distance};
      (material && isTransparent(*material) ? transparent_ : opaque_).push_back(item);
    }
  }
  std::stable_sort(transparent_.begin(), transparent_.end(), [](const Item& a, const Item& b) { return a.distance > b.distance; });
}

void ForwardPass::draw(const CameraView& view, const FrameData& frame) {
  drawCalls_ = 0;
  cameraPosition_ = view.camera->transform().position();
  gather(view);
  program_.use();
  setFrameUniforms(view, frame);
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LEQUAL);
  glDepthMask(GL_TRUE);
  glDisable(GL_BLEND);
  glDisable(GL_CULL_FACE);  // imported and built meshes disagree on winding
  for (const Item& item : opaque_) drawItem(item, frame);
  glEnable(GL_BLEND);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  glDepthMask(GL_FALSE);
  for (const Item& item : transparent_) drawItem(item, frame);
  glDepthMask(GL_TRUE);
  glDisable(GL_BLEND);
  glBindVertexArray(0);
  glBindTexture(GL_TEXTURE_2D, 0);
}

// The main texture (sampled only when there is one: fill rate) and the alpha cutoff.
void ForwardPass::setSurface(const Material* material) {
  const std::string path = material ? material->mainTexture() : std::string();
  glUniform1i(at_.textured, !path.empty());
  if (!path.empty()) {
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, textures_->file(path));
  }
  glUniform1f(at_.cutoff, material ? cutoffOf(*material) : 0.0f);
}

void ForwardPass::setFrameUniforms(const CameraView& view, const FrameData& frame) {
  const glm::mat4 viewProjection = view.projection * view.view;
  glUniformMatrix4fv(at_.viewProjection, 1, GL_FALSE, glm::value_ptr(viewProjection));
  glUniform3fv(at_.cameraPosition, 1, glm::value_ptr(cameraPosition_));
  const RenderSettings s = frame.settings ? *frame.settings : RenderSettings{};
  const glm::vec3 ambient = glm::vec3(s.ambientLight) * s.ambientIntensity;
  glUniform3fv(at_.ambient, 1, glm::value_ptr(ambient));
  glUniform1i(at_.fogMode, s.fog ? static_cast<int>(s.fogMode) : -1);
  glUniform3fv(at_.fogColor, 1, glm::value_ptr(glm::vec3(s.fogColor)));
  glUniform3f(at_.fogParams, s.fogStartDistance, s.fogEndDistance, s.fogDensity);
}

void ForwardPass::drawItem(const Item& item, const FrameData& frame) {
  const glm::mat4& model = item.renderer->transform().localToWorldMatrix();
  const glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(model)));
  glUniformMatrix4fv(at_.model, 1, GL_FALSE, glm::value_ptr(model));
  glUniformMatrix3fv(at_.normalMatrix, 1, GL_FALSE, glm::value_ptr(normalMatrix));
  const glm::vec4 colour = item.material ? item.material->color() : glm::vec4(1.0f, 0.0f, 1.0f, 1.0f);
  const bool hasEmission = item.material && item.material->hasProperty("_EmissionColor");
  const glm::vec3 emission = hasEmission ? glm::vec3(item.material->emissionColor()) : glm::vec3(0.0f);
  glUniform4fv(at_.color, 1, glm::value_ptr(colour));
  glUniform3fv(at_.emission, 1, glm::value_ptr(emission));
  setSurface(item.material);
  const bool lit = !(item.material && isUnlit(*item.material));
  glUniform1i(at_.lit, lit);
  if (lit) {
    const LightChoice choice = frame.lights ? chooseLights(*frame.lights, item.renderer->bounds()) : LightChoice{};
    glm::vec4 position[kMaxPixelLights]{};
    glm::vec3 direction[kMaxPixelLights]{}, colourTimesIntensity[kMaxPixelLights]{};
    glm::vec2 params[kMaxPixelLights]{};
    for (int i = 0; i < choice.count; ++i) {
      const Light& l = *choice.lights[i];
      position[i] = glm::vec4(l.transform().position(), static_cast<float>(l.lightType));
      direction[i] = l.transform().forward();
      colourTimesIntensity[i] = glm::vec3(l.color) * l.intensity;
      params[i] = {std::max(l.range, 1e-3f), std::cos(glm::radians(l.spotAngle * 0.5f))};
    }
    glUniform1i(at_.lightCount, choice.count);
    glUniform4fv(at_.lightPosition, kMaxPixelLights, glm::value_ptr(position[0]));
    glUniform3fv(at_.lightDirection, kMaxPixelLights, glm::value_ptr(direction[0]));
    glUniform3fv(at_.lightColor, kMaxPixelLights, glm::value_ptr(colourTimesIntensity[0]));
    glUniform2fv(at_.lightParams, kMaxPixelLights, glm::value_ptr(params[0]));
  }
  const GpuMesh& gpu = meshes_.get(*item.mesh);
  uint32_t first = 0, count = static_cast<uint32_t>(item.mesh->indices.size());
  if (!item.mesh->subMeshes.empty()) {
    first = item.mesh->subMeshes[item.subMesh].firstIndex;
    count = item.mesh->subMeshes[item.subMesh].indexCount;
  }
  glBindVertexArray(gpu.vao);
  glDrawElements(GL_TRIANGLES, GLsizei(count), GL_UNSIGNED_INT, reinterpret_cast<void*>(uintptr_t(first) * sizeof(uint32_t)));
  ++drawCalls_;
}

}  // namespace ink::gl
