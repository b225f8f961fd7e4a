/*
 * Moves a free camera straight from raw device input. Each frame the speed keys are applied first,
 * then the mouse turns the view, and the move axes shift the position along the view just set. A
 * second behaviour watches F1 and asks the hub to toggle the mode.
 */
#include "game/player/free_cam_controller.hpp"

#include <algorithm>
#include <sstream>
#include <string>

#include "engine/app/engine.hpp"
#include "engine/core/transform.hpp"
#include "engine/input/input.hpp"
#include "engine/log/log.hpp"
#include "engine/math/mathf.hpp"
#include "game/flow/game_manager.hpp"

namespace {
const ink::InputView& devices() { return ink::Engine::current().service<ink::Input>().raw(); }

std::string speedText(float speed) {
  std::ostringstream text;
  text << speed;
  return text.str();
}
}  // namespace

void FreeCamController::UpdateSpeed() {
  const ink::InputView& keys = devices();
  if (keys.getKeyDown(ink::Key::Alpha1)) {
    // Held to the limits: at the default step of 1, 15 becomes 14, and a press at 2 stays at 2.
    moveSpeed = std::max(minSpeed, moveSpeed - speedStep);
    ink::log::info("Velocidad de cámara reducida a: " + speedText(moveSpeed));
  }
  if (keys.getKeyDown(ink::Key::Alpha2)) {
    moveSpeed = std::min(maxSpeed, moveSpeed + speedStep);
    ink::log::info("Velocidad de cámara aumentada a: " + speedText(moveSpeed));
  }
}

void FreeCamController::update() {
  UpdateSpeed();
  const ink::InputView& input = devices();
  rotX += input.getAxis("Mouse X") * lookSensitivity;
  // Pitch stops at straight up and straight down, so the view can't tip over backwards.
  rotY = std::clamp(rotY - input.getAxis("Mouse Y") * lookSensitivity, -90.0f, 90.0f);
  ink::Transform& camera = transform();
  camera.setRotation(ink::quat::euler(rotY, rotX, 0.0f));
  // Q wins when both keys are held.
  const float lift = input.getKey(ink::Key::Q) ? -1.0f : input.getKey(ink::Key::E) ? 1.0f : 0.0f;
  const glm::vec3 direction = camera.forward() * input.getAxis("Vertical") +
                              camera.right() * input.getAxis("Horizontal") + glm::vec3(0.0f, lift, 0.0f);
  camera.setPosition(camera.position() + direction * moveSpeed * ink::Engine::current().time().deltaTime());
}

void FreeCamActivator::update() {
  if (devices().getKeyDown(ink::Key::F1)) GameManager::Instance().ToggleFreeCam();
}
