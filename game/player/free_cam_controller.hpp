#pragma once
// The development fly camera, put on the game camera while the hub's free-camera mode is on: mouse look, the move
// axes along the view, Q and E down and up, 1 and 2 slower and faster. Reads the devices alone, past the game's
// input layer.
#include "engine/core/component.hpp"
#include "engine/scene/fields.hpp"

class FreeCamController : public ink::Behaviour {
 public:
  float moveSpeed = 15.0f;
  float lookSensitivity = 3.0f;
  float speedStep = 1.0f;
  float minSpeed = 2.0f;
  float maxSpeed = 50.0f;
  // Accumulated yaw and pitch in degrees; the camera starts level, facing the world's forward.
  float rotX = 0.0f;
  float rotY = 0.0f;

  void update() override;

  template <class F>
  static void reflect(F& f) {
    f.field("moveSpeed", &FreeCamController::moveSpeed);
    f.field("lookSensitivity", &FreeCamController::lookSensitivity);
    f.field("speedStep", &FreeCamController::speedStep);
    f.field("minSpeed", &FreeCamController::minSpeed);
    f.field("maxSpeed", &FreeCamController::maxSpeed);
  }

 private:
  void UpdateSpeed();
};

// Switches the hub's free-camera mode with F1.
class FreeCamActivator : public ink::Behaviour {
 public:
  void update() override;
};
