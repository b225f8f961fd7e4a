#pragma once
// Something one blow of a melee weapon kills outright (a Searcher). The weapon finds it among the components of the
// collider it strikes.
class MeleeKillable {
 public:
  virtual ~MeleeKillable() = default;
  virtual void Kill() = 0;
};
