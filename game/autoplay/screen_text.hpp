#pragma once
// Reads the words on screen as a player does: every visible text of the UI with where it stands and the UI layer
// it is shown in ("OBJECTIVE", "SUBTITLES", "PROMPT"...), and the buttons a label sits on.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <glm/vec2.hpp>

namespace ink::ui {
class Text;
}

namespace autoplay {

struct ShownText {
  std::string text;
  std::string layer;   // the UI layer it is shown in, or "" outside the UI manager's layers
  glm::vec2 centre{0.0f};  // screen pixels from the bottom-left
  float alpha = 1.0f;      // how clearly it shows, 0 to 1
  bool clickable = false;  // it labels a button that can be pressed now
};

class ScreenText {
 public:
  // What the screen shows, looked at again every tenth of a second or so (a glance, as a player reads).
  const std::vector<ShownText>& read();
  // Whether a text containing `part` is shown (in `layer`, when given).
  bool shows(std::string_view part, std::string_view layer = {});
  // The button labelled with exactly `label` (or, failing that, containing it).
  const ShownText* button(std::string_view label);
  // The texts of a layer joined by " / ".
  std::string layerText(std::string_view layer);

 private:
  void add(const ink::ui::Text& text);

  std::vector<ShownText> shown_;
  uint64_t frame_ = ~0ull;
};

}  // namespace autoplay
