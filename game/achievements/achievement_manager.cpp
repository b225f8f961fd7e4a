/*
 * Connects gameplay to a trophy back-end and keeps the achievement catalogue beside it. Init has
 * to run first: it takes the back-end, passes it the trophy numbers, then builds the stats and
 * finally the catalogue, whose progress entries point at those stats. Most later calls do nothing
 * unless the back-end exists and is connected. Stat calls work on the shared stat objects or go to
 * the back-end, and a stat check can end in an award.
 */
#include "game/achievements/achievement_manager.hpp"

#include "engine/log/log.hpp"
#include "game/achievements/achievement_constants.hpp"
#include "game/achievements/game_jolt_achievements.hpp"

void AchievementManager::Init() { Init(std::make_unique<GameJoltAchievements>()); }

void AchievementManager::Init(std::unique_ptr<IAchievements> backEnd) {
  m_AchievementIDs.clear();
  m_AchievementController = std::move(backEnd);
  // The numbers are needed twice, by the back-end on the next line and by the catalogue, so they
  // are fetched before both.
  m_AchievementIDs = GetGameJoltTrophyIDs();
  // A null back-end is accepted: stats and catalogue are still built, and awards are dropped.
  if (m_AchievementController) m_AchievementController->Initialize(m_AchievementIDs);
  // Stats come first because the catalogue's requirements take pointers to them.
  InitializeStats();
  InitializeAchievements();
}

void AchievementManager::InitializeStats() {
  ink::log::info("Initializing stat achievements.");
  // Running Init again replaces these objects, so a pointer kept from an earlier lookup no longer
  // refers to the current stat.
  m_StatAchievements = {std::make_shared<StatAchievement>(StatName::STRIKE_UP_THE_BAND),
                        std::make_shared<StatAchievement>(StatName::CANADIAN_BACON)};
}

void AchievementManager::InitializeAchievements() {
  using C = AchievementConstants;
  m_AchievementNames = {
      {AchievementName::PICKING_UP_THE_PIECES, C::NAME_PICKING_UP_THE_PIECES},
      {AchievementName::HELLO_DAPPLO, C::NAME_HELLO_DAPPLO},
      {AchievementName::CROONER_TUNER, C::NAME_CROONER_TUNER},
      {AchievementName::THE_CREATOR, C::NAME_THE_CREATOR},
      {AchievementName::MY_FAVORITE_SONG, C::NAME_MY_FAVORITE_SONG},
      {AchievementName::STRIKE_UP_THE_BAND, C::NAME_STRIKE_UP_THE_BAND},
      {AchievementName::COAST_TO_COAST, C::NAME_COAST_TO_COAST},
      {AchievementName::CANADIAN_BACON, C::NAME_CANADIAN_BACON},
      {AchievementName::THE_BELIEVER, C::NAME_THE_BELIEVER},
      {AchievementName::MAN_BEHIND_THE_CURTAIN, C::NAME_MAN_BEHIND_THE_CURTAIN},
      {AchievementName::ORVIDS_BROKEN_HEART, C::NAME_ORVIDS_BROKEN_HEART},
  };
  // Each requirement shares the stat object held in m_StatAchievements, so it sees the current
  // count. Canadian Bacon, for example, asks for a minimum of 25.
  const std::map<AchievementName, StatRequirement> requirements = {
      {AchievementName::STRIKE_UP_THE_BAND, {GetStatAchievementByStatName(StatName::STRIKE_UP_THE_BAND), 10}},
      {AchievementName::CANADIAN_BACON, {GetStatAchievementByStatName(StatName::CANADIAN_BACON), 25}},
  };
  m_Achievements.clear();
  // Turns 0 to 10 straight into names, which relies on the enumeration having no gaps.
  for (int i = 0; i < kAchievementCount; ++i) {
    const auto name = static_cast<AchievementName>(i);
    // The trophy number by name, so the order of the table never matters.
    int id = -1;
    // The first matching row wins; a name without a row keeps -1, the mark for no trophy.
    for (const AchievementIDMapping& mapping : m_AchievementIDs)
      if (mapping.AchievementName == name) {
        id = mapping.AchievementID;
        break;
      }
    // Throws std::out_of_range if a name has no title, so a new achievement needs a row in the
    // table above.
    const std::string& title = m_AchievementNames.at(name);
    // Two names have a requirement and become progress achievements; the other nine are plain.
    if (auto it = requirements.find(name); it != requirements.end())
      m_Achievements.push_back(std::make_shared<ProgressAchievement>(id, name, title, it->second));
    else
      m_Achievements.push_back(std::make_shared<Achievement>(id, name, title));
  }
}

bool AchievementManager::CanUseAchievements() const {
  // The null test comes first, so this can be asked before Init and after disposal.
  return m_AchievementController && m_AchievementController->IsConnected();
}

void AchievementManager::SetAchievement(AchievementName name) {
  if (!CanUseAchievements()) return;
  m_AchievementController->SetAchievement(name);
  // Follows the award with a store request, which ClearAchievement does not do.
  m_AchievementController->StoreStats();
}

bool AchievementManager::GetAchievement(AchievementName name) {
  // False can also mean that the back-end is not connected, not just that the achievement is
  // unearned.
  return CanUseAchievements() && m_AchievementController->GetAchievement(name);
}

void AchievementManager::ClearAchievement(AchievementName name) {
  if (CanUseAchievements()) m_AchievementController->ClearAchievement(name);
}

void AchievementManager::GetStat(StatName name, std::optional<int>& value) {
  // Emptied up front so that a call without a connection cannot leave the caller's old number
  // looking like an answer.
  value.reset();
  if (CanUseAchievements()) m_AchievementController->GetStat(name, value);
}

void AchievementManager::GetStat(StatName name, std::optional<float>& value) {
  value.reset();
  if (CanUseAchievements()) m_AchievementController->GetStat(name, value);
}

void AchievementManager::SetStat(StatName name, int value) {
  if (!CanUseAchievements()) return;
  // Keeps the local count in step with the back-end, so later increments start from this value.
  // The float overload leaves the local count alone.
  if (auto stat = GetStatAchievementByStatName(name)) stat->CurrentValue = value;
  m_AchievementController->SetStat(name, value);
}

void AchievementManager::SetStat(StatName name, float value) {
  if (CanUseAchievements()) m_AchievementController->SetStat(name, value);
}

StatAchievement* AchievementManager::Usable(StatName name) const {
  // The raw pointer outlives the temporary shared_ptr because m_StatAchievements also owns the
  // object; use it at once, as Init and OnDisposed release it.
  return CanUseAchievements() ? GetStatAchievementByStatName(name).get() : nullptr;
}

void AchievementManager::IncrementStatAchievement(StatName name) {
  if (StatAchievement* stat = Usable(name)) stat->IncrementStat();
}

void AchievementManager::IncrementStatByValue(StatName name, int value) {
  if (StatAchievement* stat = Usable(name)) stat->IncrementStatByValue(value);
}

void AchievementManager::SaveStatAchievement(StatName name) {
  if (StatAchievement* stat = Usable(name)) stat->SaveStat();
}

void AchievementManager::CheckAchievementsAgainstStatRequirements(StatName stat) {
  // The callback gives each achievement reported by the check to the back-end. It tests only that
  // a back-end exists, and no StoreStats follows.
  CheckStatRequirements(m_Achievements, GetStatAchievementByStatName(stat), [this](const Achievement& a) {
    if (m_AchievementController) m_AchievementController->SetAchievement(a.AchievementName);
  });
}

void AchievementManager::IndicateProgress(AchievementName name, uint32_t current, uint32_t max) {
  if (CanUseAchievements()) m_AchievementController->IndicateProgress(name, current, max);
}

void AchievementManager::StoreStats() {
  if (CanUseAchievements()) m_AchievementController->StoreStats();
}

void AchievementManager::ResetStats() {
  if (!CanUseAchievements()) return;
  m_AchievementController->ResetStats();
  StoreStats();
}

void AchievementManager::ResetStatsAndAchievements() {
  if (!CanUseAchievements()) return;
  m_AchievementController->ResetStatsAndAchievements();
  StoreStats();
}

void AchievementManager::SetAchievementUser(int id) {
  // Needs a back-end but no connection, so the user can be set before sign-in.
  if (m_AchievementController) m_AchievementController->SetAchievementUser(id);
}

std::shared_ptr<StatAchievement> AchievementManager::GetStatAchievementByStatName(StatName name) const {
  return FindStat(m_StatAchievements, name);
}

// Dropping the back-end also drops the answers still on their way to it.
void AchievementManager::OnDisposed() {
  // From here CanUseAchievements is false, so later awards do nothing until Init runs again. The
  // titles in m_AchievementNames are kept.
  m_AchievementController.reset();
  m_Achievements.clear();
  m_StatAchievements.clear();
  m_AchievementIDs.clear();
}
