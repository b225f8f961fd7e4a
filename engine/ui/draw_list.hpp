#pragma once
// The UI's backend-neutral output: textured, coloured quads grouped in one batch per root canvas, in drawing order.
// Vertex positions are in the canvas root's local units; each batch carries the matrix that places them (screen
// pixels for an overlay canvas, the world for camera and world canvases, which are drawn with depth).
#include <cstdint>
#include <vector>

#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "engine/ui/camera_view.hpp"

namespace ink::ui {

class Texture;
class Canvas;

struct UiVertex {
  glm::vec3 position{0.0f};
  glm::vec2 uv{0.0f};
};

// Corners in the order bottom-left, top-left, top-right, bottom-right. Filled shapes may repeat a corner.
struct UiQuad {
  UiVertex v[4];
  glm::vec4 color{1.0f};
  const Texture* texture = nullptr;  // null: plain white
  bool alphaTexture = false;          // the texture holds coverage only (glyphs)
  bool clipped = false;
  glm::vec4 clip{0.0f};               // xMin, yMin, xMax, yMax in canvas units, when clipped
};

enum class RenderMode { ScreenSpaceOverlay, ScreenSpaceCamera, WorldSpace };

struct UiBatch {
  const Canvas* canvas = nullptr;
  RenderMode mode = RenderMode::ScreenSpaceOverlay;
  int sortingOrder = 0;
  bool depthTest = false;
  glm::mat4 canvasToWorld{1.0f};  // to screen pixels (origin bottom-left, Y up) for an overlay canvas
  CameraView camera;              // the render camera of a camera-space canvas
  uint32_t firstQuad = 0;
  uint32_t quadCount = 0;
};

struct DrawList {
  std::vector<UiQuad> quads;
  std::vector<UiBatch> batches;  // overlay batches last, each mode by ascending sorting order
  uint64_t revision = 0;         // changes whenever the content changes
};

}  // namespace ink::ui
