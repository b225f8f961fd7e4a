#pragma once
// State shared by the field codecs while a file is read (references to resolve later) or an object is copied.
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/scene/load_error.hpp"

namespace ink {

class Object;
class GameObject;
class Component;

class LoadContext {
 public:
  explicit LoadContext(std::string file) : file_(std::move(file)) {}

  // Where the reader is, for error messages: "file: object 'A/B', component 'Door', field 'm_Clip'".
  void pushObject(std::string name);
  void popObject();
  void setComponent(std::string name) { component_ = std::move(name); }
  void pushField(std::string_view name);
  void popField();
  [[noreturn]] void fail(std::string_view message) const;
  void warn(std::string_view message) const;
  std::string where() const;

  // A reference to an object of the same file, resolved once every object exists. `resolve` receives the object at
  // the path (nullptr when none) and returns false when it is of the wrong kind.
  struct PendingRef {
    std::string path;
    std::string component;
    std::string where;
    std::function<bool(GameObject* target, std::string_view component)> resolve;
  };
  void deferReference(std::string path, std::string component,
                      std::function<bool(GameObject*, std::string_view)> resolve);
  std::vector<PendingRef>& pendingReferences() { return pending_; }

 private:
  std::string file_;
  std::vector<std::string> objects_;
  std::string component_;
  std::vector<std::string> fields_;
  std::vector<PendingRef> pending_;
};

// Maps objects of the original to their copies while an object tree is copied.
class CloneContext {
 public:
  void map(const Object* original, Object* copy) { map_[original] = copy; }
  // The copy of `original` when it lies inside the copied tree, otherwise `original` itself.
  Object* remap(Object* original) const {
    auto it = map_.find(original);
    return it == map_.end() ? original : it->second;
  }

 private:
  std::unordered_map<const Object*, Object*> map_;
};

}  // namespace ink
