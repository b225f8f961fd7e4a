#pragma once
// What the trophy service tells the game about one trophy and about the signed-in player.
#include <string>

namespace ink::net {

struct Trophy {
  int id = 0;
  std::string title;
  bool achieved = false;  // the signed-in player already has it
};

struct TrophyUser {
  std::string name;
};

}  // namespace ink::net
