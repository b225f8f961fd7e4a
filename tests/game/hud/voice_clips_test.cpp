// Every clip the chapter scripts play by key, found by the resource store as the game looks it up, saying the words
// of the text its subtitle or audio-log panel shows (read back from the TEXT comment voicegen writes into each file).
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/audio/audio_clip.hpp"
#include "engine/audio/clip_loader.hpp"
#include "engine/resources/resources.hpp"
#include "game/audio/audio_manager.hpp"
#include "game/hud/audio_log_constants.hpp"
#include "game/hud/subtitle_constants.hpp"
#include "tools/toolkit/audio_writer.hpp"

namespace {

using S = SubtitleConstants;
using A = AudioLogConstants;

// Key prefixes: the clip's number or name is appended, so "01" gives the key ending in
// DIA_Player_01.
constexpr const char* kCh1 = "Audio/DIA/ChapterOne/Tobrel/DIA_Player_";
constexpr const char* kCh2 = "Audio/DIA/ChapterTwo/Tobrel/DIA_Tobrel_";

struct Line {
  std::string key;
  const char* words;  // null: played without a subtitle, so any words will do
};

// Built once, on the first call, by a lambda because part of the list comes from a loop. The
// reference stays good for the rest of the run.
const std::vector<Line>& scriptedLines() {
  static const std::vector<Line> lines = [] {
    // Clip names and constant names do not always agree, so the pairs are written out: clip 11B
    // speaks ONE_11 and Intro_03 speaks TWO_01B. A new clip must be paired by its words, not by
    // its number.
    std::vector<Line> out = {
        {std::string(kCh1) + "01", S::DIALOGUE_CHAPTER_ONE_01}, {std::string(kCh1) + "02", S::DIALOGUE_CHAPTER_ONE_02},
        {std::string(kCh1) + "03", S::DIALOGUE_CHAPTER_ONE_03}, {std::string(kCh1) + "04", S::DIALOGUE_CHAPTER_ONE_04},
        {std::string(kCh1) + "05", S::DIALOGUE_CHAPTER_ONE_05}, {std::string(kCh1) + "06", S::DIALOGUE_CHAPTER_ONE_06},
        {std::string(kCh1) + "07", S::DIALOGUE_CHAPTER_ONE_07}, {std::string(kCh1) + "08", S::DIALOGUE_CHAPTER_ONE_08},
        {std::string(kCh1) + "09A", S::DIALOGUE_CHAPTER_ONE_09A}, {std::string(kCh1) + "09B", nullptr},
        {std::string(kCh1) + "11A", nullptr}, {std::string(kCh1) + "11B", S::DIALOGUE_CHAPTER_ONE_11},
        {std::string(kCh1) + "12", S::DIALOGUE_CHAPTER_ONE_12}, {std::string(kCh1) + "13", S::DIALOGUE_CHAPTER_ONE_13},
        {std::string(kCh1) + "14", S::DIALOGUE_CHAPTER_ONE_14}, {std::string(kCh1) + "15", S::DIALOGUE_CHAPTER_ONE_15},
        {std::string(kCh1) + "16", S::DIALOGUE_CHAPTER_ONE_16}, {std::string(kCh1) + "17", S::DIALOGUE_CHAPTER_ONE_17},
        {std::string(kCh1) + "18", S::DIALOGUE_CHAPTER_ONE_18},
        {"Audio/DIA/ChapterOne/AudioLogs/DIA_Cassette_Tape_01", A::FENDO_OFFERING_TO_THE_DOGS},
        {"Audio/DIA/ChapterOne/AudioLogs/DIA_Cassette_Tape_02", A::BRANNIC_INK_IN_THE_WALLS},
        {std::string(kCh2) + "Intro_01", S::DIALOGUE_CHAPTER_TWO_01A},
        {std::string(kCh2) + "Intro_02", nullptr},
        {std::string(kCh2) + "Intro_03", S::DIALOGUE_CHAPTER_TWO_01B},
        {"Audio/DIA/ChapterTwo/Pellor/DIA_Pellor_01", nullptr},
        {"Audio/DIA/ChapterTwo/Pellor/DIA_PellorC2_01", nullptr},
        {"Audio/DIA/ChapterTwo/Pellor/DIA_PellorC2_Audio_Diarry_01", A::PELLOR_THE_PRAYER},
        {"Audio/DIA/ChapterTwo/AudioLogs/DIA_FEN_Diary_Lost_Keys_01_temp", A::FENDO_LOST_KEYS},
        {"Audio/DIA/ChapterTwo/AudioLogs/DIA_PEL_Diary_Distractions_01_temp", A::PELLOR_DISTRACTIONS},
        {"Audio/DIA/ChapterTwo/AudioLogs/DIA_DRA_Diary_Projectionist_01_temp", A::DRAVIK_THE_PROJECTIONIST},
        {"Audio/DIA/ChapterTwo/AudioLogs/DIA_LIS_Diary_New_Voice_Actress_01_temp", A::LISVET_THE_NEW_VOICE_ACTRESS},
        {"Audio/DIA/ChapterTwo/Puzzle/DIA_Pellor_Puzzle_Diary_Intro_01", A::PELLOR_MY_FAVORITE_SONG_HEADER},
        {"Audio/DIA/ChapterTwo/Puzzle/DIA_Pellor_Puzzle_Diary_Outro_01", A::PELLOR_MY_FAVORITE_SONG_FOOTER},
    };
    // Starts with the text numbered 02, since 01A and 01B belong to the intro clips above. The
    // order matters, as the loop below finds each text by position.
    const char* chapterTwo[] = {S::DIALOGUE_CHAPTER_TWO_02, S::DIALOGUE_CHAPTER_TWO_03, S::DIALOGUE_CHAPTER_TWO_04,
                                S::DIALOGUE_CHAPTER_TWO_05, S::DIALOGUE_CHAPTER_TWO_06, S::DIALOGUE_CHAPTER_TWO_07,
                                S::DIALOGUE_CHAPTER_TWO_08, S::DIALOGUE_CHAPTER_TWO_09, S::DIALOGUE_CHAPTER_TWO_10,
                                S::DIALOGUE_CHAPTER_TWO_11, S::DIALOGUE_CHAPTER_TWO_12, S::DIALOGUE_CHAPTER_TWO_13,
                                S::DIALOGUE_CHAPTER_TWO_14, S::DIALOGUE_CHAPTER_TWO_15, S::DIALOGUE_CHAPTER_TWO_16};
    // The range and the array must change together: n = 2 takes entry 0 and n = 16 takes entry 14,
    // the last of the fifteen.
    for (int n = 2; n <= 16; ++n) {
      // Pads to two digits as the keys do: 9 becomes "09", 10 stays "10".
      const std::string number = (n < 10 ? "0" : "") + std::to_string(n);
      out.push_back({std::string(kCh2) + "Chapter_Two_" + number, chapterTwo[n - 2]});
    }
    return out;
  }();
  return lines;
}

// Folders the scripts load whole (in name order), one clip per entry of the texts shown with them.
struct Folder {
  const char* path;
  // In playing order, since a text is matched to the clip at the same position in the folder.
  std::vector<const char*> texts;
};

const std::vector<Folder>& scriptedFolders() {
  // The inner braces hold a begin/end pair, so each vector copies all the pointers of its array
  // and follows the array when it grows.
  static const std::vector<Folder> folders = {
      {"Audio/DIA/ChapterTwo/Pellor/FinaleMonologue",
       {S::DIALOGUE_CHAPTER_TWO_PELLOR_FINALE_MONOLOGUE.begin(), S::DIALOGUE_CHAPTER_TWO_PELLOR_FINALE_MONOLOGUE.end()}},
      {"Audio/DIA/ChapterTwo/Pellor/FinaleMonologueSpeaker",
       {S::DIALOGUE_CHAPTER_TWO_PELLOR_FINALE_SPEAKER_MONOLOGUE.begin(),
        S::DIALOGUE_CHAPTER_TWO_PELLOR_FINALE_SPEAKER_MONOLOGUE.end()}},
      {"Audio/DIA/ChapterTwo/Puzzle/Banjo", {A::PELLOR_BANJO.begin(), A::PELLOR_BANJO.end()}},
      {"Audio/DIA/ChapterTwo/Puzzle/Drum", {A::PELLOR_DRUM.begin(), A::PELLOR_DRUM.end()}},
      {"Audio/DIA/ChapterTwo/Puzzle/BassFiddle", {A::PELLOR_BASS.begin(), A::PELLOR_BASS.end()}},
      {"Audio/DIA/ChapterTwo/Puzzle/Violin", {A::PELLOR_VIOLIN.begin(), A::PELLOR_VIOLIN.end()}},
      {"Audio/DIA/ChapterTwo/Puzzle/Piano", {A::PELLOR_PIANO.begin(), A::PELLOR_PIANO.end()}},
  };
  return folders;
}

// Each test gets its own resource store over the real content folder and compares what it loads
// with the text constants. The words come from a tag in the clip's file, not from the sound
// itself, so a text edited without making its clip anew is noticed.
class VoiceClips : public ::testing::Test {
 protected:
  static std::filesystem::path contentDir() {
    // The variable wins over the source tree whenever it is set. Set but empty it still counts,
    // and gives an empty path.
    const char* env = std::getenv("INKTIDE_CONTENT_DIR");
    return env ? env : std::filesystem::path(INKTIDE_SOURCE_DIR) / "content";
  }
  // The store needs these loaders before the first clip is asked for, so they are registered ahead
  // of each test body.
  void SetUp() override { ink::audio::registerClipLoaders(store); }

  ink::AssetPtr<ink::AudioClip> clip(const std::string& key) { return store.load<ink::AudioClip>(key); }
  // The words voicegen spoke into the clip's file.
  std::string spokenWords(const ink::AudioClip& clip) {
    // Goes through the files the store lists for this clip and takes the first TEXT tag it meets.
    for (const auto& file : store.filesOf(clip.path()))
      for (const auto& [name, value] : ink::tools::readOggComments(file))
        if (name == "TEXT") return value;
    // Stands in for the words in a failure message, so a missing tag can be told from a wrong
    // text.
    return "(no TEXT comment)";
  }

  ink::Resources store{contentDir()};
};

TEST_F(VoiceClips, EveryKeyTheScriptsPlayIsAMonoClipSayingItsText) {
  for (const Line& line : scriptedLines()) {
    const auto found = clip(line.key);
    // Ends the test at the first missing key, because the clip is dereferenced from here on.
    ASSERT_TRUE(found) << line.key;
    EXPECT_EQ(found->channels(), 1) << line.key;  // placed voices need mono
    // Catches clips that exist but hold next to no sound.
    EXPECT_GT(found->length(), 0.5f) << line.key;
    const std::string words = spokenWords(*found);
    // An exact comparison, line breaks included: a transcript with "\r\n" in its constant needs
    // the same bytes in the tag.
    if (line.words) EXPECT_EQ(words, line.words) << line.key;
    else EXPECT_FALSE(words.empty()) << line.key;
  }
  // Not in the list above, so only its presence is asked for, not its channels or words.
  EXPECT_TRUE(clip("Audio/DIA/ChapterTwo/DIA_Pellor_Finale_BG_Audio_02"));
}

TEST_F(VoiceClips, FoldersHoldOneClipPerTextInTheTextsOrder) {
  for (const Folder& folder : scriptedFolders()) {
    const auto clips = store.loadAll<ink::AudioClip>(folder.path);
    // Must hold before the loop, which uses one index for both lists. A clip too many or too few
    // would shift the pairs.
    ASSERT_EQ(clips.size(), folder.texts.size()) << folder.path;
    for (size_t i = 0; i < clips.size(); ++i) {
      EXPECT_EQ(clips[i]->channels(), 1) << clips[i]->path();
      // Checks words and order at once: two clips swapped by their file names fail here although
      // both exist.
      EXPECT_EQ(spokenWords(*clips[i]), folder.texts[i]) << clips[i]->path();
    }
  }
}

TEST_F(VoiceClips, TheFavouriteSongJoinsIntoOneClipForARepeatedInstrument) {
  // DRUM, VIOLIN, DRUM, BANJO: the second drum takes the drum folder's second clip.
  const auto drums = store.loadAll<ink::AudioClip>("Audio/DIA/ChapterTwo/Puzzle/Drum");
  const auto violins = store.loadAll<ink::AudioClip>("Audio/DIA/ChapterTwo/Puzzle/Violin");
  const auto banjos = store.loadAll<ink::AudioClip>("Audio/DIA/ChapterTwo/Puzzle/Banjo");
  // Exactly two, as both drum clips are used below; of the violins and banjos only the first is.
  ASSERT_EQ(drums.size(), 2u);
  ASSERT_FALSE(violins.empty());
  ASSERT_FALSE(banjos.empty());
  // Six pieces in playing order: intro, four notes, outro.
  const std::vector<ink::AssetPtr<ink::AudioClip>> pieces = {
      clip("Audio/DIA/ChapterTwo/Puzzle/DIA_Pellor_Puzzle_Diary_Intro_01"), drums[0], violins[0], drums[1], banjos[0],
      clip("Audio/DIA/ChapterTwo/Puzzle/DIA_Pellor_Puzzle_Diary_Outro_01")};
  int frames = 0;
  for (const auto& piece : pieces) {
    ASSERT_TRUE(piece);
    // Frame counts add up to a playing time only when all pieces share one rate. The first piece
    // has passed its null check by the time its rate is read.
    EXPECT_EQ(piece->frequency(), pieces[0]->frequency()) << piece->path();
    frames += piece->samples();
  }
  const auto song = AudioManager::Combine(pieces);
  ASSERT_TRUE(song);
  // The joined clip must be exactly as long as its pieces together, so Combine may neither drop
  // frames nor put silence between them.
  EXPECT_EQ(song->samples(), frames);
  EXPECT_EQ(song->frequency(), pieces[0]->frequency());
}

TEST_F(VoiceClips, LinesLastAsLongAsTheirScenesNeed) {
  // Pellor's voice is carried off with him when his 5.58 s walk ends: it must still be playing then.
  EXPECT_GE(clip("Audio/DIA/ChapterTwo/Pellor/DIA_Pellor_01")->length(), 8.0f);
  // Adds up the clips' own lengths, without any pauses between them. With eleven lines, the 60 to
  // 90 s allowed mean about 5.5 to 8.2 s a line.
  float monologue = 0;
  for (const auto& line : store.loadAll<ink::AudioClip>("Audio/DIA/ChapterTwo/Pellor/FinaleMonologue"))
    monologue += line->length();
  EXPECT_GE(monologue, 60.0f);  // long enough to want the skip, short enough to sit through
  EXPECT_LE(monologue, 90.0f);
}

}  // namespace
