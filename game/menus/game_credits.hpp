#pragma once
// The scene-placed credits: the logo out of a blur, the end title, the names rolling up beside the studio's character,
// and at the end the secret ending. From 22.25 s until the roll ends, Escape or a click returns to the main menu;
// the secret ending's animation calls GameFinale, which returns there 5 s later.
#include <vector>

#include "engine/audio/audio_clip.hpp"
#include "engine/audio/audio_listener.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/core/component.hpp"
#include "engine/core/object.hpp"
#include "engine/tween/tween.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/text.hpp"

#include "game/flow/game_complete.hpp"

class GameCredits : public ink::Behaviour {
 public:
  static constexpr const char* RESET_SCENE = "Reset";
  static constexpr float QUIT_FROM = 22.25f;
  static constexpr float SEQUENCE_SECONDS = 58.75f;
  static constexpr float FINALE_RESTART_SECONDS = 5.0f;

  ink::Ref<ink::ui::RectTransform> Visuals;
  ink::Ref<ink::ui::RectTransform> Credits;
  ink::Ref<ink::ui::Image> Background;
  ink::Ref<ink::ui::Image> BackgroundBlurred;
  ink::Ref<ink::ui::Image> Logo;
  ink::Ref<ink::ui::Image> LogoBlurred;
  ink::Ref<ink::ui::Image> Blocker;
  ink::Ref<ink::ui::Image> Finale;
  ink::Ref<ink::ui::Image> Character;
  ink::Ref<ink::ui::Text> EndChapterLbl;
  ink::Ref<ink::ui::Text> MoneyLbl;
  ink::AssetPtr<ink::AudioClip> Music;
  std::vector<ink::AssetPtr<ink::AudioClip>> StartClips;
  ink::Ref<ink::AudioListener> AudioListener;
  ink::Ref<GameComplete> SecretEnding;
  float m_EndAnchorPosition = 0.0f;

  bool canQuit = false;
  bool IsRestarting() const { return m_IsRestarting; }

  void GameFinale();

  void awake() override;
  void update() override;
  void onDestroy() override;

  template <class F>
  static void reflect(F& f) {
    f.field("Visuals", &GameCredits::Visuals);
    f.field("Credits", &GameCredits::Credits);
    f.field("Background", &GameCredits::Background);
    f.field("BackgroundBlurred", &GameCredits::BackgroundBlurred);
    f.field("Logo", &GameCredits::Logo);
    f.field("LogoBlurred", &GameCredits::LogoBlurred);
    f.field("Blocker", &GameCredits::Blocker);
    f.field("Finale", &GameCredits::Finale);
    f.field("Character", &GameCredits::Character);
    f.field("EndChapterLbl", &GameCredits::EndChapterLbl);
    f.field("MoneyLbl", &GameCredits::MoneyLbl);
    f.field("Music", &GameCredits::Music);
    f.field("StartClips", &GameCredits::StartClips);
    f.field("AudioListener", &GameCredits::AudioListener);
    f.field("SecretEnding", &GameCredits::SecretEnding);
    f.field("m_EndAnchorPosition", &GameCredits::m_EndAnchorPosition);
  }

 private:
  bool HasParts() const;
  void Prepare();
  void Start();
  void RollCredits(ink::Sequence& sequence);
  void End();
  // Chapter one's collection starts again, and the game goes back to the main menu; once only.
  void Restart();
  float ScreenHeight() const;

  ink::Ref<ink::AudioSource> m_AudioSource;
  ink::Sequence m_Sequence;
  ink::Tween m_FinaleWait;
  bool m_IsRestarting = false;
};
