#pragma once
// What the UI manager needs from the game's hub: where templates come from and the pause state. The hub registers
// itself, so the framework never names game code.
namespace QEL::Core {
class AssetManager;
}

namespace QEL::UI {

class UIHub {
 public:
  virtual ~UIHub();
  // The asset store templates are read from; null before the boot built it.
  virtual QEL::Core::AssetManager* UIAssets() = 0;
  virtual bool isPauseReady() const = 0;
  virtual bool isPaused() const = 0;
  virtual void Pause() = 0;
  virtual void Unpause() = 0;

  // The registered hub, or null. A hub that goes away unregisters itself.
  static UIHub* Current();
  static void Register(UIHub* hub);
};

}  // namespace QEL::UI
