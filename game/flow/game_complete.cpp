/*
 * Runs the end of the level from a trigger: the main camera is stilled, then the level's objects
 * are swapped for the credits and the player is moved and locked. ShowCredits() gathers the names
 * of unset references in one string as it goes and logs them at the end. The secret ending is
 * switched separately, through its own two methods.
 */
#include "game/flow/game_complete.hpp"

#include <string>

#include "engine/core/game_object.hpp"
#include "engine/log/log.hpp"
#include "engine/math/mathf.hpp"
#include "engine/physics/collider.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/render_settings.hpp"
#include "engine/tween/tweens.hpp"
#include "game/player/player_controller.hpp"

namespace {
// Appends `field` to the list of missing references when `ref` is unset; whether it is set.
template <class T>
bool Present(const ink::Ref<T>& ref, const char* field, std::string& missing) {
  // With "Game" already listed, an unset "Intro" makes the list "Game, Intro".
  if (ref) return true;
  missing += missing.empty() ? field : std::string(", ") + field;
  return false;
}

// Ignores an unset object without logging it, unlike the steps in ShowCredits().
void SetActive(const ink::Ref<ink::GameObject>& object, bool active) {
  if (object) object->setActive(active);
}
}  // namespace

void GameComplete::onTriggerEnter(ink::Collider& other) {
  if (isTriggered || !other.compareTag(PLAYER_TAG)) return;
  // Set before the work starts, so later entries return at once.
  isTriggered = true;
  StillMainCamera();
  ShowCredits();
}

// Whatever was shaking or swaying the view stops, centred.
void GameComplete::StillMainCamera() {
  ink::Camera* camera = ink::Camera::main();
  if (!camera) return;
  // Tweens go first, or one still running could move the camera off centre again.
  ink::tween::killTarget(camera->transform());
  camera->transform().setLocalPosition(glm::vec3(0.0f));
}

void GameComplete::ShowCredits() {
  std::string missing;
  for (auto [ref, field] : {std::pair{&Game, "Game"}, {&Intro, "Intro"}})
    if (Present(*ref, field, missing)) (*ref)->setActive(false);
  if (Present(Credits, "Credits", missing)) Credits->setActive(true);
  // Checked on its own line so that a missing Player is reported even when EndPosition is missing
  // too; a single && would stop at the first.
  const bool hasPlayer = Present(Player, "Player", missing);
  if (Present(EndPosition, "EndPosition", missing) && hasPlayer) FreezePlayer();
  if (Present(PlayerCamera, "PlayerCamera", missing)) PlayerCamera->setRotation(ink::quat::euler(0.0f, -90.0f, 0.0f));
  for (auto [ref, field] : {std::pair{&PlayerHand, "PlayerHand"}, {&WeaponCam, "WeaponCam"}})
    if (Present(*ref, field, missing)) (*ref)->setActive(false);
  ink::renderSettings().ambientLight = glm::vec4(0.0f, 0.0f, 0.0f, 1.0f);
  if (!missing.empty())
    ink::log::warning("GameComplete on '" + gameObject().name() + "' has no " + missing + "; those steps are skipped");
}

void GameComplete::FreezePlayer() {
  ink::Transform& player = Player->node();
  // As a child of EndPosition, the player also follows it if it moves.
  player.setParent(EndPosition.get());
  player.setPositionAndRotation(EndPosition->position(), EndPosition->rotation());
  Player->Lock();
}

void GameComplete::ShowSecretEnding() { SetActive(SecretEnding, true); }
void GameComplete::DisableSecretEnding() { SetActive(SecretEnding, false); }
