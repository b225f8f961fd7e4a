/*
 * Defines the UI layers once, as names, depths and a table joining the two. UIManager::Init walks
 * the table and creates a layer for each row, keyed by name, with the order as its local z.
 * BaseUIController later turns that depth into a canvas's plane distance and sorting order.
 */
#pragma once
// The UI layers by name and order. The order is the layer's distance along the UI camera's axis: the camera looks
// from beyond "ERROR", so each row is drawn over the rows before it.
#include <array>
#include <string_view>

namespace QEL::Constants {

// A new layer needs a name, an order and a row in LAYERS, whose array size must grow with it.
struct UIConstants {
  static constexpr std::string_view UI_LAYER_VIEW = "VIEW";
  static constexpr std::string_view UI_LAYER_BORDERS = "BORDERS";
  static constexpr std::string_view UI_LAYER_CROSSHAIR = "CROSSHAIR";
  static constexpr std::string_view UI_LAYER_MODAL = "MODAL";
  static constexpr std::string_view UI_LAYER_PAUSE = "PAUSE";
  static constexpr std::string_view UI_LAYER_OBJECTIVE = "OBJECTIVE";
  static constexpr std::string_view UI_LAYER_NOTIFICATIONS = "NOTIFICATIONS";
  // UIManager::Prompt searches this layer, and a live screen in it receives the pause input ahead
  // of the hub.
  static constexpr std::string_view UI_LAYER_PROMPT = "PROMPT";
  static constexpr std::string_view UI_LAYER_LOADER = "LOADER";
  static constexpr std::string_view UI_LAYER_BLOCKER = "BLOCKER";
  static constexpr std::string_view UI_LAYER_CHAPTERTITLE = "CHAPTERTITLE";
  static constexpr std::string_view UI_LAYER_SUBTITLES = "SUBTITLES";
  static constexpr std::string_view UI_LAYER_ERROR = "ERROR";

  // Values must keep falling from one layer to the next. The sorting order is a whole number, so
  // layers less than one unit apart could end up with the same one.
  static constexpr float ORDER_LAYER_VIEW = 0.0f;
  static constexpr float ORDER_LAYER_BORDERS = -20.0f;
  static constexpr float ORDER_LAYER_CROSSHAIR = -40.0f;
  static constexpr float ORDER_LAYER_MODAL = -80.0f;
  static constexpr float ORDER_LAYER_PAUSE = -100.0f;
  static constexpr float ORDER_LAYER_OBJECTIVE = -120.0f;
  static constexpr float ORDER_LAYER_NOTIFICATIONS = -140.0f;
  static constexpr float ORDER_LAYER_PROMPT = -160.0f;
  static constexpr float ORDER_LAYER_LOADER = -180.0f;
  static constexpr float ORDER_LAYER_BLOCKER = -200.0f;
  static constexpr float ORDER_LAYER_CHAPTERTITLE = -220.0f;
  static constexpr float ORDER_LAYER_SUBTITLES = -240.0f;
  // The UI camera has to sit beyond this depth. At z -1000 it is 200 away from this layer and 1000
  // from "VIEW", giving sorting orders -200 and -1000.
  static constexpr float ORDER_LAYER_ERROR = -800.0f;

  struct LayerRow {
    std::string_view name;
    float order;
  };
  // Back to front.
  static constexpr std::array<LayerRow, 13> LAYERS{{
      {UI_LAYER_VIEW, ORDER_LAYER_VIEW},
      {UI_LAYER_BORDERS, ORDER_LAYER_BORDERS},
      {UI_LAYER_CROSSHAIR, ORDER_LAYER_CROSSHAIR},
      {UI_LAYER_MODAL, ORDER_LAYER_MODAL},
      {UI_LAYER_PAUSE, ORDER_LAYER_PAUSE},
      {UI_LAYER_OBJECTIVE, ORDER_LAYER_OBJECTIVE},
      {UI_LAYER_NOTIFICATIONS, ORDER_LAYER_NOTIFICATIONS},
      {UI_LAYER_PROMPT, ORDER_LAYER_PROMPT},
      {UI_LAYER_LOADER, ORDER_LAYER_LOADER},
      {UI_LAYER_BLOCKER, ORDER_LAYER_BLOCKER},
      {UI_LAYER_CHAPTERTITLE, ORDER_LAYER_CHAPTERTITLE},
      {UI_LAYER_SUBTITLES, ORDER_LAYER_SUBTITLES},
      {UI_LAYER_ERROR, ORDER_LAYER_ERROR},
  }};
};

}  // namespace QEL::Constants
