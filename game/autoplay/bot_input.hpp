#pragma once
// The bot's hands: what it presses in one frame, written to the scripted device the game reads as the player's own
// input. Axes hold until changed; presses last one frame; the pointer stays where it was put.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <glm/vec2.hpp>

namespace ink {
class ScriptedInput;
}

namespace autoplay {

class BotInput {
 public:
  explicit BotInput(std::shared_ptr<ink::ScriptedInput> device);

  // Strafe (x) and forward (y), each in [-1, 1].
  void move(glm::vec2 axes) { move_ = axes; }
  // Look axes for this frame, in the units the game's look reads ("Mouse X", "Mouse Y").
  void look(glm::vec2 axes) { look_ = axes; }
  // Down this frame, up the next. Key names as the input layer spells them ("e", "escape", "mouse 0").
  void tap(std::string_view key);
  void hold(std::string_view key, bool down);
  // The pointer, in window pixels from the bottom-left.
  void point(glm::vec2 position);

  // Hands the frame's input to the device: call once per frame before the device is read. Clears move and look.
  void flush();
  // Lets go of everything held.
  void releaseAll();

  const glm::vec2& lastMove() const { return sentMove_; }
  const glm::vec2& lastLook() const { return sentLook_; }

 private:
  void setAxis(const char* name, float value, float& sent);

  std::shared_ptr<ink::ScriptedInput> device_;
  glm::vec2 move_{0.0f}, look_{0.0f};
  glm::vec2 sentMove_{0.0f}, sentLook_{0.0f};
  std::vector<std::string> held_;
};

}  // namespace autoplay
