/*
 * Copies a camera's pose and lens settings into the plain view the UI reads, once or afresh on
 * each provider call.
 */
#include "engine/ui/bridge/camera_view_of.hpp"

#include "engine/core/game_object.hpp"

namespace ink::ui {

CameraView cameraViewOf(const Camera& camera) {
  CameraView view;
  view.position = camera.transform().position();
  view.rotation = camera.transform().rotation();
  view.fieldOfView = camera.fieldOfView;
  view.aspect = camera.aspect();
  view.nearClip = camera.nearClipPlane;
  view.farClip = camera.farClipPlane;
  view.source = &camera;
  return view;
}

CameraProvider cameraProviderOf(Camera& camera) {
  // Capturing a Ref instead of the reference lets each call test whether the camera still exists.
  return [ref = Ref<Camera>(&camera)] { return ref ? cameraViewOf(*ref) : CameraView{}; };
}

}  // namespace ink::ui
