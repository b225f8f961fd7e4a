#pragma once
// A loaded scene: a named set of root objects.
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/object.hpp"

namespace ink {

class GameObject;

enum class LoadSceneMode { Single, Additive };

class Scene {
 public:
  Scene(int handle, std::string name, std::string path) : handle_(handle), name_(std::move(name)), path_(std::move(path)) {}
  int handle() const { return handle_; }
  const std::string& name() const { return name_; }
  // The file it came from; empty for scenes made by code and for the persistent scene.
  const std::string& path() const { return path_; }
  bool isLoaded() const { return loaded_; }
  // The persistent scene that holds objects kept across single loads.
  bool isPersistent() const { return persistent_; }
  std::vector<GameObject*> rootGameObjects() const;
  // The object its file gave this "id", while it lives; null for an unknown id.
  GameObject* findById(std::string_view id) const;

 private:
  friend class SceneManager;
  friend class SceneLoader;
  friend class World;
  int handle_;
  std::string name_;
  std::string path_;
  bool loaded_ = false;
  bool persistent_ = false;
  std::vector<std::pair<std::string, Ref<GameObject>>> ids_;
};

}  // namespace ink
