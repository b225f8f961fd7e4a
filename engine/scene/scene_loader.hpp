#pragma once
// Builds objects from scene and template files:
//
//   { "objects": [ { "name": "Door", "id": "door", "tag": "Untagged", "layer": "Default", "active": true,
//                    "position": [0, 0, 2], "rotation": [0, 90, 0], "scale": [1, 1, 1],
//                    "components": [ { "type": "DoorController", "m_Speed": 2, "m_Lamp": { "ref": "Room/Lamp" } } ],
//                    "children": [ ... ] },
//                  { "template": "GamePlay/Characters/Player/PlayerController", "name": "Player",
//                    "position": [1, 0, 0], "components": [ { "type": "PlayerController", "m_Speed": 3 } ] } ] }
//
// A template file holds one such object. References name objects of the same file by path from a top-level object
// ("Room/Lamp"), by id ("#door") or by a path below an object with an id ("#door/Hinge/Leaf"). Objects nest at most
// kMaxObjectDepth levels. Any error aborts the whole load: nothing built is kept.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace ink {

class GameObject;
class Scene;
class World;
class LoadContext;

inline constexpr int kMaxObjectDepth = 256;

class SceneLoader {
 public:
  // `scene` null builds template objects (no lifecycle, in no scene).
  SceneLoader(World& world, Scene* scene, std::string file);
  ~SceneLoader();

  // Builds the top-level objects of a scene file (not admitted yet). Throws LoadError.
  std::vector<GameObject*> buildScene(const nlohmann::json& document);
  // Builds the single object of a template file. Throws LoadError.
  GameObject& buildTemplate(const nlohmann::json& document);

 private:
  // Runs `build`; on any error frees what was built and throws one LoadError saying where.
  void guarded(const std::function<void()>& build);
  GameObject& buildObject(const nlohmann::json& data, GameObject* parent, int depth);
  void applyCommon(GameObject& object, const nlohmann::json& data);
  void readComponents(GameObject& object, const nlohmann::json& list, bool overrides);
  void resolveReferences();
  GameObject* resolvePath(const std::string& path) const;
  void discard();

  World& world_;
  Scene* scene_;
  std::string file_;
  std::unique_ptr<LoadContext> ctx_;
  std::vector<GameObject*> roots_;
  std::vector<std::pair<std::string, GameObject*>> ids_;
};

// Reads and parses a JSON file; throws LoadError naming the file on failure.
nlohmann::json readJsonFile(const std::string& path);

}  // namespace ink
