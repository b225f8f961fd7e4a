#pragma once
// The numbers the chapter scripts record their progress by on the hub.
struct ObjectiveConstants {
  enum class ChapterObjectives { NONE = 0, OBJECTIVE_01 = 1, OBJECTIVE_02 = 2, OBJECTIVE_03 = 3, OBJECTIVE_04 = 4, OBJECTIVE_05 = 5 };
  static constexpr const char* NEW_OBJECTIVE_HEADER = "New Objective:";
  static constexpr const char* CURRENT_OBJECTIVE_HEADER = "Current Objective:";
};

using ChapterObjectives = ObjectiveConstants::ChapterObjectives;
