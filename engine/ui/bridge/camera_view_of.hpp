#pragma once
// A render camera as the UI sees it.
#include "engine/render/camera.hpp"
#include "engine/ui/camera_view.hpp"

namespace ink::ui {

CameraView cameraViewOf(const Camera& camera);
// Follows the camera as it moves; reads a default view once the camera is gone.
CameraProvider cameraProviderOf(Camera& camera);

}  // namespace ink::ui
