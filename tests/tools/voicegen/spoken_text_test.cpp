/*
 * Pins down how spokenText turns subtitle text into words for the voice: layout breaks and speaker
 * tags go, paragraph pauses stay, and a pronounce map respells names.
 */
#include "tools/voicegen/spoken_text.hpp"

#include <gtest/gtest.h>

namespace ink::tools {
namespace {

// A tag is dropped only when it is in capitals and alone on its line, so "Mixed Case:" is still
// spoken.
TEST(SpokenText, SpeaksWhatThePlayerReadsWithoutLayout) {
  const std::map<std::string, std::string> none;
  struct Case { const char* words; const char* spoken; } cases[] = {
      {"One line.", "One line."},
      {"Wrapped where\nthe subtitle wraps.", "Wrapped where the subtitle wraps."},
      {"First paragraph.\n\nSecond.", "First paragraph.\n\nSecond."},
      {"Windows breaks.\r\n\r\nStill a pause.", "Windows breaks.\n\nStill a pause."},
      {"\nStarts on a new line.", "Starts on a new line."},
      {"\n\nEnds a log.", "Ends a log."},
      {"PELLOR ASHGROVE:\nHush now.\nBe still.", "Hush now. Be still."},
      {"O'DELL-SMITH JR.:\nTagged.", "Tagged."},
      {"Not a tag: said aloud.\nYes.", "Not a tag: said aloud. Yes."},
      {"Mixed Case:\nSpoken too.", "Mixed Case: Spoken too."},
      {"", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(spokenText(c.words, none), c.spoken) << c.words;
}

TEST(SpokenText, RespellsWholeWordsOnly) {
  const std::map<std::string, std::string> pronounce{{"Dapplo", "Dapploe"}};
  // An apostrophe or "!" ends a word, so "Dapplo's" is respelt, while "Dapplos" runs on into
  // another letter and stays.
  EXPECT_EQ(spokenText("Dapplo's grin. Dapplos? Dapplo!", pronounce), "Dapploe's grin. Dapplos? Dapploe!");
}

}  // namespace
}  // namespace ink::tools
