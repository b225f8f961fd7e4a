#pragma once
// The navigation mesh of a scene. At start it takes the stored mesh (the resource "Levels/<Scene>", a .navmesh
// file written by tools/navbake) when that was baked from the scene's present colliders with these settings, and
// otherwise bakes one from them (a warning, or an error for a damaged file). Agents then use it through the
// Navigation service. Logs "Navigation: <scene>: <N> polygons (file)" or "(baked in <T> ms)".
#include <memory>
#include <string>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/layers.hpp"
#include "engine/nav/nav_input.hpp"
#include "engine/nav/nav_mesh.hpp"
#include "engine/nav/nav_settings.hpp"
#include "engine/physics/character_controller.hpp"
#include "engine/scene/field_codecs.hpp"

namespace ink {


class NavSurface : public Behaviour {
 public:
  ~NavSurface() override;

  // The agent's capsule (from m_Agent's character controller when set) and the grid.
  NavBakeSettings settings() const;
  // What the bake reads: the static colliders of this object's scene on m_Layers.
  NavInputGeometry gatherInput() const;
  // The stored mesh's resource path: m_File, else "Levels/<scene>".
  std::string fileKey() const;

  // What tools/navbake stores for this surface: a fresh bake of its input, encoded as a .navmesh file.
  struct StoredBake {
    std::vector<uint8_t> file;
    int polygons = 0;
    std::string error;  // empty on success
  };
  StoredBake bakeForStorage() const;

  enum class Source { None, File, Baked };
  // Loads or bakes now (start does it once); what came of it stays readable below.
  void build();
  NavMesh* mesh() const { return mesh_.get(); }
  Source source() const { return source_; }
  float bakeMilliseconds() const { return bakeMilliseconds_; }

  void start() override;
  void onDestroy() override;

  template <class F>
  static void reflect(F& f) {
    f.field("m_Agent", &NavSurface::m_Agent);
    f.field("m_AgentRadius", &NavSurface::m_AgentRadius);
    f.field("m_AgentHeight", &NavSurface::m_AgentHeight);
    f.field("m_AgentClimb", &NavSurface::m_AgentClimb);
    f.field("m_AgentSlope", &NavSurface::m_AgentSlope);
    f.field("m_CellSize", &NavSurface::m_CellSize);
    f.field("m_CellHeight", &NavSurface::m_CellHeight);
    f.field("m_Layers", &NavSurface::m_Layers);
    f.field("m_File", &NavSurface::m_File);
  }

  Ref<CharacterController> m_Agent;
  float m_AgentRadius = 0.45f;
  float m_AgentHeight = 1.9f;
  float m_AgentClimb = 0.4f;
  float m_AgentSlope = 45.0f;
  float m_CellSize = 0.1f;
  float m_CellHeight = 0.1f;
  LayerMask m_Layers = LayerMask::everything();
  std::string m_File;

 private:
  const std::string& sceneName() const;
  bool loadStored(const NavInputHash& hash);
  void bake(const NavInputGeometry& input, const NavBakeSettings& settings);
  void publish();

  std::unique_ptr<NavMesh> mesh_;
  Source source_ = Source::None;
  float bakeMilliseconds_ = 0.0f;
  bool published_ = false;
};

}  // namespace ink
