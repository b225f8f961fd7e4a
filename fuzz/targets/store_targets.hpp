#pragma once
#include "fuzz/targets/fuzz_target.hpp"

namespace ink::fuzz {
// The files the game keeps in the user's folders: preferences, the trophy unlock queue, the trophy sign-in.
void runPreferences(Input input);
void runTrophyQueue(Input input);
void runTrophyCredentials(Input input);
}  // namespace ink::fuzz
