#pragma once
// An engine with the UI, render, input and framework UI modules, a stand-in hub, the boot scene's tagged UI camera
// (at z -1000, looking along +Z through every layer) and a scripted input device.
#include <memory>
#include <string>
#include <vector>

#include "engine/input/scripted_input.hpp"
#include "engine/render/camera.hpp"
#include "framework/core/asset_manager.hpp"
#include "framework/ui/base_ui_controller.hpp"
#include "framework/ui/ui_hub.hpp"
#include "framework/ui/ui_manager.hpp"
#include "tests/support/engine_fixture.hpp"

namespace QEL::UI::test {

class FakeHub : public UIHub {
 public:
  std::shared_ptr<QEL::Core::AssetManager> assets = std::make_shared<QEL::Core::AssetManager>();
  bool ready = false;
  bool paused = false;
  std::vector<std::string> calls;

  QEL::Core::AssetManager* UIAssets() override { return assets.get(); }
  bool isPauseReady() const override { return ready; }
  bool isPaused() const override { return paused; }
  void Pause() override {
    calls.push_back("Pause");
    paused = true;
  }
  void Unpause() override {
    calls.push_back("Unpause");
    paused = false;
  }
};

struct PanelDataVO : QEL::Core::QELAbstractDisposable {
  std::string title;
};
struct OtherDataVO : QEL::Core::QELAbstractDisposable {};

// The test screen: reads a PanelDataVO.
class PanelController : public BaseUIController {
 public:
  std::shared_ptr<PanelDataVO> data;
  void InitController(std::shared_ptr<QEL::Core::QELAbstractDisposable> d) override {
    BaseUIController::InitController(d);
    data = DataAs<PanelDataVO>(d);
  }
};

class UiFrameworkTest : public ink::test::EngineTest {
 protected:
  void SetUp() override;
  void TearDown() override;
  // The tagged visual-controls root with the UI camera under it.
  void addVisualControls();
  UIManager& createManager();
  PanelController* showPanel(std::string_view layer, std::shared_ptr<QEL::Core::QELAbstractDisposable> data = nullptr) {
    return manager->Show<PanelController>("UI/Test/Panel", layer, std::move(data));
  }

  std::unique_ptr<FakeHub> hub;
  std::shared_ptr<ink::ScriptedInput> script;
  ink::Camera* camera = nullptr;
  UIManager* manager = nullptr;
};

}  // namespace QEL::UI::test
