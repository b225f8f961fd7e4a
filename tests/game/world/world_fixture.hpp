#pragma once
// The placeholder chapter room, cleared of its doors and props, with its player locked, standing still and looking
// ahead (+Z from (0, 0.95, -2.5), head at
// 1.65), and helpers to place props: cubes with their own material instance and a box collider, configured by
// field names as scene files configure them.
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/game_object.hpp"
#include "engine/render/material.hpp"
#include "engine/scene/component_registry.hpp"
#include "framework/core/qel_event.hpp"
#include "game/audio/audio_object.hpp"
#include "tests/game/player/player_fixture.hpp"

class WorldTest : public PlayerTest {
 protected:
  static constexpr float kHeadHeight = 1.65f;

  void SetUp() override;

  // An inactive cube (activate it once its components are configured) with the wall material.
  ink::GameObject& cube(const std::string& name, const glm::vec3& position, const glm::vec3& size = glm::vec3(0.5f));
  // Adds T to an inactive object and sets its fields from `fields`, as a scene file does; {"ref": "Name"} names an
  // active object anywhere.
  template <class T>
  T& add(ink::GameObject& object, const nlohmann::json& fields = nlohmann::json::object()) {
    T& component = object.addComponent<T>();
    configure(component, fields);
    return component;
  }
  static void configure(ink::Component& component, const nlohmann::json& fields);
  // A template from the shipped content, placed and its root returned.
  ink::GameObject& spawn(const std::string& path, const glm::vec3& position, const glm::vec3& eulerDegrees = {});
  // Turns the player's body and head: yaw about Y, then pitch of the head.
  void look(float yawDegrees, float pitchDegrees = 0.0f);
  // Voices lent now whose clip's path contains `clip`.
  std::vector<AudioObject*> voices(std::string_view clip) const;
  // The shared asset every cube starts from.
  ink::AssetPtr<ink::Material> wall;
};

// Counts an event's raises.
template <class Sender>
struct EventCounter {
  int count = 0;
  void Handle(Sender&, const QEL::Core::EventArgs&) { ++count; }
  void Watch(QEL::Core::Event<Sender>& event) { event.Add(this, &EventCounter::Handle); }
};
