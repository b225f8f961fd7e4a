/*
 * Releases Searchers from a puddle and keeps the books on how they end. While active and
 * configured, update looks for the player and paces Spawn, which makes a copy and starts Release;
 * that routine waits out the rise, subscribes to both endings and sets the Searcher hunting. The
 * endings come back as events: sinking frees a place, dying does not, so living and dead together
 * stay within m_MaxSpawnCount. When the dead alone reach it, Depleted stops the spawning and leads
 * to disposal, where the remaining subscriptions are taken back.
 */
#include "game/enemies/searcher_spawn_controller.hpp"

#include <cmath>

#include <glm/geometric.hpp>

#include "engine/app/engine.hpp"
#include "engine/core/game_object.hpp"
#include "engine/log/log.hpp"
#include "engine/nav/nav_mesh.hpp"
#include "engine/nav/navigation.hpp"
#include "engine/physics/physics_world.hpp"
#include "engine/tween/transform_tweens.hpp"
#include "engine/tween/tweens.hpp"
#include "framework/core/qel_extensions.hpp"
#include "game/audio/audio_manager.hpp"
#include "game/enemies/ink_effects.hpp"
#include "game/flow/game_manager.hpp"
#include "game/player/player_controller.hpp"

using QEL::Core::QELExtensions;

namespace {
constexpr float kAppearSeconds = 0.4f;
// Together with kAppearSeconds this makes 0.6 s between the copy and Active, during which Kill has
// no effect on the Searcher.
constexpr float kRiseSeconds = 0.2f;
constexpr float kDepleteDelay = 2.0f;
constexpr float kPuddleShrinkSeconds = 8.0f;
// The warning in CheckSpawnPointOnMesh spells this distance out as 1 m, so change both together.
constexpr float kSpawnPointReach = 1.0f;
}  // namespace

void SearcherSpawnController::Init() { m_Searchers.reserve(8); }

void SearcherSpawnController::InitOnComplete() {
  GameManager& hub = GameManager::Instance();
  for (const char* key : {APPEAR_CLIP_01, APPEAR_CLIP_02})
    if (auto clip = hub.GetAudioClip(key)) m_AppearClips.push_back(std::move(clip));
  m_GenericClips = hub.GetAudioClips(GENERIC_CLIPS);
  m_AttackClips = hub.GetAudioClips(ATTACK_CLIPS);
  m_HurtClips = hub.GetAudioClips(HURT_CLIPS);
  // Has to come before the pool is filled, because the template is dereferenced right after.
  CheckConfiguration();
  if (!m_IsConfigured) return;
  InkEffects& pool = InkEffects::Instance();
  const SearcherAiController& ai = *m_AiTemplate;
  const int variants = static_cast<int>(std::max<size_t>(1, ai.m_InkSplats.size()));
  // Shares the splats among the variants, rounded up so that the total never falls short: 3
  // Searchers need 36, and with 5 variants each gets (36 + 4) / 5 = 8, 40 in all.
  for (const auto& splat : ai.m_InkSplats)
    if (splat) pool.Prewarm(*splat, (SPLATS_PER_SEARCHER * m_MaxSpawnCount + variants - 1) / variants);
  for (const auto& burst : ai.m_InkParticles)
    if (burst) pool.Prewarm(*burst, m_MaxSpawnCount);
}

// A spawner missing a part of its set-up says so once, naming what is missing, and never spawns.
void SearcherSpawnController::CheckConfiguration() {
  std::string missing;
  auto need = [&](bool ok, const char* field) {
    if (!ok) missing += (missing.empty() ? "" : ", ") + std::string(field);
  };
  need(static_cast<bool>(m_AiTemplate), "m_AiTemplate");
  need(static_cast<bool>(m_SpawnerEye), "m_SpawnerEye");
  need(static_cast<bool>(m_SpawnPoint), "m_SpawnPoint");
  need(static_cast<bool>(m_Ink), "m_Ink");
  m_IsConfigured = missing.empty() && m_MaxSpawnCount > 0;
  // A comma in the list means at least two names, which picks "are" over "is". A bad count is
  // reported just when no field is missing.
  if (!missing.empty())
    ink::log::error("SearcherSpawnController on '" + gameObject().name() + "': " + missing +
                    (missing.find(',') == std::string::npos ? " is" : " are") + " not set; it will not spawn");
  else if (m_MaxSpawnCount <= 0)
    ink::log::error("SearcherSpawnController on '" + gameObject().name() + "': m_MaxSpawnCount is " +
                    std::to_string(m_MaxSpawnCount) + ", it must be at least 1; it will not spawn");
}

void SearcherSpawnController::Activate() {
  m_IsActive = true;
  // The delay runs from here and not from the first sight of the player: someone who comes into
  // view after it has passed meets a Searcher at once. A second call starts the delay anew.
  m_TimeNext = ink::time().time() + m_DelaySpawn;
}

void SearcherSpawnController::update() {
  if (!m_IsActive || !m_IsConfigured || m_IsDepleted) return;
  if (!m_Target) {
    PlayerController* player = GameManager::Instance().Player.get();
    if (!player) return;
    m_Target = &player->node();
  }
  // Comes before the time check, so the eye follows the player on every frame that gets this far,
  // even between spawns.
  if (!SeesPlayer()) return;
  const float now = ink::time().time();
  if (now <= m_TimeNext) return;
  // Moved on before the count is checked, so a full spawner also waits a whole interval. With a
  // rate of 1 s and a full check at 10.0, a Searcher sinking at 10.3 is replaced after 11.0 at the
  // earliest.
  m_TimeNext = now + m_SpawnRate;
  if (m_SpawnActiveCount >= m_MaxSpawnCount) return;
  Spawn();
}

// The eye turns to the player; the player is in sight when its ray, within the sight range, first meets the
// player's own collider. Triggers do not block the view.
bool SearcherSpawnController::SeesPlayer() {
  ink::Transform& eye = *m_SpawnerEye;
  eye.lookAt(m_Target->position());
  // m_LayerMask has to contain the player's layer as well as the walls; without it the ray passes
  // through the player and nothing spawns.
  auto hit = ink::PhysicsWorld::current().raycast(eye.position(), eye.forward(), m_EyeDistance, m_LayerMask,
                                                  ink::QueryTriggerInteraction::Ignore);
  return hit && hit->collider && hit->collider->gameObject().compareTag("Player");
}

void SearcherSpawnController::Spawn() {
  CheckSpawnPointOnMesh();
  const glm::vec3 at = m_SpawnPoint->position();
  const glm::vec3 toPlayer = m_Target->position() - at;
  glm::quat facing = m_SpawnPoint->rotation();
  // With the player straight above or below, the flat direction has no length and normalizing it
  // would give no usable facing, so the spawn point's own rotation stays.
  if (glm::length(glm::vec2(toPlayer.x, toPlayer.z)) > 1e-4f)
    facing = glm::quatLookAtLH(glm::normalize(glm::vec3(toPlayer.x, 0.0f, toPlayer.z)), glm::vec3(0, 1, 0));
  ink::GameObject& copy = ink::instantiate(m_AiTemplate->gameObject(), at, facing);
  ink::Ref<SearcherAiController> searcher(copy.getComponent<SearcherAiController>());
  // Counted from the moment of the copy, so one still rising already takes up a place.
  ++m_SpawnActiveCount;
  m_Searchers.push_back(searcher);
  startRoutine(Release(searcher));
}

ink::Routine SearcherSpawnController::Release(ink::Ref<SearcherAiController> searcher) {
  if (AudioManager* audio = GameManager::Instance().AudioManager.get(); audio && !m_AppearClips.empty() && searcher)
    audio->PlayAtPosition(QELExtensions::RandomItem(m_AppearClips), searcher->node().position());
  co_await ink::wait::seconds(kAppearSeconds);
  // OnSpawned goes out once per spawner, 0.4 s after the first copy is made, not for each
  // Searcher.
  if (!m_HasSpawned) {
    m_HasSpawned = true;
    QELExtensions::Send(OnSpawned, *this);
  }
  co_await ink::wait::seconds(kRiseSeconds);
  // The Searcher may have gone during the waits, for which reason the routine holds a Ref and
  // tests it again.
  if (!searcher || searcher->IsDisposed) co_return;
  // Both handlers go on before Active: until then Kill and the hunt do nothing, so neither can end
  // the Searcher unheard.
  searcher->OnDeath.Add(this, &SearcherSpawnController::HandleSearcherOnDeath);
  searcher->OnHidden.Add(this, &SearcherSpawnController::HandleSearcherOnHidden);
  searcher->Active(m_GenericClips, m_AttackClips, m_HurtClips);
}

void SearcherSpawnController::Forget(SearcherAiController& searcher) {
  searcher.OnDeath.Remove(this, &SearcherSpawnController::HandleSearcherOnDeath);
  searcher.OnHidden.Remove(this, &SearcherSpawnController::HandleSearcherOnHidden);
  std::erase_if(m_Searchers, [&](const ink::Ref<SearcherAiController>& s) { return !s || s.get() == &searcher; });
}

void SearcherSpawnController::HandleSearcherOnHidden(SearcherAiController& sender, const QEL::Core::EventArgs&) {
  Forget(sender);
  m_SpawnActiveCount = std::max(0, m_SpawnActiveCount - 1);  // a replacement may come
}

void SearcherSpawnController::HandleSearcherOnDeath(SearcherAiController& sender, const QEL::Core::EventArgs&) {
  Forget(sender);
  ++m_SpawnDeathCount;  // the dead stay counted among the released
  // With a maximum of 3, two deaths and one sinking leave the active count at 2, so one more may
  // come; its death is the third and empties the puddle.
  if (m_SpawnDeathCount == m_MaxSpawnCount) Depleted();
}

void SearcherSpawnController::Depleted() {
  if (m_IsDepleted || IsDisposed) return;
  // Set before the event goes out, so a listener that calls Depleted again changes nothing and
  // update spawns no more.
  m_IsDepleted = true;
  QELExtensions::Send(OnDeplete, *this);
  if (!m_Ink) {
    Dispose();
    return;
  }
  // The callback holds a bare pointer to this spawner; OnDisposed kills the tween so that it
  // cannot fire after an earlier disposal.
  ink::tween::scale(*m_Ink, 0.0f, kPuddleShrinkSeconds).setDelay(kDepleteDelay).onComplete([this] { Dispose(); });
}

// Once, at the first spawn: a spawn point off the navigation mesh leaves its Searchers heading straight for the
// player.
void SearcherSpawnController::CheckSpawnPointOnMesh() {
  if (m_CheckedSpawnPoint) return;
  // Set before the mesh is looked up, so a scene without one is not searched again at later
  // spawns.
  m_CheckedSpawnPoint = true;
  ink::Navigation* navigation = ink::Navigation::find();
  ink::NavMesh* mesh = navigation ? navigation->mesh() : nullptr;
  if (!mesh) return;
  const glm::vec3 at = m_SpawnPoint->position();
  const auto onMesh = mesh->nearestPoint(at);
  // Height is left out: offsets of 0.6 and 0.7 give about 0.92 and pass, 0.8 and 0.8 give about
  // 1.13 and warn.
  if (onMesh && glm::length(glm::vec2(onMesh->x - at.x, onMesh->z - at.z)) <= kSpawnPointReach) return;
  ink::log::warning("SearcherSpawnController on '" + gameObject().name() +
                    "': the spawn point is more than 1 m from the navigation mesh; its Searchers head straight for "
                    "the player");
}

void SearcherSpawnController::OnDisposed() {
  if (m_Ink) ink::tween::killTarget(*m_Ink);
  // Searchers still alive hunt on without the spawner, so their events must not keep handlers that
  // point to it.
  for (const auto& searcher : m_Searchers)
    if (SearcherAiController* s = searcher.get()) {
      s->OnDeath.Remove(this, &SearcherSpawnController::HandleSearcherOnDeath);
      s->OnHidden.Remove(this, &SearcherSpawnController::HandleSearcherOnHidden);
    }
  m_Searchers.clear();
  OnSpawned.Clear();
  OnDeplete.Clear();
  m_AppearClips.clear();
  m_GenericClips.clear();
  m_AttackClips.clear();
  m_HurtClips.clear();
  m_Target.reset();
}
