#pragma once
// Seeded uniform random numbers. A float range includes both ends; an integer range excludes its upper bound.
#include <cstdint>
#include <random>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace ink {

class Random {
 public:
  explicit Random(uint64_t seed = 0x1417u);
  void seed(uint64_t seed);
  // A float in [0, 1], both ends included.
  float value();
  float range(float min, float max);
  // An integer in [min, max); min when max <= min.
  int range(int min, int max);
  // Uniform over the disc / ball (edge included); onUnitSphere is a uniform unit direction.
  glm::vec2 insideUnitCircle();
  glm::vec3 insideUnitSphere();
  glm::vec3 onUnitSphere();
  uint32_t next();
  // The mapping value() uses: the top 24 bits of a draw onto [0, 1], all-zero bits to 0 and all-one bits to 1.
  static float unitFromBits(uint32_t bits);
  // A seed for a generator the caller makes itself: from this source when the run was seeded, else from the clock.
  uint64_t clockSeed();
  void setSeededRun(bool seeded) { seededRun_ = seeded; }
  bool isSeededRun() const { return seededRun_; }

 private:
  std::mt19937 engine_;
  bool seededRun_ = false;
};

}  // namespace ink
