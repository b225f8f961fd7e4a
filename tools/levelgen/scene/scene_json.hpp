#pragma once
// Writing scene objects: numbers rounded to a fixed grid so output never depends on float noise, and description
// references ("@id", "@id#Child/Path") turned into the scene format's {"ref": ...}.
#include <string>

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <nlohmann/json.hpp>

namespace levelgen {

using SceneJson = nlohmann::ordered_json;

// Rounded to 1e-4 (1e-6 for colours and small factors), with -0 written as 0.
double fixed(double v);
SceneJson vec(const glm::vec3& v);
SceneJson colour(const glm::vec4& c);

// A field value from a description with its references translated: "@Door" -> {"ref": "#Door"},
// "@Door#Hinge/Leaf" -> {"ref": "#Door/Hinge/Leaf"}, "@@text" -> "@text"; numbers rounded; everything else as is.
SceneJson translateValue(const nlohmann::json& value);
// Every "@id" an override refers to (ids only, without child paths), for checking them early.
void collectRefs(const nlohmann::json& value, std::vector<std::string>& ids);

// {"name": name} with "id" when given.
SceneJson object(const std::string& name, const std::string& id = "");
void setPose(SceneJson& object, const glm::vec3& position, const glm::vec3& euler = glm::vec3(0),
             const glm::vec3& scale = glm::vec3(1));

}  // namespace levelgen
