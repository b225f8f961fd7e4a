/*
 * Turns a JSON file into changes to the physics world in two stages. The whole document is first
 * parsed into a temporary Settings value, where any mistake throws; only a complete parse reaches
 * the world. Both kinds of layer rule end up in one list of ignored pairs.
 */
#include "engine/physics/physics_settings.hpp"

#include <stdexcept>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/layers.hpp"
#include "engine/log/log.hpp"
#include "engine/physics/physics_world.hpp"
#include "engine/scene/load_error.hpp"
#include "engine/scene/scene_loader.hpp"

namespace ink {
namespace {

using nlohmann::json;

// Throws on an unknown name, so callers can use the result as an index without checking for a
// negative layer.
int layerNamed(const json& name, const std::string& where) {
  if (!name.is_string()) throw std::runtime_error(where + ": a layer name must be a string");
  const int layer = layers::nameToLayer(name.get<std::string>());
  if (layer < 0) throw std::runtime_error(where + ": unknown layer '" + name.get<std::string>() + "'");
  return layer;
}

struct Settings {
  // Tells a missing "gravity" from an explicit [0, 0, 0], which must still be applied.
  bool hasGravity = false;
  glm::vec3 gravity{0.0f};
  std::vector<std::pair<int, int>> ignored;
};

Settings parse(const json& doc) {
  if (!doc.is_object()) throw std::runtime_error("the file holds an object");
  Settings s;
  for (const auto& [key, value] : doc.items()) {
    if (key == "gravity") {
      if (!value.is_array() || value.size() != 3) throw std::runtime_error("\"gravity\" is [x, y, z]");
      for (int i = 0; i < 3; ++i) {
        if (!value[i].is_number()) throw std::runtime_error("\"gravity\" is [x, y, z]");
        s.gravity[i] = value[i].get<float>();
      }
      s.hasGravity = true;
    } else if (key == "collidesOnlyWith") {
      if (!value.is_object()) throw std::runtime_error("\"collidesOnlyWith\" maps a layer to a list of layers");
      for (const auto& [name, others] : value.items()) {
        const int layer = layerNamed(name, "\"collidesOnlyWith\"");
        if (!others.is_array()) throw std::runtime_error("\"collidesOnlyWith\": \"" + name + "\" needs a list of layers");
        // Nothing is kept at first, so an empty list ignores all 32 layers, the layer itself
        // included.
        std::vector<bool> keep(32, false);
        for (const json& other : others) keep[static_cast<size_t>(layerNamed(other, "\"collidesOnlyWith\": \"" + name + "\""))] = true;
        // If layer 8 lists only 9, this adds 31 pairs. Pairs are never taken out again, so when
        // two layers both have an entry, each must list the other to collide.
        for (int l = 0; l < 32; ++l)
          if (!keep[static_cast<size_t>(l)]) s.ignored.emplace_back(layer, l);
      }
    } else if (key == "ignoreCollisions") {
      if (!value.is_array()) throw std::runtime_error("\"ignoreCollisions\" is a list of [layer, layer] pairs");
      for (const json& pair : value) {
        if (!pair.is_array() || pair.size() != 2) throw std::runtime_error("\"ignoreCollisions\" is a list of [layer, layer] pairs");
        s.ignored.emplace_back(layerNamed(pair[0], "\"ignoreCollisions\""), layerNamed(pair[1], "\"ignoreCollisions\""));
      }
    } else {
      throw std::runtime_error("unknown key \"" + key + "\"");
    }
  }
  return s;
}

}  // namespace

void applyPhysicsSettings(PhysicsWorld& world, const std::filesystem::path& file) {
  std::error_code ec;
  // The error_code overload does not throw: a path that cannot be examined counts as missing.
  if (!std::filesystem::exists(file, ec)) return;
  Settings s;
  try {
    s = parse(readJsonFile(file.string()));
  } catch (const LoadError& e) {
    // Logged as it is, while other exceptions get the file name put in front.
    log::error(e.what());
    return;
  } catch (const std::exception& e) {
    log::error(file.string() + ": " + e.what());
    return;
  }
  if (s.hasGravity) world.setGravity(s.gravity);
  for (const auto& [a, b] : s.ignored) world.ignoreLayerCollision(a, b);
}

}  // namespace ink
