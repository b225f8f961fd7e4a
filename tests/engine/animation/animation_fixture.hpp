#pragma once
// An engine with the animation module and a small library of clips under Animations/.
#include "engine/animation/animation_module.hpp"
#include "engine/animation/animator.hpp"
#include "engine/core/game_object.hpp"
#include "engine/resources/resources.hpp"
#include "tests/support/engine_fixture.hpp"

namespace ink::test {

class AnimationTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    installAnimationModule(*engine);
  }
  // A clip of `length` seconds that moves the object's local x from 0 to 1.
  void writeClip(const std::string& name, float length, bool loop, const std::string& extra = "") {
    writeContent("Animations/" + name + ".anim",
                 R"({"length": )" + std::to_string(length) + R"(, "loop": )" + (loop ? "true" : "false") +
                     R"(, "curves": [{"property": "localPosition.x", "keys": [[0, 0], [)" + std::to_string(length) +
                     R"(, 1]]}])" + extra + "}");
  }
  Animator& makeAnimator(const std::string& controllerPath, const std::string& name = "Figure") {
    GameObject& o = GameObject::create(name);
    auto& a = o.addComponent<Animator>();
    a.controller = engine->resources().load<AnimatorController>(controllerPath);
    return a;
  }
};

}  // namespace ink::test
