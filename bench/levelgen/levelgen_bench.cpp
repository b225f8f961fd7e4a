// levelgen on a chapter-sized level (bench/levelgen/chapter_sized_level.cpp): generating its scene and 32 room
// models in memory, and loading the result headless with every module the game installs, from the scene request
// to the first frame drawn with the scene active.
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>

#include "bench/levelgen/chapter_sized_level.hpp"
#include "bench/support/shipped_game.hpp"
#include "engine/io/atomic_file.hpp"
#include "engine/scene/scene_manager.hpp"
#include "game/flow/game_manager.hpp"
#include "tools/levelgen/description/level_reader.hpp"
#include "tools/levelgen/scene/scene_builder.hpp"

namespace {

namespace fs = std::filesystem;
const fs::path kContent = fs::path(INKTIDE_SOURCE_DIR) / "content";

// The level goes through text and the recipe parser rather than being built directly, so the
// benchmarks start from what the reader makes of it.
levelgen::Level benchLevel() {
  return levelgen::readLevel(ink::tools::RecipeDocument::parse(levelgen::bench::chapterSizedLevel().dump(), "bench.level.json"));
}

// Counts an object together with its whole subtree: one object with two childless children counts
// as 3.
int countObjects(const levelgen::SceneJson& list) {
  int n = 0;
  for (const auto& o : list) n += 1 + (o.contains("children") ? countObjects(o["children"]) : 0);
  return n;
}

void BM_GenerateChapterSizedLevel(benchmark::State& state) {
  // The description is read and the content indexed before the loop, so the timing covers
  // generation and the small tally after it.
  const levelgen::Level level = benchLevel();
  const levelgen::ContentIndex content(kContent);
  size_t bytes = 0;
  int objects = 0;
  for (auto _ : state) {
    levelgen::Findings findings(level.file);
    const levelgen::GeneratedLevel g = levelgen::generateLevel(level, content, findings);
    // A single finding is enough to fail the run. SkipWithError does not leave the function: the
    // rest of this iteration still runs, and the loop then ends.
    if (!findings.empty()) state.SkipWithError(findings.items().front().line().c_str());
    // Reset on each pass so that the counter gives the size of one generated level, not the sum
    // over the iterations.
    bytes = 0;
    for (const auto& f : g.files) bytes += f.bytes.size();
    objects = countObjects(g.scene["objects"]);
  }
  state.counters["rooms"] = double(level.rooms.size());
  state.counters["objects"] = objects;
  state.counters["output_MB"] = double(bytes) / 1e6;
}
BENCHMARK(BM_GenerateChapterSizedLevel)->Unit(benchmark::kMillisecond)->Iterations(3);

// The shipped content copied to a scratch folder with the generated level written into it.
class ScratchContent {
 public:
  ScratchContent() : dir_(fs::temp_directory_path() / "inktide-levelgen-bench") {
    // Clears what an interrupted earlier run may have left, so that the copy starts from an empty
    // place.
    fs::remove_all(dir_);
    fs::copy(kContent, dir_, fs::copy_options::recursive);
    const levelgen::Level level = benchLevel();
    levelgen::Findings findings(level.file);
    for (const auto& f : levelgen::generateLevel(level, levelgen::ContentIndex(dir_), findings).files) {
      // A generated file may belong in a folder that the copied content does not have, so its
      // parents are made before writing.
      fs::create_directories((dir_ / f.path).parent_path());
      ink::writeFileAtomically(dir_ / f.path, f.bytes);
    }
  }
  ~ScratchContent() { fs::remove_all(dir_); }
  const fs::path& path() const { return dir_; }

 private:
  fs::path dir_;
};

void BM_LoadChapterSizedLevel(benchmark::State& state) {
  ink::bench::ScratchUserFolders folders("inktide-levelgen-bench-user");
  // Declared outside the loop: the copy is made once, untimed, and outlives each engine that reads
  // from it.
  const ScratchContent content;
  int frames = 0;
  for (auto _ : state) {
    state.PauseTiming();
    ink::EngineConfig config;
    config.contentRoot = content.path();
    auto engine = std::make_unique<ink::Engine>(config);
    inktide::installModules(*engine);
    state.ResumeTiming();
    engine->scenes().loadScene("LevelgenBench");
    // Counting starts at 1 to include the extra tick below: if the scene is active after three
    // ticks, the loop ends with frames at 4 and that tick is the fourth. The limit allows at most
    // 99 ticks here.
    for (frames = 1; frames < 100 && engine->scenes().activeScene().name() != "LevelgenBench"; ++frames)
      engine->tick(1.0 / 60.0);
    engine->tick(1.0 / 60.0);  // the first frame with the level up
    state.PauseTiming();
    engine.reset();
    GameManager::ResetInstanceForTests();
    state.ResumeTiming();
  }
  // Holds the count of the last iteration only.
  state.counters["frames"] = frames;
}
BENCHMARK(BM_LoadChapterSizedLevel)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
