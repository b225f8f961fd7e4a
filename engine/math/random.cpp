#include "engine/math/random.hpp"

#include <atomic>
#include <chrono>
#include <cmath>
#include <limits>

namespace ink {

namespace {
constexpr uint32_t kUnitSteps = 0xFFFFFFu;  // 24 bits: every step is exact in a float

// Spreads nearby inputs (consecutive clock ticks) over the whole 64-bit range.
uint64_t splitMix64(uint64_t x) {
  x += 0x9E3779B97F4A7C15ull;
  x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ull;
  x = (x ^ (x >> 27)) * 0x94D049BB133111EBull;
  return x ^ (x >> 31);
}
}  // namespace

Random::Random(uint64_t seed) { this->seed(seed); }

void Random::seed(uint64_t seed) {
  // Both halves feed the state so 64-bit seeds that share their low word still differ.
  std::seed_seq sequence{static_cast<uint32_t>(seed), static_cast<uint32_t>(seed >> 32)};
  engine_.seed(sequence);
}

uint32_t Random::next() { return static_cast<uint32_t>(engine_()); }

float Random::unitFromBits(uint32_t bits) { return static_cast<float>(bits >> 8) / static_cast<float>(kUnitSteps); }

float Random::value() { return unitFromBits(next()); }

float Random::range(float min, float max) {
  // std::lerp is exact at both ends, so min and max themselves are reachable.
  return std::lerp(min, max, value());
}

int Random::range(int min, int max) {
  if (max <= min) return min;
  // Rejection keeps every integer equally likely (a plain modulo favours the low ones).
  const uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(max) - min);
  const uint64_t limit = (uint64_t{1} << 32) - ((uint64_t{1} << 32) % span);
  uint64_t draw = next();
  while (draw >= limit) draw = next();
  return static_cast<int>(static_cast<int64_t>(min) + static_cast<int64_t>(draw % span));
}

glm::vec2 Random::insideUnitCircle() {
  for (;;) {
    const glm::vec2 p(range(-1.0f, 1.0f), range(-1.0f, 1.0f));
    if (p.x * p.x + p.y * p.y <= 1.0f) return p;
  }
}

glm::vec3 Random::insideUnitSphere() {
  for (;;) {
    const glm::vec3 p(range(-1.0f, 1.0f), range(-1.0f, 1.0f), range(-1.0f, 1.0f));
    if (p.x * p.x + p.y * p.y + p.z * p.z <= 1.0f) return p;
  }
}

glm::vec3 Random::onUnitSphere() {
  for (;;) {
    const glm::vec3 p = insideUnitSphere();
    const float lengthSquared = p.x * p.x + p.y * p.y + p.z * p.z;
    if (lengthSquared > 1e-6f) return p / std::sqrt(lengthSquared);
  }
}

uint64_t Random::clockSeed() {
  if (seededRun_) {
    const uint64_t high = next();
    return (high << 32) | next();
  }
  // The counter keeps two calls within one clock tick apart.
  static std::atomic<uint64_t> calls{0};
  const auto ticks = static_cast<uint64_t>(std::chrono::system_clock::now().time_since_epoch().count()) ^
                     static_cast<uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
  return splitMix64(ticks + splitMix64(calls.fetch_add(1, std::memory_order_relaxed)));
}

}  // namespace ink
