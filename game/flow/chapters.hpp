#pragma once
// The game's chapters; only ONE and TWO have records and scenes.
enum class Chapters { ONE = 1, TWO = 2, THREE = 3, FOUR = 4, FIVE = 5 };
