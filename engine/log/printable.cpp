/*
 * Walks the text once, copying printable ASCII and well-formed UTF-8 sequences and writing other
 * bytes as hex escapes, until the text ends or the output reaches maxBytes.
 */
#include "engine/log/printable.hpp"

#include <cstdio>

namespace ink {

namespace {
// Length of the well-formed UTF-8 sequence at `s`, or 0 (overlong forms, surrogates and values past U+10FFFF too).
std::size_t sequenceLength(std::string_view s) {
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(s[i]); };
  const unsigned char lead = byte(0);
  std::size_t n = 0;
  unsigned char lo = 0x80, hi = 0xbf;
  if (lead >= 0xc2 && lead <= 0xdf) n = 2;
  else if (lead >= 0xe0 && lead <= 0xef) n = 3, lo = lead == 0xe0 ? 0xa0 : 0x80, hi = lead == 0xed ? 0x9f : 0xbf;
  else if (lead >= 0xf0 && lead <= 0xf4) n = 4, lo = lead == 0xf0 ? 0x90 : 0x80, hi = lead == 0xf4 ? 0x8f : 0xbf;
  // The size test guards byte(1). The narrowed range rejects ED A0 80, a surrogate, because A0 is
  // above 9F.
  if (n == 0 || s.size() < n || byte(1) < lo || byte(1) > hi) return 0;
  for (std::size_t i = 2; i < n; ++i)
    if (byte(i) < 0x80 || byte(i) > 0xbf) return 0;
  return n;
}
}  // namespace

std::string printable(std::string_view text, std::size_t maxBytes) {
  std::string out;
  out.reserve(std::min(text.size(), maxBytes) + 8);
  for (std::size_t i = 0; i < text.size();) {
    // Checked between whole characters, so none is split. The last one may pass the limit by three
    // bytes and the dots add three more, which the reserve covers.
    if (out.size() >= maxBytes) {
      out += "...";
      break;
    }
    const auto c = static_cast<unsigned char>(text[i]);
    if (c >= 0x20 && c < 0x7f) {
      out += static_cast<char>(c);
      ++i;
      continue;
    }
    if (const std::size_t n = c >= 0x80 ? sequenceLength(text.substr(i)) : 0) {
      out.append(text.substr(i, n));
      i += n;
      continue;
    }
    char escaped[5];
    std::snprintf(escaped, sizeof escaped, "\\x%02x", c);
    out += escaped;
    // Skips just the bad byte, so C3 followed by "A" gives "\xc3A".
    ++i;
  }
  return out;
}

}  // namespace ink
