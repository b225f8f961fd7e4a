/*
 * Draws one camera's view with OpenGL: opaque surfaces near to far, then transparent surfaces and
 * particle systems merged far to near. build has to run before draw, since it stores the texture
 * cache that textured materials use. gather splits the visible renderers into one item per
 * sub-mesh, and drawItem picks lights and a shader variant for each, uploads its values and issues
 * the call. use tracks the bound variant and the pass number, so program switches and per-frame
 * uniforms are not repeated for each item.
 */
#include "engine/render_gl/gl_forward_pass.hpp"

#include <algorithm>

#include <glm/geometric.hpp>
#include <glm/gtc/type_ptr.hpp>
#include <glm/matrix.hpp>

#include "engine/core/game_object.hpp"
#include "engine/log/log.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/light.hpp"
#include "engine/render/renderer.hpp"
#include "engine/render/skinned_mesh_renderer.hpp"
#include "engine/render_gl/gl_light_choice.hpp"
#include "engine/render_gl/gl_particle_pass.hpp"
#include "engine/render_gl/gl_shader_sources.hpp"
#include "engine/render_gl/gl_surface.hpp"
#include "engine/render_gl/gl_surface_shaders.hpp"

namespace ink::gl {

namespace {
// The main texture occupies unit 0, so the bone palette needs a unit of its own.
constexpr int kPaletteUnit = 4;
bool isUnlit(const Material& m) { return m.shader.find("Unlit") != std::string::npos; }
// Alpha below the cutoff is not drawn; 0 draws everything.
float cutoffOf(const Material& m) {
  // Either the shader name or the keyword turns the cutoff on, and 0.5 applies when the material
  // sets no value.
  if (m.shader.find("Cutout") == std::string::npos && !m.isKeywordEnabled("_ALPHATEST_ON")) return 0.0f;
  return m.hasProperty("_Cutoff") ? m.getFloat("_Cutoff") : 0.5f;
}
const char* fogDefine(const RenderSettings* s) {
  if (!s || !s->fog) return "";
  switch (s->fogMode) {
    case FogMode::Linear: return "#define FOG_LINEAR\n";
    case FogMode::Exponential: return "#define FOG_EXP\n";
    case FogMode::ExponentialSquared: return "#define FOG_EXP2\n";
  }
  return "";
}
}  // namespace

ForwardPass::ForwardPass()
    : programs_("forward", shaders::kForwardVertex, shaders::kForwardFragment, [](const Program& p) {
        // glUniform1i writes to the program in use, so it is bound first. The sampler units are
        // the same for every item and need no upload at the draw.
        p.use();
        glUniform1i(p.uniform("u_bones"), kPaletteUnit);
        glUniform1i(p.uniform("u_mainTex"), 0);
        return Locations{p.uniform("u_model"), p.uniform("u_viewProjection"), p.uniform("u_normalMatrix"),
            p.uniform("u_color"), p.uniform("u_emission"), p.uniform("u_ambient"), p.uniform("u_lightPosition"),
            p.uniform("u_lightDirection"), p.uniform("u_lightColor"), p.uniform("u_lightParams"),
            p.uniform("u_cameraPosition"), p.uniform("u_fogColor"), p.uniform("u_fogParams"),
            p.uniform("u_surfaceColor"), p.uniform("u_surfaceParams"), p.uniform("u_time"),
            p.uniform("u_cutoff"), p.uniform("u_mainTexST")};
      }, shaders::kSurfaceFunctions) {}

bool ForwardPass::build(TextureCache& textures, std::string& error) {
  // Only the address is kept, so the cache has to outlive this pass.
  textures_ = &textures;
  // Between them every #ifdef block; the first two are the plain lit surfaces most objects use.
  for (const char* defines : {"#define LIT\n#define LIGHTS 0\n", "#define LIT\n#define LIGHTS 1\n#define LIGHT0 1\n", "",
           "#define LIT\n#define LIGHTS 2\n#define LIGHT0 0\n#define LIGHT1 2\n#define SKINNED\n#define TEXTURED\n"
           "#define CUTOUT\n#define FOG_EXP2\n#define HIGHLIGHT\n#define VERTEX_COLOR\n",
           "#define LIT\n#define LIGHTS 1\n#define LIGHT0 1\n#define FOG_LINEAR\n#define INK\n",
           "#define FOG_EXP\n#define DISSOLVE\n"})
    if (!programs_.get(defines, error)) return false;
  return true;
}

// The text selects the shader variant, so items with equal text share one. A textured lit item
// with one light of type value 1 and no fog gets LIT, LIGHTS 1, LIGHT0 1 and TEXTURED. An item
// without a material counts as lit.
std::string ForwardPass::definesFor(const Item& item, const FrameData& frame, const LightChoice& lights) const {
  std::string d;
  if (!(item.material && isUnlit(*item.material))) {
    d += "#define LIT\n#define LIGHTS " + std::to_string(lights.count) + "\n";
    // The type numbers follow the order of the choice, the same order in which setLights fills its
    // arrays.
    for (int i = 0; i < lights.count; ++i)
      d += "#define LIGHT" + std::to_string(i) + " " + std::to_string(static_cast<int>(lights.lights[i]->lightType)) + "\n";
  }
  if (item.skinned) d += "#define SKINNED\n";
  if (item.mesh->hasColors()) d += "#define VERTEX_COLOR\n";
  if (item.material && !item.material->mainTexture().empty()) d += "#define TEXTURED\n";
  if (item.material && cutoffOf(*item.material) > 0.0f) d += "#define CUTOUT\n";
  d += fogDefine(frame.settings);
  if (item.material) d += surfaceDefine(surfaceKindOf(*item.material));
  return d;
}

void ForwardPass::gather(const CameraView& view) {
  opaque_.clear();
  transparent_.clear();
  for (const Renderer* renderer : view.renderers) {
    const Mesh* mesh = renderer->drawnMesh();
    if (!mesh || mesh->indices.empty()) continue;
    // Skinning needs both a skinned mesh and a skinned renderer. Otherwise the mesh is drawn
    // rigid.
    const auto* skinned = mesh->isSkinned() ? dynamic_cast<const SkinnedMeshRenderer*>(renderer) : nullptr;
    const auto& materials = renderer->sharedMaterials();
    // Measured to the centre of the whole renderer's box, so all its sub-meshes share one
    // distance. draw sets cameraPosition_ before calling gather for this reason.
    const float distance = glm::length(renderer->bounds().center - cameraPosition_);
    for (int s = 0; s < mesh->subMeshCount(); ++s) {
      // The last material covers any extra sub-meshes: with two materials, sub-mesh 3 uses index
      // 1.
      const Material* material = materials.empty() ? nullptr : materials[std::min<size_t>(s, materials.size() - 1)].get();
      Item item{renderer, mesh, s, material, distance, skinned};
      (material && isTransparentSurface(*material) ? transparent_ : opaque_).push_back(item);
    }
  }
  // Near first: the depth test then spares the shading of what is hidden.
  std::stable_sort(opaque_.begin(), opaque_.end(), [](const Item& a, const Item& b) { return a.distance < b.distance; });
  // Far first, because blending needs what lies behind already in place. The stable sort keeps
  // sub-meshes of one renderer in their own order.
  std::stable_sort(transparent_.begin(), transparent_.end(), [](const Item& a, const Item& b) { return a.distance > b.distance; });
}

void ForwardPass::draw(const CameraView& view, const FrameData& frame, ParticlePass& particles) {
  drawCalls_ = 0;
  // A new number makes the entries in primed_ out of date, so each variant gets this camera's
  // uniforms on its first use in the pass.
  ++pass_;
  // Other code may have bound another program since the last pass, so the first item has to bind
  // its own.
  current_ = nullptr;
  cameraPosition_ = view.camera->transform().position();
  viewProjection_ = view.projection * view.view;
  gather(view);
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LEQUAL);
  glDepthMask(GL_TRUE);
  glDisable(GL_BLEND);
  glDisable(GL_CULL_FACE);  // imported and built meshes disagree on winding
  for (const Item& item : opaque_) drawItem(item, frame);
  // The particle pass receives the view before drawTransparent asks it for counts and distances.
  particles.prepare(view);
  drawTransparent(frame, particles);
  drawCalls_ += particles.drawCalls();
  // Restores the depth mask for whatever follows: with it off, even a depth clear would have no
  // effect.
  glDepthMask(GL_TRUE);
  glDisable(GL_BLEND);
  glBindVertexArray(0);
  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D, 0);
}

// The main texture (sampled only when there is one: fill rate), the alpha cutoff and the special surface's values.
void ForwardPass::setSurface(const Locations& at, const Material& material) {
  const std::string path = material.mainTexture();
  if (!path.empty()) {
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, textures_->file(path));
  }
  // The location is -1 in a variant that does not use the cutoff, and the lookup is then skipped.
  if (at.cutoff >= 0) glUniform1f(at.cutoff, cutoffOf(material));
  const SurfaceValues surface = surfaceValues(material, surfaceKindOf(material));
  glUniform4fv(at.surfaceColor, 1, glm::value_ptr(surface.color));
  glUniform4fv(at.surfaceParams, 1, glm::value_ptr(surface.params));
}

// Renderers and particle systems merged by distance, farthest first.
void ForwardPass::drawTransparent(const FrameData& frame, ParticlePass& particles) {
  glEnable(GL_BLEND);
  // Alpha has its own factors so that coverage builds up: 0.5 drawn over 0.5 leaves 0.75, where
  // the colour factors would leave 0.5.
  glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  // Transparent surfaces are still tested against opaque depth but write none, so they cannot cut
  // each other out.
  glDepthMask(GL_FALSE);
  size_t system = 0;
  for (const Item& item : transparent_) {
    // Merges two lists that both have to run far to near. With systems at 9 and 4 and an item at
    // 6, the order is 9, item, 4. At equal distance the item goes first.
    for (; system < particles.systemCount() && particles.distanceOf(system) > item.distance; ++system) {
      particles.draw(system);
      // The particle draw may have bound its own program, so use has to bind the next item's
      // again.
      current_ = nullptr;
    }
    // Set again for each item, since a particle system drawn in between may have changed the
    // blending.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    drawItem(item, frame);
  }
  // What is left is no farther than the last item, or there were no items at all.
  for (; system < particles.systemCount(); ++system) particles.draw(system);
}

const ForwardPass::Variants::Variant* ForwardPass::use(const Item& item, const FrameData& frame, const LightChoice& lights) {
  std::string error;
  const Variants::Variant* variant = programs_.get(definesFor(item, frame, lights), error);
  if (!error.empty()) log::error("OpenGL renderer: " + error);
  if (!variant) return nullptr;
  if (variant != current_) {
    variant->program.use();
    current_ = variant;
  }
  // A variant seen for the first time starts at 0. The entries are keyed by the variant's address,
  // so that address has to stay the same between draws.
  unsigned& primed = primed_[variant];
  if (primed != pass_) {
    primed = pass_;
    setFrameUniforms(variant->at, frame);
  }
  return variant;
}

void ForwardPass::setFrameUniforms(const Locations& at, const FrameData& frame) {
  glUniformMatrix4fv(at.viewProjection, 1, GL_FALSE, glm::value_ptr(viewProjection_));
  glUniform3fv(at.cameraPosition, 1, glm::value_ptr(cameraPosition_));
  // Without scene settings the struct's defaults apply, which means a dim grey ambient and no fog.
  const RenderSettings s = frame.settings ? *frame.settings : RenderSettings{};
  const glm::vec3 ambient = glm::vec3(s.ambientLight) * s.ambientIntensity;
  glUniform3fv(at.ambient, 1, glm::value_ptr(ambient));
  glUniform3fv(at.fogColor, 1, glm::value_ptr(glm::vec3(s.fogColor)));
  glUniform3f(at.fogParams, s.fogStartDistance, s.fogEndDistance, s.fogDensity);
  glUniform1f(at.time, time_);
}

void ForwardPass::setLights(const Locations& at, const LightChoice& choice) {
  // Zeroed at full size because the uploads below send all kMaxPixelLights entries, including
  // those beyond choice.count.
  glm::vec4 position[kMaxPixelLights]{};
  glm::vec3 direction[kMaxPixelLights]{}, colourTimesIntensity[kMaxPixelLights]{};
  glm::vec2 params[kMaxPixelLights]{};
  for (int i = 0; i < choice.count; ++i) {
    const Light& l = *choice.lights[i];
    position[i] = glm::vec4(l.transform().position(), 1.0f);
    direction[i] = l.transform().forward();
    colourTimesIntensity[i] = glm::vec3(l.color) * l.intensity;
    // The floor keeps a zero range out of the shader. The cone is passed as the cosine of its half
    // angle, so a spot angle of 60 becomes cos 30, about 0.866.
    params[i] = {std::max(l.range, 1e-3f), std::cos(glm::radians(l.spotAngle * 0.5f))};
  }
  glUniform4fv(at.lightPosition, kMaxPixelLights, glm::value_ptr(position[0]));
  glUniform3fv(at.lightDirection, kMaxPixelLights, glm::value_ptr(direction[0]));
  glUniform3fv(at.lightColor, kMaxPixelLights, glm::value_ptr(colourTimesIntensity[0]));
  glUniform2fv(at.lightParams, kMaxPixelLights, glm::value_ptr(params[0]));
}

void ForwardPass::drawItem(const Item& item, const FrameData& frame) {
  const bool lit = !(item.material && isUnlit(*item.material));
  // An unlit item or a frame without a light list keeps the empty choice, so no light uniforms are
  // uploaded.
  const LightChoice lights = lit && frame.lights ? chooseLights(*frame.lights, item.renderer->bounds()) : LightChoice{};
  const Variants::Variant* variant = use(item, frame, lights);
  // Without a usable variant the item is skipped and not counted, and the rest of the pass goes
  // on.
  if (!variant) return;
  const Locations& at = variant->at;
  const glm::mat4& model = item.renderer->transform().localToWorldMatrix();
  // The inverse transpose keeps normals at right angles to surfaces under uneven scale: a scale of
  // 2 along x multiplies a normal's x by 0.5.
  const glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(model)));
  glUniformMatrix4fv(at.model, 1, GL_FALSE, glm::value_ptr(model));
  glUniformMatrix3fv(at.normalMatrix, 1, GL_FALSE, glm::value_ptr(normalMatrix));
  // An item without a material shows up in magenta.
  const glm::vec4 colour = item.material ? item.material->color() : glm::vec4(1.0f, 0.0f, 1.0f, 1.0f);
  const bool hasEmission = item.material && item.material->hasProperty("_EmissionColor");
  // Zero has to be uploaded too, since a uniform keeps the value the previous item left in the
  // same program.
  const glm::vec3 emission = hasEmission ? glm::vec3(item.material->emissionColor()) : glm::vec3(0.0f);
  glUniform4fv(at.color, 1, glm::value_ptr(colour));
  glUniform3fv(at.emission, 1, glm::value_ptr(emission));
  const glm::vec4 st = item.material ? item.material->mainTextureScaleOffset() : glm::vec4(1.0f, 1.0f, 0.0f, 0.0f);
  glUniform4fv(at.mainTexST, 1, glm::value_ptr(st));
  if (item.material) setSurface(at, *item.material);
  if (lights.count > 0) setLights(at, lights);
  // The palette is the renderer's lazy cache: computed here, at the draw, and only after some bone moved.
  if (item.skinned) palette_.upload(const_cast<SkinnedMeshRenderer*>(item.skinned)->boneMatrices(), kPaletteUnit);
  const GpuMesh& gpu = meshes_.get(*item.mesh);
  // A mesh with no sub-mesh list is drawn whole, from its first index to its last.
  uint32_t first = 0, count = static_cast<uint32_t>(item.mesh->indices.size());
  if (!item.mesh->subMeshes.empty()) {
    first = item.mesh->subMeshes[item.subMesh].firstIndex;
    count = item.mesh->subMeshes[item.subMesh].indexCount;
  }
  glBindVertexArray(gpu.vao);
  // The last argument is a byte offset into the index buffer: a firstIndex of 300 becomes 1200.
  glDrawElements(GL_TRIANGLES, GLsizei(count), GL_UNSIGNED_INT, reinterpret_cast<void*>(uintptr_t(first) * sizeof(uint32_t)));
  ++drawCalls_;
}

}  // namespace ink::gl
