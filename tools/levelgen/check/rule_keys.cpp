// keys.json: resources the code loads by path when a component is in the scene (or when a scene is the one named),
// and folders it loads whole, with how many clips each must hold.
//   { "components": { "DoorController": { "keys": ["Audio/SFX/Door/SFX_Door_Generic_Open_01"],
//                                        "folders": [ { "folder": "Audio/SFX/Searchers/Appear", "count": 2 } ] } },
//     "scenes": { "ChapterOne": { "keys": [...], "folders": [...] } } }
#include <map>

#include "tools/levelgen/check/rule.hpp"

namespace levelgen {

namespace {

struct FolderNeed {
  std::string folder;
  int count = 0;  // exact; 0 with min
  int min = 1;
};

struct Needs {
  std::vector<std::string> keys;
  std::vector<FolderNeed> folders;
};

Needs readNeeds(const RecipeNode& n) {
  n.onlyKeys({"keys", "folders", "comment"});
  Needs out{readStrings(n, "keys"), {}};
  if (n.has("folders")) {
    RecipeNode list = n.at("folders");
    for (size_t i = 0; i < list.size(); ++i) {
      RecipeNode f = list.at(i);
      f.onlyKeys({"folder", "count", "min", "comment"});
      out.folders.push_back({f.text("folder"), int(f.integer("count", 0)), int(f.integer("min", 1))});
    }
  }
  return out;
}

class KeyRule : public Rule {
 public:
  explicit KeyRule(const RecipeNode& table) {
    table.onlyKeys({"components", "scenes", "comment"});
    for (const char* part : {"components", "scenes"}) {
      if (!table.has(part)) continue;
      RecipeNode map = table.at(part);
      for (const std::string& name : map.keys()) (std::string(part) == "scenes" ? scenes_ : components_)[name] = readNeeds(map.at(name));
    }
  }

  void check(const RuleContext& c) const override {
    for (const auto& [type, needs] : components_)
      if (!c.tree.withComponent(type).empty()) checkNeeds(c, type, needs);
    if (auto it = scenes_.find(c.level.scene); it != scenes_.end()) checkNeeds(c, "scene " + c.level.scene, it->second);
  }

 private:
  static void checkNeeds(const RuleContext& c, const std::string& who, const Needs& needs) {
    for (const std::string& key : needs.keys)
      if (!c.content.exists(key)) c.findings.add(key, "missing-key", who + " loads it, and there is no such resource");
    for (const FolderNeed& f : needs.folders) {
      const int n = int(c.content.folder(f.folder).size());
      if (f.count > 0 && n != f.count)
        c.findings.add(f.folder, "folder-count", who + " needs exactly " + std::to_string(f.count) + " clips there, found " + std::to_string(n));
      else if (f.count == 0 && n < f.min)
        c.findings.add(f.folder, "folder-count", who + " needs at least " + std::to_string(f.min) + " clips there, found " + std::to_string(n));
    }
  }

  std::map<std::string, Needs> components_, scenes_;
};

}  // namespace

std::unique_ptr<Rule> makeKeyRule(const RecipeNode& table) { return std::make_unique<KeyRule>(table); }

}  // namespace levelgen
