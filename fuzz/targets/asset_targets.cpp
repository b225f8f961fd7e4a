/*
 * Turns raw bytes into asset files and loads them through a real engine. Each target builds a
 * bench, which writes the input into an emptied content folder and starts an engine over it, then
 * asks the resource store for the asset by its path without extension. Whatever loads is used
 * briefly: clips and controllers tick on a small figure, a mesh is shown to a camera, sounds and
 * glyphs are read. An input that yields no asset just ends the run. The bench must outlive
 * everything loaded through it, since its destructor takes the engine down.
 */
#include "fuzz/targets/asset_targets.hpp"

#include <string>
#include <vector>

#include "engine/animation/animation_clip.hpp"
#include "engine/animation/animator.hpp"
#include "engine/animation/animator_controller.hpp"
#include "engine/app/engine.hpp"
#include "engine/audio/audio_clip.hpp"
#include "engine/core/game_object.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/material.hpp"
#include "engine/render/mesh.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "engine/render_gl/gl_image_file.hpp"
#include "engine/resources/resources.hpp"
#include "engine/ui/font.hpp"
#include "engine/ui/sprite.hpp"
#include "engine/ui/texture.hpp"
#include "fuzz/targets/workspace.hpp"

namespace ink::fuzz {

namespace {
constexpr int kFrames = 3;
// Carries no extension because the store is asked for assets without one; the bench appends the
// extension when it writes the file, and that extension decides which loader runs.
constexpr const char* kInput = "Fuzz/Input";

// An engine over a content folder that holds the input as Fuzz/Input<extension> (and `extra` files beside it).
struct AssetBench {
  AssetBench(const char* extension, Input input, std::initializer_list<std::pair<const char*, std::string_view>> extra = {})
      : content(Workspace::get().freshFolder("content")),
        file(Workspace::write(content, std::string(kInput) + extension, input)) {
    // Companion files go in before the engine exists, so it starts over a complete folder. One
    // with the same path as the input would replace it.
    for (const auto& [relative, text] : extra) Workspace::write(content, relative, text);
    engine = makeGameEngine(content);
  }
  ~AssetBench() {
    // Members are destroyed only after this body has run, so the engine is released by hand: the
    // game state may be reset only once it is gone.
    engine.reset();
    forgetGameState();
  }
  Resources& resources() { return engine->resources(); }

  // Declaration order matters: content is initialised first because file is written into it.
  std::filesystem::path content;
  std::filesystem::path file;
  std::unique_ptr<Engine> engine;
};

// Plays `clip` on a fresh figure for a few frames.
void play(Engine& engine, AssetPtr<AnimationClip> clip) {
  auto controller = std::make_shared<AnimatorController>();
  controller->states.push_back(AnimatorState{"Play", std::move(clip)});
  // The child named Arm gives curves with the path "Arm" a transform to move.
  GameObject& figure = GameObject::create("Figure");
  GameObject::create("Arm").transform().setParent(&figure.transform());
  figure.addComponent<Animator>().controller = controller;
  engine.runFrames(kFrames);
}

void readClip(const AudioClip& clip) {
  // Room for 256 values per channel, so a stereo clip gets 512 floats; the cast makes the product
  // a size_t.
  std::vector<float> window(static_cast<size_t>(256) * clip.channels());
  clip.getData(window, 0);
  // Starting halfway makes short clips run out inside the window: with 100 samples the read starts
  // at 50 and asks for more than is left.
  clip.getData(window, clip.samples() / 2);
  clip.pcm();
}
}  // namespace

void runMaterial(Input input) {
  AssetBench bench(".mat", input);
  if (auto m = bench.resources().load<Material>(kInput)) m->clone();
}

void runAnimationClip(Input input) {
  AssetBench bench(".anim", input);
  if (auto clip = bench.resources().load<AnimationClip>(kInput)) play(*bench.engine, clip);
}

void runAnimatorController(Input input) {
  // The extra clip lets a controller that names Fuzz/Clip find a working one: it lifts Arm from 0
  // to 1 in half a second and raises an event midway.
  AssetBench bench(".controller", input,
                   {{"Fuzz/Clip.anim", R"({"length": 0.5, "loop": true, "curves": [{"path": "Arm",
                      "property": "localPosition.y", "keys": [[0, 0], [0.5, 1]]}], "events": [{"time": 0.25,
                      "function": "Step"}]})"}});
  auto controller = bench.resources().load<AnimatorController>(kInput);
  if (!controller) return;
  GameObject& figure = GameObject::create("Figure");
  GameObject::create("Arm").transform().setParent(&figure.transform());
  Animator& animator = figure.addComponent<Animator>();
  animator.controller = controller;
  // One frame with the parameters as loaded, before the loop below changes them.
  bench.engine->runFrames(1);
  // The setters run for every parameter whatever its declared type, so mismatched calls are tried
  // too.
  for (const AnimatorParameter& p : controller->parameters) {
    animator.setFloat(p.name, 1.0f);
    animator.setBool(p.name, true);
    animator.setTrigger(p.name);
  }
  bench.engine->runFrames(kFrames);
}

void runModel(Input input) {
  // Binary glTF starts with the bytes "glTF", and the extension has to match the format for the
  // right loader to run. The size test comes first so that inputs under 4 bytes are not read past
  // their end; they count as text.
  const bool binary = input.size() >= 4 && std::string_view(reinterpret_cast<const char*>(input.data()), 4) == "glTF";
  AssetBench bench(binary ? ".glb" : ".gltf", input);
  auto mesh = bench.resources().load<Mesh>(kInput);
  // Clips inside the model are tried even when no mesh loaded; the first one is enough.
  for (auto& asset : bench.resources().loadSubAssets(kInput))
    if (auto clip = std::dynamic_pointer_cast<AnimationClip>(asset)) {
      play(*bench.engine, clip);
      break;
    }
  if (!mesh) return;
  GameObject::create("Camera").addComponent<Camera>();
  GameObject& shown = GameObject::create("Model");
  shown.addComponent<MeshFilter>().mesh = mesh;
  shown.addComponent<MeshRenderer>();
  bench.engine->runFrames(1);
}

void runImage(Input input) {
  AssetBench bench(".png", input);
  bench.resources().load<ui::Texture>(kInput);
  std::string error;
  // Decodes the same file again without the resource store. A refused image is a normal outcome,
  // so the error text is not looked at.
  gl::decodeImageFile(bench.file, error);
}

void runSpriteSheet(Input input) {
  // A 2x2 picture for the sheet to cut.
  static const unsigned char kPng[] = {
      0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a, 0x00, 0x00, 0x00, 0x0d, 0x49, 0x48, 0x44, 0x52, 0x00, 0x00,
      0x00, 0x02, 0x00, 0x00, 0x00, 0x02, 0x08, 0x02, 0x00, 0x00, 0x00, 0xfd, 0xd4, 0x9a, 0x73, 0x00, 0x00, 0x00,
      0x10, 0x49, 0x44, 0x41, 0x54, 0x78, 0x9c, 0x63, 0xf8, 0xcf, 0xc0, 0x00, 0x44, 0x0c, 0x10, 0x0a, 0x00, 0x1f,
      0xee, 0x03, 0xfd, 0x8b, 0x5f, 0x14, 0xd4, 0x00, 0x00, 0x00, 0x00, 0x49, 0x45, 0x4e, 0x44, 0xae, 0x42, 0x60,
      0x82};
  // The picture shares the base name of the sheet, Fuzz/Input, and is valid, so only the sheet's
  // JSON varies between inputs.
  AssetBench bench(".sheet.json", input,
                   {{"Fuzz/Input.png", std::string_view(reinterpret_cast<const char*>(kPng), sizeof kPng)}});
  for (auto& asset : bench.resources().loadSubAssets(kInput))
    if (auto sprite = std::dynamic_pointer_cast<ui::Sprite>(asset)) {
      sprite->uvMin();
      sprite->uvMax();
      // Looks the sprite up again by sheet and name, as in "Fuzz/Input:hero", which sends names
      // taken from the input through that path as well.
      ui::loadSprite(std::string(kInput) + ":" + sprite->name());
    }
}

void runFont(Input input) {
  AssetBench bench(".ttf", input);
  auto font = bench.resources().load<ui::Font>(kInput);
  if (!font) return;
  // Two sizes by five characters, from ASCII to one beyond 16 bits (U+1F600), each with both
  // values of the flag and kerned after an A.
  for (const int size : {12, 64})
    for (const uint32_t c : {U'A', U'g', U'\u00e9', U'\u2014', U'\U0001F600'}) {
      font->glyph(c, size, false);
      font->glyph(c, size, true);
      font->kerning(U'A', c, size);
    }
}

void runOggClip(Input input) {
  AssetBench bench(".ogg", input);
  if (auto clip = bench.resources().load<AudioClip>(kInput)) readClip(*clip);
}

// Same steps as the Ogg target; the extension alone selects the other loader.
void runSndfileClip(Input input) {
  AssetBench bench(".wav", input);
  if (auto clip = bench.resources().load<AudioClip>(kInput)) readClip(*clip);
}

}  // namespace ink::fuzz
