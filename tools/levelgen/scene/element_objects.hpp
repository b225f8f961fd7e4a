#pragma once
// Scene objects of the description's elements: where each stands and which template instance or plain object with
// which fields it becomes.
#include <string>

#include "tools/levelgen/geometry/layout.hpp"
#include "tools/levelgen/scene/overrides.hpp"

namespace levelgen {

struct ElementContext {
  const Level& level;
  const Layout& layout;
  Templates& templates;
  OverrideWriter& overrides;
  Findings& findings;
};

struct Placed {
  SceneJson object;
  glm::vec3 position{0};  // world, for the room it goes in and for route points naming it
  std::string parent;     // an element id when it hangs under another element
};

Placed propObject(ElementContext& c, const Prop& p);
Placed doorObject(ElementContext& c, const Door& d);
Placed triggerObject(ElementContext& c, const Trigger& t);
Placed lampObject(ElementContext& c, const Lamp& l);
Placed spawnObject(ElementContext& c, const Spawn& s);
SceneJson controllerObject(ElementContext& c, const Controller& k);

// The five detection flags a preset stands for (`m_IsActive` comes from the trigger's "active").
nlohmann::json presetFlags(TriggerPreset preset);

}  // namespace levelgen
