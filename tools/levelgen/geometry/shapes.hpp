#pragma once
// Plan rectangles and boxes: cutting holes out of them and merging boxes that form one larger box.
#include <vector>

#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/vec3.hpp>

#include "tools/levelgen/description/level.hpp"

namespace levelgen {

struct Box {
  glm::vec3 min{0}, max{0};
  glm::vec3 centre() const { return (min + max) * 0.5f; }
  glm::vec3 size() const { return max - min; }
  bool operator==(const Box& o) const;
};

bool overlaps(const Range& a, const Range& b, float margin = 0);
bool overlaps(const Rect& a, const Rect& b, float margin = 0);
Range intersect(const Range& a, const Range& b);

// `whole` without `holes`, as disjoint pieces (in a stable order).
std::vector<Range> subtract(const Range& whole, std::vector<Range> holes);
std::vector<Rect> subtract(const Rect& whole, const std::vector<Rect>& holes);
// Splits a range into `n` equal parts no longer than `maxSize`.
std::vector<Range> split(const Range& r, float maxSize);

// Grows `a` to hold `b` when together they are one box: they touch or overlap along one axis and match exactly on
// the other two (duplicates included). Returns whether it did.
bool joinBoxes(Box& a, const Box& b);

// Joins items whose boxes form one box (and that `sameGroup` allows to join) until none do. Deterministic: the
// result depends only on the input order; a joined item keeps the first one's other members.
template <class T, class Group>
std::vector<T> mergeBoxes(std::vector<T> items, Box T::*box, Group sameGroup) {
  bool changed = true;
  while (changed) {
    changed = false;
    std::vector<T> out;
    for (const T& item : items) {
      bool absorbed = false;
      for (T& o : out)
        if (sameGroup(o, item) && joinBoxes(o.*box, item.*box)) {
          absorbed = changed = true;
          break;
        }
      if (!absorbed) out.push_back(item);
    }
    items = std::move(out);
  }
  return items;
}

// Where the segment from `a` to `b` first enters the box, as a fraction 0..1; negative when it misses.
float segmentHit(const glm::vec3& a, const glm::vec3& b, const Box& box);

}  // namespace levelgen
