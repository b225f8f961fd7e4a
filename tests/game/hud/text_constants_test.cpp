// The layout the chapter scripts rely on in the text tables: line counts of the subtitles, paragraph separators
// of the transcripts, and the pieces the favourite-song log is assembled from.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <string>

#include "game/flow/chapter_text_constants.hpp"
#include "game/hud/audio_log_constants.hpp"
#include "game/hud/subtitle_constants.hpp"

namespace {

using S = SubtitleConstants;
using A = AudioLogConstants;

// Newlines plus one, with empty text as zero: "a\nb" gives 2, and a closing newline would count as
// one more line.
int lineCount(std::string_view text) {
  return text.empty() ? 0 : 1 + static_cast<int>(std::count(text.begin(), text.end(), '\n'));
}

// Counts matches that do not overlap, as the search resumes behind each one: "\n\n\n" holds "\n\n"
// once. The part must not be empty, or the search would never advance.
size_t count(std::string_view text, std::string_view part) {
  size_t n = 0;
  for (size_t at = text.find(part); at != std::string_view::npos; at = text.find(part, at + part.size())) ++n;
  return n;
}

struct Lines {
  // Used only to label a failure.
  const char* name;
  const char* text;
  int lines;
};

TEST(SubtitleConstants, PlayerLinesHaveTheLineCountsTheirScenesExpect) {
  // A count of 0 demands an empty constant, as for ONE_09 and ONE_10, so giving either one text
  // fails here.
  const Lines cases[] = {
      {"ONE_01", S::DIALOGUE_CHAPTER_ONE_01, 2}, {"ONE_02", S::DIALOGUE_CHAPTER_ONE_02, 2},
      {"ONE_03", S::DIALOGUE_CHAPTER_ONE_03, 1}, {"ONE_04", S::DIALOGUE_CHAPTER_ONE_04, 4},
      {"ONE_05", S::DIALOGUE_CHAPTER_ONE_05, 1}, {"ONE_06", S::DIALOGUE_CHAPTER_ONE_06, 1},
      {"ONE_07", S::DIALOGUE_CHAPTER_ONE_07, 1}, {"ONE_08", S::DIALOGUE_CHAPTER_ONE_08, 1},
      {"ONE_09", S::DIALOGUE_CHAPTER_ONE_09, 0}, {"ONE_09A", S::DIALOGUE_CHAPTER_ONE_09A, 1},
      {"ONE_10", S::DIALOGUE_CHAPTER_ONE_10, 0}, {"ONE_11", S::DIALOGUE_CHAPTER_ONE_11, 1},
      {"ONE_12", S::DIALOGUE_CHAPTER_ONE_12, 2}, {"ONE_13", S::DIALOGUE_CHAPTER_ONE_13, 1},
      {"ONE_14", S::DIALOGUE_CHAPTER_ONE_14, 1}, {"ONE_15", S::DIALOGUE_CHAPTER_ONE_15, 2},
      {"ONE_16", S::DIALOGUE_CHAPTER_ONE_16, 1}, {"ONE_17", S::DIALOGUE_CHAPTER_ONE_17, 1},
      {"ONE_18", S::DIALOGUE_CHAPTER_ONE_18, 1},
      {"TWO_01A", S::DIALOGUE_CHAPTER_TWO_01A, 1}, {"TWO_01B", S::DIALOGUE_CHAPTER_TWO_01B, 2},
      {"TWO_02", S::DIALOGUE_CHAPTER_TWO_02, 2}, {"TWO_03", S::DIALOGUE_CHAPTER_TWO_03, 1},
      {"TWO_04", S::DIALOGUE_CHAPTER_TWO_04, 1}, {"TWO_05", S::DIALOGUE_CHAPTER_TWO_05, 3},
      {"TWO_06", S::DIALOGUE_CHAPTER_TWO_06, 2}, {"TWO_07", S::DIALOGUE_CHAPTER_TWO_07, 4},
      {"TWO_08", S::DIALOGUE_CHAPTER_TWO_08, 2}, {"TWO_09", S::DIALOGUE_CHAPTER_TWO_09, 1},
      {"TWO_10", S::DIALOGUE_CHAPTER_TWO_10, 2}, {"TWO_11", S::DIALOGUE_CHAPTER_TWO_11, 1},
      {"TWO_12", S::DIALOGUE_CHAPTER_TWO_12, 3}, {"TWO_13", S::DIALOGUE_CHAPTER_TWO_13, 2},
      {"TWO_14", S::DIALOGUE_CHAPTER_TWO_14, 3}, {"TWO_15", S::DIALOGUE_CHAPTER_TWO_15, 1},
      {"TWO_16", S::DIALOGUE_CHAPTER_TWO_16, 3},
  };
  for (const Lines& c : cases) {
    EXPECT_EQ(lineCount(c.text), c.lines) << c.name << ": " << c.text;
    // lineCount looks at '\n' alone and would let a carriage return through, so that is checked
    // apart.
    EXPECT_EQ(std::string_view(c.text).find('\r'), std::string_view::npos) << c.name;
  }
  EXPECT_EQ(std::string_view(S::DIALOGUE_CHAPTER_TWO_11).find(' '), std::string_view::npos);  // one word
}

TEST(SubtitleConstants, FinaleMonologueOpensWithPellorsNameAndTheLoudspeakerBreaksOffInACry) {
  const auto& monologue = S::DIALOGUE_CHAPTER_TWO_PELLOR_FINALE_MONOLOGUE;
  // Checked while compiling, so adding or dropping a line stops the build until this number is
  // changed too.
  static_assert(monologue.size() == 11);
  std::string name = A::PELLOR_NAME;
  // The unsigned char parameter matters, because toupper is undefined for negative char values.
  std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::toupper(c); });
  const std::string_view first = monologue[0];
  // Everything before the first newline must be the upper-cased name and a colon, which ties this
  // text to the name constant.
  EXPECT_EQ(first.substr(0, first.find('\n')), name + ":");
  EXPECT_EQ(lineCount(first), 4);
  // Starts at 1 because the opening entry, with its name line, has just been checked for four
  // lines.
  for (size_t i = 1; i < monologue.size(); ++i) EXPECT_TRUE(lineCount(monologue[i]) == 1 || lineCount(monologue[i]) == 2) << i;

  const auto& speaker = S::DIALOGUE_CHAPTER_TWO_PELLOR_FINALE_SPEAKER_MONOLOGUE;
  static_assert(speaker.size() == 7);
  for (const char* line : speaker) EXPECT_TRUE(lineCount(line) == 1 || lineCount(line) == 2) << line;
  const std::string_view last = speaker.back();
  const auto cut = last.rfind('\n');
  // Must stop the test on failure, since `cut` is used as an index right below.
  ASSERT_NE(cut, std::string_view::npos);
  EXPECT_EQ(last[cut - 1], '-');  // the word he was saying, cut short
  const std::string_view cry = last.substr(cut + 1);
  EXPECT_EQ(cry.back(), '!');
  // Asks for no lower-case letter rather than all capitals, so spaces and punctuation may stay in
  // the cry.
  EXPECT_TRUE(std::none_of(cry.begin(), cry.end(), [](unsigned char c) { return std::islower(c); })) << cry;
}

TEST(AudioLogConstants, TranscriptsAreParagraphsWithTheirOwnSeparators) {
  struct Transcript {
    const char* name;
    const char* text;
    // Each transcript names its own separator, because one of them breaks lines with "\r\n" where
    // the others use "\n".
    std::string_view separator;
    size_t paragraphs;  // 0: at least two
  } cases[] = {
      {"FENDO_OFFERING_TO_THE_DOGS", A::FENDO_OFFERING_TO_THE_DOGS, "\n\n", 4},
      {"BRANNIC_INK_IN_THE_WALLS", A::BRANNIC_INK_IN_THE_WALLS, "\r\n\r\n", 3},
      {"FENDO_LOST_KEYS", A::FENDO_LOST_KEYS, "\n\n", 0},
      {"PELLOR_THE_PRAYER", A::PELLOR_THE_PRAYER, "\n\n", 0},
      {"PELLOR_DISTRACTIONS", A::PELLOR_DISTRACTIONS, "\n\n", 0},
      {"DRAVIK_THE_PROJECTIONIST", A::DRAVIK_THE_PROJECTIONIST, "\n\n", 0},
      {"LISVET_THE_NEW_VOICE_ACTRESS", A::LISVET_THE_NEW_VOICE_ACTRESS, "\n\n", 0},
  };
  for (const Transcript& c : cases) {
    const std::string_view text = c.text;
    // Separators stand between paragraphs, so four paragraphs hold three of them.
    const size_t paragraphs = count(text, c.separator) + 1;
    if (c.paragraphs) EXPECT_EQ(paragraphs, c.paragraphs) << c.name;
    else EXPECT_GE(paragraphs, 2u) << c.name;
    // Nothing but the separators breaks a line.
    EXPECT_EQ(count(text, "\n"), (paragraphs - 1) * count(c.separator, "\n")) << c.name;
    // With "\r\n\r\n" and three paragraphs this asks for 2 * 2 = 4 carriage returns. With "\n\n"
    // the product is 0, so a stray one fails.
    EXPECT_EQ(count(text, "\r"), (paragraphs - 1) * count(c.separator, "\r")) << c.name;
  }
  // An empty name would count as 0 lines and fail as well.
  for (const char* name : {A::PELLOR_NAME, A::FENDO_NAME, A::DRAVIK_NAME, A::LISVET_NAME, A::BRANNIC_NAME})
    EXPECT_EQ(lineCount(name), 1) << name;
}

// The newlines are shared out so that the pieces can simply be appended. The header ends in one,
// each entry brings one in front and none behind, and the footer opens with two. Header and first
// entry thus make ":\n\n", a blank line, further entries start on lines of their own, and the
// footer follows a blank line, whichever instruments come between.
TEST(AudioLogConstants, FavouriteSongPiecesJoinInAnyOrderOfTheTune) {
  const std::string_view header = A::PELLOR_MY_FAVORITE_SONG_HEADER;
  EXPECT_EQ(header.substr(header.size() - 2), ":\n");
  EXPECT_EQ(count(header, "\n"), 1u);
  const std::string_view footer = A::PELLOR_MY_FAVORITE_SONG_FOOTER;
  EXPECT_EQ(footer.substr(0, 2), "\n\n");
  EXPECT_EQ(count(footer, "\n"), 2u);
  // A stop, question or exclamation mark followed by a space would mean that a second sentence
  // begins.
  EXPECT_EQ(count(footer, ". ") + count(footer, "? ") + count(footer, "! "), 0u);  // one sentence
  // One list of one type: an instrument with other than two entries would not compile here.
  for (const std::array<const char*, 2>* pair :
       {&A::PELLOR_BANJO, &A::PELLOR_DRUM, &A::PELLOR_BASS, &A::PELLOR_VIOLIN, &A::PELLOR_PIANO}) {
    for (std::string_view entry : *pair) {
      // An empty entry yields an empty substr and fails here too.
      EXPECT_EQ(entry.substr(0, 1), "\n") << entry;
      EXPECT_EQ(count(entry, "\n"), 1u) << entry;
    }
  }
}

TEST(ChapterTextConstants, TitleCardsAreOneLineAndTheLetterIsParagraphs) {
  for (const char* line : {ChapterTextConstants::CHAPTER_ONE_LINE, ChapterTextConstants::CHAPTER_ONE_TITLE,
                           ChapterTextConstants::CHAPTER_TWO_LINE, ChapterTextConstants::CHAPTER_TWO_TITLE,
                           ChapterTextConstants::CHAPTER_ONE_CONTINUE_PROMPT})
    EXPECT_EQ(lineCount(line), 1) << line;
  // Two separators make at least three paragraphs.
  EXPECT_GE(count(ChapterTextConstants::CHAPTER_ONE_LETTER, "\n\n"), 2u);
}

}  // namespace
