/*
 * Gives a scene its walkable mesh, from a stored file when that still fits and from a fresh bake
 * otherwise. build() hashes the present colliders together with the settings, tries loadStored(),
 * falls back to bake(), and lets publish() log the outcome and hand the mesh to Navigation.
 * bakeForStorage() hashes the same input the same way, which is how a stored file is recognised
 * later. Navigation keeps a bare pointer, so a published mesh must be withdrawn before mesh_ is
 * reset or destroyed.
 */
#include "engine/nav/nav_surface.hpp"

#include <chrono>
#include <cmath>

#include "engine/app/engine.hpp"
#include "engine/core/game_object.hpp"
#include "engine/log/log.hpp"
#include "engine/nav/nav_bake.hpp"
#include "engine/nav/navigation.hpp"
#include "engine/nav/navmesh_file.hpp"
#include "engine/physics/character_controller.hpp"
#include "engine/resources/resources.hpp"
#include "engine/scene/scene.hpp"

namespace ink {

NavSurface::~NavSurface() = default;

// A linked character controller replaces all four agent values, while the cell sizes still come
// from this component.
NavBakeSettings NavSurface::settings() const {
  NavBakeSettings s{m_AgentRadius, m_AgentHeight, m_AgentClimb, m_AgentSlope, m_CellSize, m_CellHeight};
  if (const CharacterController* agent = m_Agent.get()) {
    s.agentRadius = agent->radius();
    s.agentHeight = agent->height();
    s.agentClimb = agent->stepOffset();
    s.agentSlope = agent->slopeLimit();
  }
  return s;
}

const std::string& NavSurface::sceneName() const {
  // Static because the function returns a reference, which must outlive the call.
  static const std::string none = "(no scene)";
  const Scene* scene = gameObject().scene();
  return scene ? scene->name() : none;
}

NavInputGeometry NavSurface::gatherInput() const {
  const Scene* scene = gameObject().scene();
  return scene ? gatherStaticColliders(*scene, m_Layers) : NavInputGeometry{};
}

std::string NavSurface::fileKey() const { return m_File.empty() ? "Levels/" + sceneName() : m_File; }

void NavSurface::start() { build(); }

NavSurface::StoredBake NavSurface::bakeForStorage() const {
  const NavBakeSettings s = settings();
  const NavInputGeometry input = gatherInput();
  NavBakeResult baked = bakeNavMesh(input, s);
  StoredBake out;
  out.error = std::move(baked.error);
  // The error was moved out of baked, so the test reads out.error. A failed bake leaves the file
  // bytes empty.
  if (out.error.empty()) out.file = encodeNavMeshFile(hashNavInput(input, s), baked.tile);
  out.polygons = baked.polygons;
  return out;
}

void NavSurface::build() {
  // Withdraw first, while the pointer is still valid; this also lets build() run again on a live
  // surface.
  if (published_) Navigation::current().removeMesh(*mesh_);
  published_ = false;
  mesh_.reset();
  source_ = Source::None;
  const NavBakeSettings s = settings();
  const NavInputGeometry input = gatherInput();
  if (!loadStored(hashNavInput(input, s))) bake(input, s);
  publish();
}

// True when the stored mesh fits the input; otherwise says why (once) and leaves the bake to the caller.
bool NavSurface::loadStored(const NavInputHash& hash) {
  const std::string key = fileKey();
  const std::string prefix = "Navigation: " + sceneName() + ": ";
  Resources& resources = Engine::current().resources();
  auto file = resources.exists(key) ? resources.load<NavMeshFile>(key) : nullptr;
  if (!file) {
    log::warning(prefix + "no baked mesh at " + key + ".navmesh; baking at load");
    return false;
  }
  // The decoded tile is a view into file->bytes, so file must stay alive until NavMesh::create has
  // copied it.
  const NavMeshFileContents contents = decodeNavMeshFile(file->bytes);
  if (contents.status == NavMeshFileContents::Status::OtherVersion) {
    log::warning(prefix + key + ".navmesh is out of date (" + contents.problem + "); baking at load");
    return false;
  }
  // Starts as the decoder's reason and is replaced if Detour refuses a tile that decoded well, so
  // the one error below serves both cases.
  std::string problem = contents.problem;
  if (contents.status == NavMeshFileContents::Status::Ok) {
    if (contents.inputHash != hash) {
      log::warning(prefix + key + ".navmesh is out of date (the scene or the settings changed); baking at load");
      return false;
    }
    // An empty tile is a level with nothing to walk on.
    if (contents.tile.empty()) {
      // Returns true with mesh_ still null: the file is valid, and baking again would be wasted
      // work.
      source_ = Source::File;
      return true;
    }
    if ((mesh_ = NavMesh::create(contents.tile, &problem))) {
      source_ = Source::File;
      return true;
    }
  }
  log::error(prefix + key + ".navmesh is corrupt (" + problem + "); baking at load");
  return false;
}

void NavSurface::bake(const NavInputGeometry& input, const NavBakeSettings& s) {
  const std::string prefix = "Navigation: " + sceneName() + ": ";
  const auto started = std::chrono::steady_clock::now();
  const NavBakeResult result = bakeNavMesh(input, s);
  // An empty tile without an error passes through quietly here, and publish() then warns that
  // there is nothing to walk on.
  if (!result.ok()) {
    log::error(prefix + "the bake failed: " + result.error);
  } else if (!result.tile.empty()) {
    std::string problem;
    mesh_ = NavMesh::create(result.tile, &problem);
    if (!mesh_) log::error(prefix + "the baked mesh was rejected: " + problem);
  }
  bakeMilliseconds_ = std::chrono::duration<float, std::milli>(std::chrono::steady_clock::now() - started).count();
  // Set even when the bake failed, so the log line then reads 0 polygons with the time spent.
  source_ = Source::Baked;
}

void NavSurface::publish() {
  const int polygons = mesh_ ? mesh_->polygonCount() : 0;
  std::string how = source_ == Source::File ? "file" : "baked in " + std::to_string(std::lround(bakeMilliseconds_)) + " ms";
  log::info("Navigation: " + sceneName() + ": " + std::to_string(polygons) + " polygons (" + how + ")");
  if (!mesh_) {
    log::warning("Navigation: " + sceneName() + ": nothing to walk on; agents head straight for their destinations");
    return;
  }
  Navigation::current().addMesh(*mesh_);
  published_ = true;
}

void NavSurface::onDestroy() {
  // published_ is set only with a mesh in place, so the dereference holds. The engine may already
  // be gone at teardown, hence find() rather than current().
  if (published_)
    if (Navigation* navigation = Navigation::find()) navigation->removeMesh(*mesh_);
  published_ = false;
}

}  // namespace ink
