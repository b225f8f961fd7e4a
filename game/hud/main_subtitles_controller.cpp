/*
 * Plays queued subtitles through a single label: ShowSubtitles only appends, and update decides
 * when ShowNext may take the front record and build its fade sequence. The timer and the current
 * duration form the gate between them, and a finished sequence opens that gate by zeroing the
 * duration.
 */
#include "game/hud/main_subtitles_controller.hpp"

#include <algorithm>
#include <stdexcept>

#include "engine/app/engine.hpp"
#include "engine/tween/tweens.hpp"
#include "game/flow/ui_fade.hpp"

void MainSubtitlesController::Init() {
  BaseUIController::Init();
  if (!m_SubtitleText) return;  // reported by InitController
  m_SubtitleText->setText("");
  UIFade::SetAlpha(*m_SubtitleText, 0.0f);
}

void MainSubtitlesController::InitController(std::shared_ptr<QEL::Core::QELAbstractDisposable> data) {
  BaseUIController::InitController(std::move(data));
  if (!m_SubtitleText) throw std::logic_error("The subtitles overlay on '" + name() + "' has no label");
}

void MainSubtitlesController::ShowSubtitles(const std::string& subtitles, float duration, bool isTrimmed) {
  m_SubtitleQueue.push_back(SubtitleDataVO::Create(subtitles, duration, isTrimmed));
}

void MainSubtitlesController::update() {
  // The timer stands still while nothing waits. If a trimmed 4 s subtitle gets a follower after 3
  // s, counting starts only then, and the end of the fade at 4 s lets the follower in first.
  if (m_SubtitleQueue.empty() || !m_SubtitleText) return;
  m_SubtitleTimer += ink::Engine::current().time().deltaTime();
  if (m_SubtitleTimer < m_SubtitleDuration) return;
  ShowNext();
}

void MainSubtitlesController::ShowNext() {
  m_SubtitleTimer = 0.0f;
  std::shared_ptr<SubtitleDataVO> record = m_SubtitleQueue.front();
  m_SubtitleQueue.erase(m_SubtitleQueue.begin());
  m_SubtitleDuration = record->Duration;
  ink::ui::Text& label = *m_SubtitleText;
  label.setText(record->Subtitles);
  UIFade::SetAlpha(label, 0.0f);
  // The previous sequence may still be running, and its fade-out and completion would blank the
  // new text.
  KillSubtitleSequence();
  // With a duration of 4, a trimmed record fades from 3.5 to 4 and an untrimmed one from 4 to 4.5;
  // a trimmed 0.3 gives -0.2, which is raised to 0.
  const float fadeOutAt = std::max(0.0f, record->IsTrimmed ? record->Duration - FADE_SECONDS : record->Duration);
  m_SubtitleSequence = ink::tween::sequence();
  m_SubtitleSequence.insert(0.0f, UIFade::To(label, 1.0f, FADE_SECONDS))
      .insert(fadeOutAt, UIFade::To(label, 0.0f, FADE_SECONDS))
      .setTarget(*this)
      .onComplete([this] { HandleSubtitleSequenceOnComplete(); });
  record->Dispose();
}

void MainSubtitlesController::HandleSubtitleSequenceOnComplete() {
  m_SubtitleSequence = {};
  if (m_SubtitleText) m_SubtitleText->setText("");
  // With no duration left, the next update that finds a record waiting passes the timer test at
  // once.
  m_SubtitleDuration = 0.0f;
}

void MainSubtitlesController::KillSubtitleSequence() {
  if (m_SubtitleSequence) m_SubtitleSequence.kill();
  m_SubtitleSequence = {};
}

void MainSubtitlesController::OnDisposed() {
  KillSubtitleSequence();
  for (auto it = m_SubtitleQueue.rbegin(); it != m_SubtitleQueue.rend(); ++it) (*it)->Dispose();
  m_SubtitleQueue.clear();
  BaseUIController::OnDisposed();
}
