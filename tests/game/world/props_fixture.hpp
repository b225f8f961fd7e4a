#pragma once
// The world fixture with props built from JSON as template files describe them (references by path or id inside the
// description), and clips made of silence with a known length.
#include <string>

#include <nlohmann/json.hpp>

#include "engine/audio/audio_clip.hpp"
#include "tests/game/world/world_fixture.hpp"

class PropsTest : public WorldTest {
 protected:
  // A copy of the object described, as a template of the content would give it: placed, awake and active.
  ink::GameObject& build(const nlohmann::json& object, const glm::vec3& position = glm::vec3(0.0f));
  // A mono clip of silence `seconds` long.
  static ink::AssetPtr<ink::AudioClip> silence(float seconds);
  // A box with a mesh, a renderer and a collider, as a child entry of a description.
  static nlohmann::json part(const std::string& name, const glm::vec3& position = glm::vec3(0.0f),
                             const std::string& id = "");
};
