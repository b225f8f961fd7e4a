// UI update costs over 2,000 elements (one change, nothing changed) and laying out 1 KB of rich text.
#include <atomic>
#include <cstdlib>
#include <new>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "bench/support/allocation_counter.hpp"
#include <filesystem>

#include "engine/app/engine.hpp"
#include "engine/core/game_object.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/ui_module.hpp"
#include "engine/ui/ui_system.hpp"


namespace {
using namespace ink;

// An engine over an empty content folder: the benchmarks make their UI in code.
EngineConfig emptyContent() {
  // The folder has a fixed name under the system's temporary directory and is reused:
  // create_directories does nothing when it already exists.
  EngineConfig config;
  config.contentRoot = std::filesystem::temp_directory_path() / "inktide-ui-bench";
  std::filesystem::create_directories(config.contentRoot);
  return config;
}

// 40 panels of 49 images and one label each: 2,000 elements under one overlay canvas.
struct Scene2000 {
  // Declared first, so it is built before the constructor body runs and destroyed after the other
  // members. `ui` and `images` are plain pointers to things the engine owns and are valid only
  // while it lives.
  Engine engine{emptyContent()};
  ui::UiSystem* ui = nullptr;
  std::vector<ui::Image*> images;
  Scene2000() {
    installUiModule(engine);
    ui = &engine.service<ui::UiSystem>();
    GameObject& root = GameObject::createWith<ui::RectTransform>("Canvas");
    auto& canvas = root.addComponent<ui::Canvas>();
    for (int p = 0; p < 40; ++p) {
      GameObject& panel = GameObject::createWith<ui::RectTransform>("Panel");
      auto& prt = static_cast<ui::RectTransform&>(panel.transform());
      prt.setParent(&canvas.rectTransform(), false);
      // Each panel takes one fortieth of the canvas height across its full width: panel 10 spans
      // 0.25 to 0.275. The zero size delta below makes it fill that strip exactly.
      prt.setAnchors({0.0f, p / 40.0f}, {1.0f, (p + 1) / 40.0f});
      prt.setSizeDelta({0, 0});
      panel.addComponent<ui::CanvasGroup>();
      for (int i = 0; i < 50; ++i) {
        GameObject& item = GameObject::createWith<ui::RectTransform>("Item");
        auto& rt = static_cast<ui::RectTransform&>(item.transform());
        rt.setParent(&prt, false);
        // Fifty equal columns within the panel: item 10 spans 0.2 to 0.22. The negative size delta
        // then shrinks each item by two units each way, leaving gaps between neighbours.
        rt.setAnchors({i / 50.0f, 0.0f}, {(i + 1) / 50.0f, 1.0f});
        rt.setSizeDelta({-2, -2});
        // The first item of each panel is the label and is not stored, so `images` ends up with 40
        // * 49 = 1,960 entries.
        if (i == 0) {
          item.addComponent<ui::Text>().setText("Panel " + std::to_string(p));
        } else {
          images.push_back(&item.addComponent<ui::Image>());
        }
      }
    }
    // The first full build of the interface happens here, so that the benchmarks' loops time only
    // later updates.
    engine.runFrames(1);
    ui->update();
  }
};

void BM_OneElementChanged(benchmark::State& state) {
  Scene2000 s;
  int frame = 0;
  for (auto _ : state) {
    // Counted before use, so the first alpha is 1/2 and not the opaque 1. The multiplier spreads
    // the changes over the panels: 7919 modulo 1,960 is 79, so frame 1 recolours image 79 and
    // frame 2 image 158.
    ++frame;
    // A colour no image had before, so that every iteration is a real change.
    s.images[static_cast<size_t>(frame * 7919) % s.images.size()]->setColor({1, 1, 1, 1.0f / static_cast<float>(frame + 1)});
    s.ui->update();
    benchmark::DoNotOptimize(s.ui->drawList().quads.data());
  }
  state.counters["quads"] = static_cast<double>(s.ui->drawList().quads.size());
  // The revision is passed as a total, not as a difference across the loop, so revisions made
  // during set-up are averaged in as well.
  state.counters["rebuilds/iter"] =
      benchmark::Counter(static_cast<double>(s.ui->drawList().revision), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_OneElementChanged)->Unit(benchmark::kMicrosecond);

void BM_OneRectMoved(benchmark::State& state) {
  Scene2000 s;
  int frame = 0;
  for (auto _ : state) {
    ++frame;
    auto& rt = s.images[static_cast<size_t>(frame * 7919) % s.images.size()]->rectTransform();
    // The width delta is -2.5 on frame 1 and about -2.33 on frame 2, so it differs from the -2 the
    // item was built with and the rectangle really changes size.
    rt.setSizeDelta({-2.0f - 1.0f / static_cast<float>(frame + 1), -2.0f});
    s.ui->update();
    benchmark::DoNotOptimize(s.ui->drawList().quads.data());
  }
}
BENCHMARK(BM_OneRectMoved)->Unit(benchmark::kMicrosecond);

// A camera canvas in front of a moving camera: the whole canvas moves, no element changes within it.
void BM_CameraCanvasFollowsCamera(benchmark::State& state) {
  Scene2000 s;
  // Every image sits under the single canvas, so any of them leads to it.
  auto* canvas = s.images.front()->canvas();
  canvas->setRenderMode(ui::RenderMode::ScreenSpaceCamera);
  ui::CameraView view;
  // The callback refers to the local `view`, so writing to it in the loop is enough to move the
  // camera. No update may run once `view` has gone out of scope.
  canvas->setRenderCamera([&view] { return view; });
  // Takes in the switch of render mode before timing, leaving only the camera's movement to
  // measure.
  s.ui->update();
  int frame = 0;
  for (auto _ : state) {
    view.position.x = static_cast<float>(++frame) * 0.01f;
    s.ui->update();
    benchmark::DoNotOptimize(s.ui->drawList().quads.data());
  }
}
BENCHMARK(BM_CameraCanvasFollowsCamera)->Unit(benchmark::kMicrosecond);

void BM_NothingChanged(benchmark::State& state) {
  Scene2000 s;
  // One more update with nothing pending, so the count starts from a settled interface.
  s.ui->update();
  const uint64_t before = ink::bench::allocationCount();
  for (auto _ : state) {
    s.ui->update();
    benchmark::DoNotOptimize(s.ui->drawList().revision);
  }
  // The raw difference is passed; the flag makes the library divide it by the iterations.
  state.counters["allocs/iter"] =
      benchmark::Counter(static_cast<double>(ink::bench::allocationCount() - before), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_NothingChanged)->Unit(benchmark::kMicrosecond);

std::string richKilobyte() {
  const std::string piece =
      "The <b>tide</b> rose over the <color=#88AAFF>old pier</color> and <size=120%>nobody</size> saw it, "
      "<i>not even</i> the keeper.\r\n";
  std::string s;
  while (s.size() < 1024) s += piece;
  // The piece is 128 bytes long, so eight copies make exactly 1,024 and nothing is cut. Should its
  // text change, this trims the overshoot, possibly in the middle of a tag.
  s.resize(1024);
  return s;
}

void BM_RichTextKilobyte(benchmark::State& state) {
  Engine engine{emptyContent()};
  installUiModule(engine);
  // The same layout object is used for the first pass and the timed ones, so storage it keeps from
  // one call to the next counts as warm.
  ui::TextLayout layout;
  ui::TextSettings settings;
  settings.font = ui::Font::defaultFont().get();
  settings.fontSize = 18;
  const std::string text = richKilobyte();
  const ui::Rect rect{{0, 0}, {480, 2000}};
  layout.layout(text, settings, rect);  // glyphs rasterised once
  const uint64_t before = ink::bench::allocationCount();
  for (auto _ : state) {
    layout.layout(text, settings, rect);
    benchmark::DoNotOptimize(layout.glyphs().data());
  }
  state.counters["allocs/iter"] =
      benchmark::Counter(static_cast<double>(ink::bench::allocationCount() - before), benchmark::Counter::kAvgIterations);
  // Lines from the last pass; a change here means the text wrapped differently and the timings are
  // not comparable.
  state.counters["lines"] = layout.lineCount();
}
BENCHMARK(BM_RichTextKilobyte)->Unit(benchmark::kMicrosecond);

}  // namespace
