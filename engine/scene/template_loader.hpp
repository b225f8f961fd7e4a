#pragma once
namespace ink {
class Resources;
class World;
// Makes *.prefab files (one object in the scene-file format) loadable as Template assets.
void registerTemplateLoader(Resources& resources, World& world);
}  // namespace ink
