/*
 * Turns recipe nodes into colours, number pairs and rectangles for the image parsers. An absent
 * key yields the caller's fallback, while a present but malformed value is reported through fail
 * on the node concerned. The code after each check counts on fail not returning.
 */
#include "tools/artgen/art_parser_helpers.hpp"

#include <algorithm>
#include <cctype>

namespace ink::tools {

Color parseColor(const RecipeNode& node) {
  if (node.isString()) {
    const std::string s = node.text();
    // Checking length and digits first means stoi below only meets valid hex pairs. In "#1a0f2e"
    // the red pair 1a is 26, giving 26/255, or about 0.102.
    const bool hex = (s.size() == 7 || s.size() == 9) && s[0] == '#' &&
                     s.find_first_not_of("0123456789abcdefABCDEF", 1) == std::string::npos;
    if (!hex) node.fail("expected a colour like \"#1a0f2e\" or \"#1a0f2ecc\"");
    auto byte = [&](size_t at) { return static_cast<float>(std::stoi(s.substr(at, 2), nullptr, 16)) / 255.0f; };
    return Color{byte(1), byte(3), byte(5), s.size() == 9 ? byte(7) : 1.0f};
  }
  const size_t n = node.size();
  if (n != 3 && n != 4) node.fail("expected [r, g, b] or [r, g, b, a] in 0..1");
  // Alpha starts at 1, so a three-number colour is opaque.
  float v[4] = {0, 0, 0, 1};
  for (size_t i = 0; i < n; ++i) {
    const double x = node.at(i).number();
    if (x < 0 || x > 1) node.at(i).fail("colour channels are from 0 to 1");
    v[i] = static_cast<float>(x);
  }
  return Color{v[0], v[1], v[2], v[3]};
}

Color colorField(const RecipeNode& parent, std::string_view key, Color fallback) {
  return parent.has(key) ? parseColor(parent.at(key)) : fallback;
}

std::pair<double, double> pairField(const RecipeNode& parent, std::string_view key, double lo, double hi,
                                    std::pair<double, double> fallback) {
  if (!parent.has(key)) return fallback;
  const RecipeNode node = parent.at(key);
  if (node.isNumber()) {
    const double v = parent.numberIn(key, lo, hi);
    return {v, v};
  }
  if (node.size() != 2) node.fail("expected a number or [start, end]");
  const double a = node.at(0).number(), b = node.at(1).number();
  // Both ends are tested through min and max because either order is allowed, such as [12, 2] for
  // a tapering stroke.
  if (std::min(a, b) < lo || std::max(a, b) > hi)
    node.fail("values must be between " + std::to_string(lo) + " and " + std::to_string(hi));
  return {a, b};
}

std::pair<double, double> rangeField(const RecipeNode& parent, std::string_view key, double lo, double hi,
                                     std::pair<double, double> fallback) {
  const auto range = pairField(parent, key, lo, hi, fallback);
  // The order is checked only here: [5, 2] passes pairField and fails now. The fallback goes
  // through the same test, so it must be ordered too.
  if (range.first > range.second) parent.at(key).fail("min is greater than max");
  return range;
}

Rect rectField(const RecipeNode& parent, std::string_view key, Rect fallback) {
  if (!parent.has(key)) return fallback;
  const RecipeNode node = parent.at(key);
  if (node.size() != 4) node.fail("expected [x, y, width, height] in pixels");
  Rect r{node.at(0).number(), node.at(1).number(), node.at(2).number(), node.at(3).number()};
  // Only the size is restricted; x and y may be negative, and a zero size is accepted.
  if (r.w < 0 || r.h < 0) node.fail("width and height must not be negative");
  return r;
}

}  // namespace ink::tools
