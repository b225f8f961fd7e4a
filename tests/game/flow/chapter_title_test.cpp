/*
 * Plays chapter title cards in the booted game and reads their alpha, scale, colour and layout
 * from the live controller at chosen moments. show() asks the hub for a card, and card() finds it
 * among the children of the CHAPTERTITLE layer. Moments are measured from a start time taken just
 * after the card is shown, and runTo() steps frames up to each one.
 */
#include <gmock/gmock.h>

#include "engine/core/game_object.hpp"
#include "framework/core/asset_manager.hpp"
#include "framework/ui/ui_manager.hpp"
#include "game/flow/chapter_title_modal_controller.hpp"
#include "tests/game/flow/flow_fixture.hpp"

namespace {

class ChapterTitle : public FlowTest {
 protected:
  void SetUp() override {
    FlowTest::SetUp();
    boot();
  }
  // The newest card still up.
  ChapterTitleModalController* card() {
    // Later children overwrite earlier ones, so the last live card wins. A disposed card can
    // remain a child until a further step, hence the IsDisposed test.
    ChapterTitleModalController* newest = nullptr;
    for (ink::Transform* child : hub().UIManager->Layer("CHAPTERTITLE").node().children())
      if (auto* c = child->gameObject().getComponent<ChapterTitleModalController>())
        if (!c->IsDisposed) newest = c;
    return newest;
  }
  // Relies on the card being up as soon as ShowChapterTitle returns, since no frame is stepped
  // before card() is read.
  ChapterTitleModalController& show(const std::string& title, bool showBlocker) {
    hub().ShowChapterTitle("Chapter 1", title, showBlocker);
    return *card();
  }
  // `t` counts from `start`, not from the previous call: runTo(start, 2.0f) after runTo(start,
  // 1.0f) steps one more second. The 1e-4 keeps float rounding from costing an extra frame.
  void runTo(float start, float t) {
    while (now() - start < t - 1e-4f) step();
  }
  static float x(const ink::Ref<ink::ui::Image>& image) { return image->rectTransform().anchoredPosition().x; }
};

TEST_F(ChapterTitle, TheSequenceFadesTheCardInAndOutOverItsDissolvingBackdropAndRemovesItself) {
  ChapterTitleModalController& c = show("The Drawing Room", true);
  EXPECT_EQ(c.m_ChapterLbl->text(), "Chapter 1");
  EXPECT_EQ(c.m_TitleLbl->text(), "The Drawing Room");
  const float start = now();
  EXPECT_FLOAT_EQ(c.m_CanvasGroup->alpha(), 0.0f);
  EXPECT_FLOAT_EQ(c.m_TitleAnchor->localScale().x, 0.8f);
  EXPECT_TRUE(c.m_Blocker->gameObject().activeSelf());
  runTo(start, 1.0f);
  EXPECT_GT(c.m_CanvasGroup->alpha(), 0.3f);
  EXPECT_LT(c.m_CanvasGroup->alpha(), 1.0f);
  EXPECT_FLOAT_EQ(c.m_Blocker->color().a, 1.0f);  // black behind until 2 s
  runTo(start, 2.0f);
  EXPECT_NEAR(c.m_CanvasGroup->alpha(), 1.0f, 1e-3f);
  EXPECT_NEAR(c.m_Blocker->color().a, 1.0f, 0.02f);
  runTo(start, 3.9f);
  EXPECT_FLOAT_EQ(c.m_CanvasGroup->alpha(), 1.0f);  // fully visible from 2 s to 4 s
  EXPECT_GT(c.m_TitleAnchor->localScale().x, 0.8f);
  EXPECT_LT(c.m_TitleAnchor->localScale().x, 1.0f);
  runTo(start, 4.55f);
  EXPECT_NEAR(c.m_Blocker->color().a, 0.0f, 1e-3f);  // clear from 4.5 s
  EXPECT_LT(c.m_CanvasGroup->alpha(), 1.0f);
  EXPECT_GT(c.m_CanvasGroup->alpha(), 0.0f);
  int raised = 0;
  struct Counter {
    int* n;
    void on(QEL::UI::BaseUIController&, const QEL::Core::EventArgs&) { ++*n; }
  } counter{&raised};
  // Subscribed while the card is still fading, so an event raised as it closes would be counted.
  c.OnPlayInComplete.Add(&counter, &Counter::on);
  runTo(start, 5.1f);
  EXPECT_EQ(card(), nullptr);
  EXPECT_EQ(raised, 0);
  // By 5.1 s the card is disposed, so card() skips it; one more frame takes its object out of the
  // layer.
  step();
  EXPECT_TRUE(hub().UIManager->Layer("CHAPTERTITLE").node().children().empty());
}

TEST_F(ChapterTitle, WithoutItsBackdropWhatIsBehindStaysVisible) {
  ChapterTitleModalController& c = show("The Drawing Room", false);
  EXPECT_FALSE(c.m_Blocker->gameObject().activeInHierarchy());
}

TEST_F(ChapterTitle, TheQuotationMarksHugTheTitleWhateverItsLength) {
  ChapterTitleModalController& longCard = show("Where the Pipes Run Dry and the Ink Comes Up", false);
  // `q` is half a mark's width and `w` half the title's. With w = 250 and q = 10 the marks sit at
  // -260 and 260, their inner edges touching the text.
  const float q = longCard.m_QuoteStart->rectTransform().rect().width() * 0.5f;
  ASSERT_GT(q, 0.0f);
  const float w = longCard.m_TitleLbl->renderedWidth() * 0.5f;
  EXPECT_GT(w, 200.0f);
  EXPECT_FLOAT_EQ(x(longCard.m_QuoteStart), -w - q);
  EXPECT_FLOAT_EQ(x(longCard.m_QuoteEnd), w + q);
  // The long card has to stay up beside this one, as its marks are read again for the comparison.
  ChapterTitleModalController& shortCard = show("Ink", false);
  EXPECT_GT(x(shortCard.m_QuoteStart), x(longCard.m_QuoteStart));
  EXPECT_LT(x(shortCard.m_QuoteEnd), x(longCard.m_QuoteEnd));
  ChapterTitleModalController& empty = show("", false);
  EXPECT_FLOAT_EQ(x(empty.m_QuoteStart), -q);
  EXPECT_FLOAT_EQ(x(empty.m_QuoteEnd), q);  // one mark-width apart at the centre
}

TEST_F(ChapterTitle, NeedsItsRecordAndLeavesNothingShownWithoutIt) {
  EXPECT_THROW(hub().UIManager->Show<ChapterTitleModalController>("UI/Modals/ChapterTitleModalController",
                                                                  "CHAPTERTITLE", nullptr),
               QEL::Core::InvalidCastError);
  // The failed Show must not leave a half-built card live in the layer.
  EXPECT_EQ(card(), nullptr);
}

}  // namespace
