/*
 * Rewrites subtitle text for speech in two passes. The first drops the speaker tag and reflows
 * line breaks; the second walks the result word by word and swaps in respellings. The tag has to
 * go before the breaks are joined, since it is recognised by ending its own line.
 */
#include "tools/voicegen/spoken_text.hpp"

#include <cctype>

namespace ink::tools {

namespace {

bool isSpeakerTag(std::string_view line) {
  if (line.size() < 2 || line.back() != ':') return false;
  for (unsigned char c : line.substr(0, line.size() - 1))
    if (!std::isupper(c) && c != ' ' && c != '.' && c != '\'' && c != '-') return false;
  return true;
}

std::string withoutTagAndWraps(std::string_view words) {
  std::string text;
  for (char c : words)
    if (c != '\r') text += c;
  // Without a newline there is no tag, so a text that is just "STOP:" is spoken whole.
  if (const auto end = text.find('\n'); end != std::string::npos && isSpeakerTag(std::string_view(text).substr(0, end)))
    text.erase(0, end + 1);
  std::string out;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '\n') {
      out += text[i];
      continue;
    }
    size_t run = i;
    while (run < text.size() && text[run] == '\n') ++run;
    // One newline is a wrap and becomes a space; two or more become a single blank line.
    out += run - i > 1 ? "\n\n" : " ";
    // The loop's own ++i then lands on the first character after the run.
    i = run - 1;
  }
  const auto first = out.find_first_not_of(" \n");
  const auto last = out.find_last_not_of(" \n");
  return first == std::string::npos ? std::string() : out.substr(first, last - first + 1);
}

bool isWordChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0; }

}  // namespace

std::string spokenText(std::string_view words, const std::map<std::string, std::string>& pronounce) {
  std::string text = withoutTagAndWraps(words);
  std::string out;
  for (size_t i = 0; i < text.size();) {
    if (!isWordChar(text[i])) {
      out += text[i++];
      continue;
    }
    size_t end = i;
    while (end < text.size() && isWordChar(text[end])) ++end;
    const std::string word = text.substr(i, end - i);
    const auto it = pronounce.find(word);
    // Matching is case-sensitive and the replacement is not scanned again. An apostrophe ends a
    // word, so "Dapplo's" looks up "Dapplo" and keeps the "'s".
    out += it == pronounce.end() ? word : it->second;
    i = end;
  }
  return out;
}

}  // namespace ink::tools
