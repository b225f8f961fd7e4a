/*
 * Turns parsed JSON into objects in two passes: first the tree with its components and values,
 * then the references, which may point to objects later in the file. buildScene and buildTemplate
 * run both passes inside guarded, while buildObject recurses through children and hands each entry
 * to readComponents and applyCommon. The roots, ids and reading context are shared by all these
 * steps. Roots and ids are not reset after a successful build, so use one loader per document.
 */
#include "engine/scene/scene_loader.hpp"

#include <nlohmann/json.hpp>

#include "engine/app/engine.hpp"
#include "engine/core/world.hpp"
#include "engine/io/atomic_file.hpp"
#include "engine/io/json_text.hpp"
#include "engine/log/printable.hpp"
#include "engine/resources/resources.hpp"
#include "engine/scene/cloner.hpp"
#include "engine/scene/component_registry.hpp"
#include "engine/scene/data_value.hpp"
#include "engine/scene/field_context.hpp"
#include "engine/scene/scene.hpp"
#include "engine/scene/template.hpp"

namespace ink {

using nlohmann::json;

// Read and parse failures both become LoadError with the path in front, so callers handle one
// type.
json readJsonFile(const std::string& path) {
  const auto text = readWholeFile(path);
  if (!text) throw LoadError(path + ": cannot be read");
  try {
    return parseJson(*text);
  } catch (const std::exception& e) {
    throw LoadError(path + ": malformed JSON: " + e.what());
  }
}

// The context is built from the member file_, since the parameter has been moved from; this relies
// on file_ being declared before ctx_.
SceneLoader::SceneLoader(World& world, Scene* scene, std::string file)
    : world_(world), scene_(scene), file_(std::move(file)), ctx_(std::make_unique<LoadContext>(file_)) {}

SceneLoader::~SceneLoader() = default;

std::vector<GameObject*> SceneLoader::buildScene(const json& document) {
  guarded([&] {
    if (!document.is_object()) ctx_->fail("a scene file holds an object with an \"objects\" list");
    auto objects = document.find("objects");
    if (objects != document.end()) {
      if (!objects->is_array()) ctx_->fail("\"objects\" must be a list");
      for (const json& o : *objects) roots_.push_back(&buildObject(o, nullptr, 1));
    }
    resolveReferences();
  });
  // Reached only when the build succeeded, so the scene never receives ids of discarded objects.
  if (scene_)
    for (const auto& [id, object] : ids_) scene_->ids_.emplace_back(id, object);
  return roots_;
}

GameObject& SceneLoader::buildTemplate(const json& document) {
  guarded([&] {
    if (!document.is_object()) ctx_->fail("a template file holds one object");
    roots_.push_back(&buildObject(document, nullptr, 1));
    resolveReferences();
  });
  return *roots_.front();
}

// A LoadError already names its place and passes through unchanged; other standard exceptions get
// the place added. Throwing skips the pop calls, so the context still points at the failing entry
// when where() is asked here.
void SceneLoader::guarded(const std::function<void()>& build) {
  try {
    build();
  } catch (const LoadError&) {
    discard();
    throw;
  } catch (const std::exception& e) {
    // A value of an unexpected kind deep in a reader: still one error saying where.
    const std::string where = ctx_->where();
    discard();
    throw LoadError(where + ": " + printable(e.what()));
  }
}

void SceneLoader::discard() {
  for (GameObject* root : roots_) world_.destroyNow(*root);  // never admitted: no lifecycle runs
  roots_.clear();
}

namespace {
const char* const kObjectKeys[] = {"name", "id", "tag", "layer", "active", "position", "rotation",
                                   "scale", "components", "children", "template"};
bool isObjectKey(const std::string& key) {
  for (const char* k : kObjectKeys)
    if (key == k) return true;
  return false;
}
}  // namespace

// Builds one entry and everything below it. Top-level entries start at depth 1, so level 256 is
// accepted and level 257 throws before anything is created for it.
GameObject& SceneLoader::buildObject(const json& data, GameObject* parent, int depth) {
  if (depth > kMaxObjectDepth)
    throw LoadError(file_ + ": objects nest deeper than " + std::to_string(kMaxObjectDepth) + " levels");
  if (!data.is_object()) ctx_->fail("an object entry must be a JSON object");
  const bool instance = data.contains("template");
  GameObject* made = nullptr;
  if (instance) {
    const json& path = data["template"];
    if (!path.is_string()) ctx_->fail("\"template\" must be a resource path");
    auto tmpl = loadTemplate(path.get<std::string>());
    if (!tmpl || !tmpl->root()) ctx_->fail("no template at '" + path.get<std::string>() + "'");
    made = &Cloner::copyTree(world_, *tmpl->root(), scene_, scene_ == nullptr);
  } else {
    const std::string name = data.value("name", std::string("GameObject"));
    made = scene_ ? &world_.createObject(name, scene_) : &world_.createTemplateObject(name);
  }
  GameObject& object = *made;
  // Messages use the entry's own name, because a template copy is renamed only later, in
  // applyCommon.
  ctx_->pushObject(data.value("name", object.name()));
  if (parent) object.transform().attachTo(&parent->transform(), -1);
  if (!parent) roots_.push_back(&object);  // held here while it builds, so a failure frees it
  // Unknown keys are errors, so a misspelled "postion" stops the load instead of being ignored.
  for (auto it = data.begin(); it != data.end(); ++it)
    if (!isObjectKey(it.key())) ctx_->fail("unknown key '" + it.key() + "'");
  // A template instance's component entries override the copy's components instead of adding new ones.
  if (auto c = data.find("components"); c != data.end()) readComponents(object, *c, instance);
  applyCommon(object, data);
  // For a template instance these children are built in addition to those copied from the
  // template.
  if (auto children = data.find("children"); children != data.end()) {
    if (!children->is_array()) ctx_->fail("\"children\" must be a list");
    for (const json& c : *children) buildObject(c, &object, depth + 1);
  }
  // The caller adds the returned root to roots_ itself; leaving it here would list it twice.
  if (!parent) roots_.pop_back();
  ctx_->popObject();
  return object;
}

// Keys that are absent change nothing, so a template instance keeps the values its copy came with.
void SceneLoader::applyCommon(GameObject& object, const json& data) {
  if (auto n = data.find("name"); n != data.end()) {
    if (!n->is_string()) ctx_->fail("\"name\" must be a string");
    object.setName(n->get<std::string>());
  }
  if (auto id = data.find("id"); id != data.end()) {
    if (!id->is_string()) ctx_->fail("\"id\" must be a string");
    // Ids are recorded in file order, parents before their children; on a duplicate, resolvePath
    // takes the first.
    ids_.emplace_back(id->get<std::string>(), &object);
  }
  if (auto t = data.find("tag"); t != data.end()) {
    if (!t->is_string()) ctx_->fail("\"tag\" must be a string");
    object.setTag(t->get<std::string>());
  }
  if (auto l = data.find("layer"); l != data.end()) {
    ctx_->pushField("layer");
    const int layer = detail::readLayer(DataValue(*l), *ctx_);
    ctx_->popField();
    object.setLayer(layer);
  }
  if (auto a = data.find("active"); a != data.end()) {
    if (!a->is_boolean()) ctx_->fail("\"active\" must be true or false");
    object.setActive(a->get<bool>());
  }
  Transform& t = object.transform();
  // The key is pushed as a field while its value is read, so a bad vector is reported under
  // "position" or "scale".
  auto vec = [&](const char* key, auto apply) {
    if (auto v = data.find(key); v != data.end()) {
      ctx_->pushField(key);
      apply(*v);
      ctx_->popField();
    }
  };
  vec("position", [&](const json& v) {
    glm::vec3 p;
    FieldCodec<glm::vec3>::read(p, DataValue(v), *ctx_);
    t.localPosition_ = p;
  });
  vec("rotation", [&](const json& v) { t.localRotation_ = detail::readRotation(DataValue(v), *ctx_); });
  vec("scale", [&](const json& v) {
    glm::vec3 s;
    FieldCodec<glm::vec3>::read(s, DataValue(v), *ctx_);
    t.localScale_ = s;
  });
  // The local values above are written directly into the transform, so it is marked once after all
  // of them.
  t.markDirty();
}

// With overrides set, each entry looks for an existing component of its type, on the object or on
// the child named by "path", and adds one only when none is found.
void SceneLoader::readComponents(GameObject& object, const json& list, bool overrides) {
  if (!list.is_array()) ctx_->fail("\"components\" must be a list");
  for (const json& entry : list) {
    if (!entry.is_object() || !entry.contains("type") || !entry["type"].is_string())
      ctx_->fail("each component needs a \"type\" name");
    const std::string typeName = entry["type"].get<std::string>();
    ctx_->setComponent(typeName);
    const ComponentType* type = ComponentRegistry::instance().find(typeName);
    if (!type) ctx_->fail("unknown component type '" + typeName + "'");
    Component* target = nullptr;
    if (overrides) {
      GameObject* owner = &object;
      if (auto p = entry.find("path"); p != entry.end() && p->is_string()) {
        Transform* child = object.transform().find(p->get<std::string>());
        if (!child) ctx_->fail("no child '" + p->get<std::string>() + "' in the template");
        owner = &child->gameObject();
      }
      // The first component of the type wins, so two entries of one type and path both change the
      // same component.
      for (const auto& c : owner->components())
        if (&c->type() == type) {
          target = c.get();
          break;
        }
      if (!target) target = owner->addComponent(typeName);
    } else {
      target = object.addComponent(typeName);
    }
    // The entry is const, so keys handled here are removed from a copy before the rest goes to the
    // field reader.
    json fields = entry;
    fields.erase("path");
    if (auto enabled = fields.find("enabled"); enabled != fields.end()) {
      // The cast gives null for components that are not behaviours, which makes "enabled" an error
      // on them.
      auto* behaviour = dynamic_cast<Behaviour*>(target);
      if (!behaviour || !enabled->is_boolean()) ctx_->fail("\"enabled\" is true or false, on behaviours only");
      behaviour->setEnabled(enabled->get<bool>());
      fields.erase(enabled);
    }
    type->readFields(*target, DataValue(fields), *ctx_);
    // Later errors in this object, such as a bad "layer", must not name this component.
    ctx_->setComponent("");
  }
}

GameObject* SceneLoader::resolvePath(const std::string& path) const {
  if (path.starts_with("#")) {  // "#id", or "#id/Child/Path" for a node inside that object (a template's part)
    const size_t slash = path.find('/');
    // For "#door/Hinge/Leaf" the slash is at 5, so the id is the 4 characters "door" and the
    // search below it uses "Hinge/Leaf".
    const std::string_view id = std::string_view(path).substr(1, slash == std::string::npos ? std::string::npos : slash - 1);
    for (const auto& [name, object] : ids_) {
      if (name != id) continue;
      if (slash == std::string::npos) return object;
      // The first object with the id decides; a missing child gives null without trying further
      // ids.
      Transform* t = object->transform().find(std::string_view(path).substr(slash + 1));
      return t ? &t->gameObject() : nullptr;
    }
    return nullptr;
  }
  const size_t slash = path.find('/');
  const std::string rootName = path.substr(0, slash);
  // Several roots may share a name: for "Room/Lamp", a "Room" without a "Lamp" is passed over and
  // the next one is tried.
  for (GameObject* root : roots_) {
    if (root->name() != rootName) continue;
    if (slash == std::string::npos) return root;
    if (Transform* t = root->transform().find(std::string_view(path).substr(slash + 1))) return &t->gameObject();
  }
  return nullptr;
}

// Must run after every root is in roots_, since resolvePath searches only that list and the ids.
void SceneLoader::resolveReferences() {
  for (auto& ref : ctx_->pendingReferences()) {
    GameObject* target = resolvePath(ref.path);
    // Uses the place saved with the reference, as the context has already left that field.
    if (!target) throw LoadError(ref.where + ": dangling reference to '" + ref.path + "'");
    if (!ref.resolve(target, ref.component)) {
      throw LoadError(ref.where + ": '" + ref.path + "' has no " +
                      (ref.component.empty() ? std::string("component of the field's type") : "'" + ref.component + "'"));
    }
  }
  ctx_->pendingReferences().clear();
}

// Destroys the template's root through the current engine's world; with no root or no current
// engine it does nothing.
Template::~Template() {
  if (GameObject* root = root_.get())
    if (Engine* engine = Engine::tryCurrent()) engine->world().destroyNow(*root);
}

}  // namespace ink
