/*
 * Turns achievement names into trophy numbers and awards in two steps: SetAchievement requests the
 * trophy, and its answer decides whether to chime and unlock. Reads and awards share m_Achieved,
 * keyed by player name and trophy number so that a change of player does not mix results.
 */
#include "game/achievements/game_jolt_achievements.hpp"

#include "game/achievements/game_jolt_manager.hpp"
#include "game/audio/audio_manager.hpp"
#include "game/flow/game_manager.hpp"

int GameJoltAchievements::GetTrophyID(AchievementName name) const {
  for (const AchievementIDMapping& mapping : m_IDMapping)
    if (mapping.AchievementName == name) return mapping.AchievementID;
  return -1;
}

bool GameJoltAchievements::IsConnected() {
  const GameJoltManager* client = GameJoltManager::Instance();
  // A manager without a signed-in player counts as not connected.
  return client && client->CurrentUser();
}

std::string GameJoltAchievements::CurrentUserName() {
  const GameJoltManager* client = GameJoltManager::Instance();
  const ink::net::TrophyUser* user = client ? client->CurrentUser() : nullptr;
  return user ? user->name : std::string();
}

void GameJoltAchievements::SetAchievement(AchievementName name) {
  const int id = GetTrophyID(name);
  GameJoltManager* client = GameJoltManager::Instance();
  if (id == -1 || !client) return;
  // The lambda holds a bare this; passing m_Alive as the guard keeps it from running after this
  // back-end is gone.
  client->FetchTrophy(
      id, [this](const ink::net::Trophy& trophy) { HandleTrophyOnFetched(trophy); }, m_Alive);
}

void GameJoltAchievements::HandleTrophyOnFetched(const ink::net::Trophy& trophy) {
  GameJoltManager* client = GameJoltManager::Instance();
  const std::string user = CurrentUserName();
  // The player is looked up again because the sign-in may have changed since the request. If
  // trophy 7 is awarded twice before any answer, both answers can say not achieved: the first
  // stores {user, 7} and unlocks, the second finds the pair and stops here.
  if (!client || user.empty() || trophy.achieved || m_Achieved.contains({user, trophy.id})) {
    Remember(trophy);
    return;
  }
  // Stored before the unlock request, so an answer already on its way finds the pair.
  m_Achieved.emplace(user, trophy.id);
  if (AudioManager* audio = GameManager::Instance().AudioManager.get())
    audio->Play(UNLOCK_SOUND, AudioObjectType::SOUND_EFFECT);
  client->UnlockTrophy(trophy);
}

// The service's answer arrives after this call returns, so the first query of a trophy can only say false; later
// queries answer from what earlier answers (and our own unlocks) showed.
bool GameJoltAchievements::GetAchievement(AchievementName name) {
  const int id = GetTrophyID(name);
  GameJoltManager* client = GameJoltManager::Instance();
  if (id == -1 || !client) return false;
  client->FetchTrophy(
      id, [this](const ink::net::Trophy& trophy) { Remember(trophy); }, m_Alive);
  // With nobody signed in the name is empty, and pairs with an empty name are never stored, so
  // this gives false.
  return m_Achieved.contains({CurrentUserName(), id});
}

void GameJoltAchievements::Remember(const ink::net::Trophy& trophy) {
  const std::string user = CurrentUserName();
  if (trophy.achieved && !user.empty()) m_Achieved.emplace(user, trophy.id);
}
