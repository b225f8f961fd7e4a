#include "tools/sfxgen/music_recipe.hpp"

#include <gtest/gtest.h>

#include <cmath>

namespace ink::tools {
namespace {

MusicRecipe parse(const std::string& json) {
  const RecipeDocument doc = RecipeDocument::parse(json, "music.json");
  return parseMusicRecipe(doc.root());
}

// One bar of 4 beats at 120 bpm = 2 s; a long-ringing note on the last beat spills past the end.
std::string piece(bool loop, double humanize = 0) {
  return R"({"kind": "music", "output": "A/B", "sample_rate": 22050, "tempo": 120, "bars": 1, "seed": 3,
    "loop": )" + std::string(loop ? "true" : "false") + R"(, "tail": 1, "humanize": )" + std::to_string(humanize) + R"(,
    "instruments": {"bell": {"layers": [{"wave": "sine", "envelope": {"attack": 0.001, "decay": 0, "sustain": 1, "release": 0.8}}]},
                    "hat": {"layers": [{"wave": "noise", "length": 0.05, "envelope": {"attack": 0, "release": 0.02}}]}},
    "tracks": [{"instrument": "bell", "sequence": "r:3 A4:1", "legato": 1},
               {"instrument": "hat", "sequence": "C4:0.5", "repeat": 4, "every": 1}]})";
}

TEST(MusicRender, ALoopIsExactlyItsBarsLong) {
  const MusicRecipe r = parse(piece(true));
  EXPECT_DOUBLE_EQ(r.durationSeconds(), 2.0);
  const AudioBuffer a = renderMusic(r);
  EXPECT_EQ(a.frames(), 44100u);
}

TEST(MusicRender, ALoopCarriesItsRingingTailToTheStart) {
  const AudioBuffer looped = renderMusic(parse(piece(true)));
  const AudioBuffer open = renderMusic(parse(piece(false)));
  EXPECT_EQ(open.frames(), 66150u);  // bars plus the tail
  // The bell released at 2.0 s rings for 0.8 s more: at 0.1 s the loop hears it, the open piece only has the hat.
  const size_t at = 2205 + 1500;  // past the first hat hit
  double loopedEnergy = 0, openEnergy = 0;
  for (size_t i = at; i < at + 500; ++i) {
    loopedEnergy += std::fabs(looped.at(i, 0));
    openEnergy += std::fabs(open.at(i, 0));
  }
  EXPECT_EQ(openEnergy, 0.0);
  EXPECT_GT(loopedEnergy, 1.0);
}

TEST(MusicRender, HumanisedTimingIsStillTheSameEveryRun) {
  const AudioBuffer a = renderMusic(parse(piece(true, 0.02)));
  const AudioBuffer b = renderMusic(parse(piece(true, 0.02)));
  const AudioBuffer straight = renderMusic(parse(piece(true)));
  EXPECT_EQ(a.samples, b.samples);
  EXPECT_NE(a.samples, straight.samples);
}

TEST(MusicRender, SwingDelaysOnlyOffBeatEighths) {
  auto firstSound = [](const std::string& sequence, double swing) {
    const MusicRecipe r = parse(R"({"kind": "music", "output": "A/B", "sample_rate": 22050, "tempo": 60, "bars": 1,
      "loop": false, "tail": 0, "swing": )" + std::to_string(swing) + R"(,
      "instruments": {"click": {"layers": [{"wave": "triangle", "length": 0.01, "envelope": {"attack": 0, "release": 0}}]}},
      "tracks": [{"instrument": "click", "sequence": ")" + sequence + R"("}]})");
    const AudioBuffer a = renderMusic(r);
    for (size_t i = 0; i < a.frames(); ++i)
      if (a.at(i, 0) != 0.0f) return i;
    return size_t{0};
  };
  EXPECT_EQ(firstSound("r:0.5 C4:0.5", 0.0), 11025u);
  EXPECT_EQ(firstSound("r:0.5 C4:0.5", 1.0), 14700u);  // pushed to the last triplet of the beat
  EXPECT_EQ(firstSound("r:1 C4:0.5", 1.0), 22050u);    // on the beat: untouched
}

}  // namespace
}  // namespace ink::tools
