/*
 * Fills three labels from the record and lets the record decide how the panel leaves. Its delay
 * becomes the play-out delay, so PlayInComplete can call Kill straight away and the wait happens
 * inside the exit.
 */
#include "game/hud/objectives_controller.hpp"

#include <stdexcept>

#include "framework/core/asset_manager.hpp"

void ObjectivesController::InitController(std::shared_ptr<QEL::Core::QELAbstractDisposable> data) {
  AbstractGameMenuController::InitController(data);
  m_DataVO = DataAs<ObjectiveDataVO>(data);
  if (!m_DataVO) throw QEL::Core::InvalidCastError("The objective panel needs an ObjectiveDataVO, not none");
  if (!m_Header || !m_Objective || !m_Tip)
    throw std::logic_error("The objective panel on '" + name() + "' is missing one of its labels");
  m_Header->setText(m_DataVO->Header);
  m_Objective->setText(m_DataVO->Objective);
  m_Tip->setText(m_DataVO->Tip);
  m_PlayoutDelay = m_DataVO->Delay;
}

void ObjectivesController::PlayInComplete() {
  if (!m_DataVO->IsCurrentObjective) Kill();
}

void ObjectivesController::Hide() {
  // Cleared before Kill so that the exit does not first wait out the record's delay.
  m_PlayoutDelay = 0.0f;
  motion_.stop();
  Kill();
}

void ObjectivesController::OnDisposed() {
  m_DataVO = nullptr;  // the hub owns the record
  AbstractGameMenuController::OnDisposed();
}
