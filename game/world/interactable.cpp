/*
 * Lights, flashes and uses a prop through tweens on its renderers' materials. Init records the
 * starting colours, the routine begun in InitOnComplete waits for the player, and update then
 * times the flash by the player's distance. Focus and use arrive through InteractEnter, Interact
 * and InteractExit, which share m_IsHighlighted and m_ShimmerSequence with the flash so that one
 * effect stops before the other starts. m_OriginalColors runs parallel to m_HighlightRenderers, so
 * both lists must keep the same length and order after Init.
 */
#include "game/world/interactable.hpp"

#include "engine/app/engine.hpp"
#include "engine/core/game_object.hpp"
#include "engine/render/tweens/material_tweens.hpp"
#include "engine/tween/tweens.hpp"
#include "framework/core/qel_extensions.hpp"
#include "game/flow/game_manager.hpp"
#include "game/player/player_controller.hpp"

namespace {
constexpr const char* HIGHLIGHT_COLOR = "_HighlightColor";
constexpr const char* HIGHLIGHT_STRENGTH = "_HighlightStrength";
}  // namespace

void Interactable::Init() {
  QELBehaviour::Init();
  if (!m_EnableHighlight) return;
  if (m_HighlightRenderers.empty())
    if (auto* own = getComponent<ink::Renderer>()) m_HighlightRenderers.emplace_back(own);
  m_OriginalColors.clear();
  for (std::size_t i = 0; i < m_HighlightRenderers.size(); ++i) {
    ink::Material* material = HighlightMaterial(i);
    // A renderer without a material still gets an entry, here plain white, so that index i means
    // the same renderer in both lists.
    m_OriginalColors.push_back(material ? material->color() : glm::vec4(1.0f));
  }
}

void Interactable::InitOnComplete() {
  QELBehaviour::InitOnComplete();
  if (m_EnableHighlight && m_HasShimmer) startRoutine(FindTarget());
}

// Checks once per frame until the game manager has a player, then ends. Until that happens
// m_Target is empty and update returns early, so no flash can start.
ink::Routine Interactable::FindTarget() {
  while (!m_Target) {
    if (PlayerController* player = GameManager::Instance().Player.get())
      m_Target = ink::Ref<ink::Transform>(&player->node());
    else
      co_await ink::wait::nextFrame();
  }
}

ink::Material* Interactable::HighlightMaterial(std::size_t index) const {
  ink::Renderer* renderer = index < m_HighlightRenderers.size() ? m_HighlightRenderers[index].get() : nullptr;
  return renderer ? renderer->material().get() : nullptr;
}

void Interactable::InteractEnter() {
  if (!m_Active || (m_EnableSingleInteraction && m_IsInteracted)) return;
  // InteractEnter repeats every frame while focus is held; the m_IsHighlighted test starts the
  // tween on the first of those calls instead of restarting it each time.
  if (m_EnableHighlight && !m_IsHighlighted) {
    // A flash still running would go on painting over the highlight.
    m_ShimmerSequence.kill();
    for (std::size_t i = 0; i < m_HighlightRenderers.size(); ++i)
      if (ink::Material* material = HighlightMaterial(i)) material->setColor(HIGHLIGHT_COLOR, m_HighlightColor);
    TweenHighlight(true);
    m_IsHighlighted = true;
  }
  OnInteractEnter();
}

void Interactable::Interact() {
  if (!m_Active) return;
  if (m_EnableSingleInteraction) {
    if (m_IsInteracted) return;
    m_IsInteracted = true;
  }
  ExitHighlight();
  // The subscribers as they are now: a subclass that disposes itself in OnInteract still tells them it was used.
  const QEL::Core::Event<Interactable> subscribers = OnInteracted;
  OnInteract();
  // Set after any use, single or repeatable, and tested in update: from here on the prop no longer
  // flashes by itself.
  m_HasInteractedOnce = true;
  QEL::Core::QELExtensions::Send(subscribers, *this);
}

void Interactable::InteractExit() {
  if (!m_Active || (m_EnableSingleInteraction && m_IsInteracted)) return;
  if (m_IsHighlighted) ExitHighlight();
  OnInteractExit();
}

void Interactable::ExitHighlight() {
  if (m_EnableHighlight) {
    m_ShimmerSequence.kill();
    TweenHighlight(false);
  }
  // The flash wait starts over, so a prop that has just lost focus doesn't flash at once.
  m_ShimmerTimer = 0.0f;
  m_IsHighlighted = false;
}

void Interactable::TweenHighlight(bool lit) {
  for (std::size_t i = 0; i < m_HighlightRenderers.size(); ++i)
    if (ink::Material* material = HighlightMaterial(i)) {
      // An earlier fade may still be running on this material; without the kill, two tweens would
      // write the same colour and strength.
      ink::tween::killTarget(*material);
      ink::tween::color(*material, lit ? m_HighlightColor : m_OriginalColors[i], HIGHLIGHT_SECONDS);
      ink::tween::floatValue(*material, HIGHLIGHT_STRENGTH, lit ? 1.0f : 0.0f, HIGHLIGHT_SECONDS);
    }
}

void Interactable::SetActive(bool active) {
  // Needed because update stops working once m_Active is false and InteractExit returns early, so
  // neither would put the colours back later.
  if (!active && (m_IsHighlighted || m_ShimmerSequence.isActive())) ExitHighlight();
  m_Active = active;
}

void Interactable::update() {
  if (!m_Active || !m_HasShimmer || !m_EnableHighlight || !m_Target || m_HasInteractedOnce || m_IsHighlighted) return;
  if (m_ShimmerTimer < m_ShimmerTimerLimit) {
    m_ShimmerTimer += ink::Engine::current().time().deltaTime();
    return;
  }
  // The timer restarts whether or not the player is near, so distance is tested once per period.
  // With the default limit of 5.25 seconds, a player who comes within 15 units just after a test
  // waits about 5.25 seconds for the flash.
  m_ShimmerTimer = 0.0f;
  if (glm::distance(node().position(), m_Target->position()) < SHIMMER_DISTANCE) Shimmer();
}

// Twice to the flash colour and back. The highlight surface flashes with it, as strong as the flash colour's alpha,
// so the flash also shows on white or unlit materials.
void Interactable::Shimmer() {
  m_ShimmerSequence.kill();
  m_ShimmerSequence = ink::tween::sequence();
  for (std::size_t i = 0; i < m_HighlightRenderers.size(); ++i) {
    ink::Material* material = HighlightMaterial(i);
    if (!material) continue;
    material->setColor(HIGHLIGHT_COLOR, glm::vec4(glm::vec3(m_ShimmerColor), 1.0f));
    // Steps 0 to 3 start at 0, 0.2, 0.4 and 0.6 seconds. Even steps go to the flash colour and odd
    // ones back to the recorded colour, so the flash ends at 0.8 seconds on the original look.
    for (int step = 0; step < 4; ++step) {
      const bool lit = step % 2 == 0;
      const float at = static_cast<float>(step) * SHIMMER_STEP_SECONDS;
      m_ShimmerSequence.insert(
          at, ink::tween::color(*material, lit ? m_ShimmerColor : m_OriginalColors[i], SHIMMER_STEP_SECONDS));
      m_ShimmerSequence.insert(at, ink::tween::floatValue(*material, HIGHLIGHT_STRENGTH, lit ? m_ShimmerColor.a : 0.0f,
                                                          SHIMMER_STEP_SECONDS));
    }
  }
}

void Interactable::StopTweens() {
  m_ShimmerSequence.kill();
  for (std::size_t i = 0; i < m_HighlightRenderers.size(); ++i)
    if (ink::Renderer* renderer = m_HighlightRenderers[i].get())
      if (ink::Material* material = renderer->sharedMaterial().get()) ink::tween::killTarget(*material);
}

void Interactable::OnDisposed() {
  StopTweens();
  OnInteracted.Clear();
  QELBehaviour::OnDisposed();
}
