// The studio's instruments: one random note per use with a tenth-of-a-second bounce, and the puzzle told first.
#include <gtest/gtest.h>

#include "game/world/interactable_musical_instrument.hpp"
#include "tests/game/world/props_fixture.hpp"

namespace {

// Uses the studio's instruments directly through Interact() and checks the notes, the bounce and
// the order of events. The instrument() helper builds one of the given type and subscribes to its
// two events; the handlers append a word each to a shared string, so a single comparison shows
// which events came and in what order. A use makes the instrument inactive until its bounce ends,
// and this is what swallows a second press.
class InstrumentTest : public PropsTest {
 protected:
  InteractableMusicalInstrument& instrument(const char* type) {
    nlohmann::json body = part("Body", {0, 0.5f, 0}, "body");
    ink::GameObject& root = build({{"name", std::string(type)},
                                   {"components",
                                    {{{"type", "BoxCollider"}},
                                     {{"type", "InteractableMusicalInstrument"},
                                      {"m_InstrumentType", type},
                                      {"m_Instrument", {{"ref", "#body"}}}}}},
                                   {"children", {body}}},
                                  {-1, 0, 2});
    auto& found = *root.getComponent<InteractableMusicalInstrument>();
    found.OnNotePlayed.Add(this, &InstrumentTest::HandleNotePlayed);
    found.OnInteracted.Add(this, &InstrumentTest::HandleInteracted);
    return found;
  }
  void HandleNotePlayed(InteractableMusicalInstrument&, const QEL::Core::EventArgs&) { order += "note "; }
  void HandleInteracted(Interactable&, const QEL::Core::EventArgs&) { order += "used "; }
  // Counts the voices sounding now whose name matches the instruments' folder, so overlapping
  // notes add up.
  std::size_t notes() const { return voices("Audio/SFX/Instruments/").size(); }
  std::string order;
};

TEST_F(InstrumentTest, EveryInstrumentHasFiveNotesOfItsOwnFolder) {
  for (const char* type : {"BANJO", "DRUM", "BASS_FIDDLE", "VIOLIN", "PIANO"}) {
    InteractableMusicalInstrument& i = instrument(type);
    ASSERT_EQ(i.Notes().size(), 5u) << type;
    for (const auto& note : i.Notes())
      EXPECT_NE(note->path().find(InteractableMusicalInstrument::NotesFolder(i.InstrumentType())), std::string::npos);
  }
  // This type has no notes, which gives the last test an instrument that stays silent.
  EXPECT_TRUE(instrument("COUNT").Notes().empty());
}

TEST_F(InstrumentTest, TwoPressesWithinATenthOfASecondPlayOneNoteAndTheNextPlaysAnother) {
  InteractableMusicalInstrument& banjo = instrument("BANJO");
  banjo.Interact();
  EXPECT_EQ(order, "note used ") << "the puzzle hears the note before the use";
  ASSERT_EQ(notes(), 1u);
  // The note comes from the instrument's root at (-1, 0, 2), not from the body half a unit above
  // it.
  EXPECT_LT(glm::distance(voices("Audio/SFX/Instruments/")[0]->WorldPosition(), glm::vec3(-1, 0, 2)), 1e-4f);
  physicsSteps(2);
  EXPECT_GT(banjo.transform().child(0)->localScale().x, 1.0f);
  // Only 0.04 s have passed and the instrument is inactive, so this press adds neither a note nor
  // an event.
  banjo.Interact();
  EXPECT_EQ(notes(), 1u);
  EXPECT_EQ(order, "note used ");
  // Six steps since the first use make 0.12 s, just over the bounce of a tenth of a second, so
  // body size and active state are back.
  physicsSteps(4);
  EXPECT_TRUE(banjo.isActive());
  EXPECT_NEAR(banjo.transform().child(0)->localScale().x, 1.0f, 1e-4f);
  banjo.Interact();
  EXPECT_EQ(notes(), 2u) << "notes overlap";
}

TEST_F(InstrumentTest, AScriptDeactivatingItDuringTheBounceFindsItActiveAgain) {
  InteractableMusicalInstrument& piano = instrument("PIANO");
  piano.Interact();
  physicsSteps(1);
  piano.SetActive(false);
  // The end of the bounce switches the instrument on without asking who switched it off, so a
  // script's SetActive(false) made during a bounce does not last.
  physicsSteps(6);
  EXPECT_TRUE(piano.isActive());
}

TEST_F(InstrumentTest, WithoutNotesItStillBouncesAndTellsThePuzzle) {
  InteractableMusicalInstrument& none = instrument("COUNT");
  none.Interact();
  EXPECT_EQ(order, "note used ");
  EXPECT_EQ(notes(), 0u);
  // The lock against a second press comes with the bounce and does not depend on a note being
  // played.
  EXPECT_FALSE(none.isActive());
  physicsSteps(6);
  EXPECT_TRUE(none.isActive());
}

}  // namespace
