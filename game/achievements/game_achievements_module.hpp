#pragma once
// Registers the achievement component types so scenes and templates can name them.
void installGameAchievements();
