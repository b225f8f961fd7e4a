/*
 * Splits a line of text into tokens and lays them end to end in beats, each starting where the one
 * before it ends. Note lengths carry over from token to token, so tokens must be read in order.
 * Parsing stops at the first bad token.
 */
#include "tools/sfxgen/note_sequence.hpp"

#include <charconv>
#include <sstream>

#include "tools/sfxgen/note_names.hpp"
#include "tools/toolkit/recipe.hpp"

namespace ink::tools {

namespace {

std::optional<double> parseNumber(std::string_view text) {
  double value = 0.0;
  auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The whole text must be a number, so "1.5x" fails.
  if (ec != std::errc() || ptr != text.data() + text.size()) return std::nullopt;
  return value;
}

// Splits "notes[:beats][@velocity]"; returns a problem description or empty.
std::string parseToken(std::string_view token, NoteEvent& event, double& lastLength) {
  std::string_view notes = token;
  event.length = lastLength;
  event.velocity = 1.0;
  if (auto at = notes.find('@'); at != std::string_view::npos) {
    auto v = parseNumber(notes.substr(at + 1));
    if (!v || *v < 0.0 || *v > 1.0) return "velocity after '@' must be a number from 0 to 1";
    event.velocity = *v;
    notes = notes.substr(0, at);
  }
  if (auto colon = notes.find(':'); colon != std::string_view::npos) {
    auto beats = parseNumber(notes.substr(colon + 1));
    if (!beats || *beats <= 0.0 || *beats > 1024.0) return "length after ':' must be a positive number of beats";
    event.length = lastLength = *beats;
    notes = notes.substr(0, colon);
  }
  // A rest leaves `frequencies` empty, which is how the caller recognises it. Its length still
  // carries over to the next token.
  if (notes == "r") return "";
  while (!notes.empty()) {
    const auto plus = notes.find('+');
    const std::string_view name = notes.substr(0, plus);
    auto hz = noteFrequency(name);
    if (!hz) return inQuotes(name) + " is not a note name (like A4, C#3, Eb2) or \"r\"";
    event.frequencies.push_back(*hz);
    notes = plus == std::string_view::npos ? std::string_view() : notes.substr(plus + 1);
    // Without this check "A4+" would end the loop and pass as a plain A4.
    if (plus != std::string_view::npos && notes.empty()) return "a '+' must be followed by a note";
  }
  if (event.frequencies.empty()) return "expected a note name or \"r\"";
  return "";
}

}  // namespace

ParsedSequence parseSequence(std::string_view text, std::optional<SequenceError>& error) {
  ParsedSequence out;
  std::istringstream words{std::string(text)};
  std::string token;
  double lastLength = 1.0;
  size_t index = 0;
  while (words >> token) {
    // Bar lines are for the reader only: they take no time and are not counted in error positions.
    if (token == "|") continue;
    ++index;
    NoteEvent event;
    event.beat = out.lengthBeats;
    if (std::string problem = parseToken(token, event, lastLength); !problem.empty()) {
      error = SequenceError{index, token, problem};
      // The events so far are returned with the error, so callers must check `error` first; on
      // success it is left untouched.
      return out;
    }
    out.lengthBeats += event.length;
    // Rests advance the beat without an event: "A4:2 r C5" puts A4 at 0 and C5 at 4, with a total
    // length of 6.
    if (!event.frequencies.empty()) out.events.push_back(std::move(event));
  }
  return out;
}

}  // namespace ink::tools
