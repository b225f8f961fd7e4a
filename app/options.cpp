/*
 * Turns argv into Options and decides whether the program runs, exits or shows its usage.
 * parseOptions takes out the one flag with two values, lets cxxopts parse the rest, copies the
 * results and then checks the flags that depend on each other. Bad input is thrown as a cxxopts
 * exception, and a single catch turns it into a message with the usage. Options are filled in
 * along the way, so they are complete only when the outcome is Run.
 */
#include "app/options.hpp"

#include <cstdio>
#include <iostream>
#include <string_view>
#include <vector>

#include <cxxopts.hpp>

namespace inktide {

namespace {
// screenshot-every is declared although takeScreenshotEvery removes it from argv: this lists it in
// --help and lets readAutoplay answer the "=" spelling with its own message.
cxxopts::Options describe() {
  cxxopts::Options o("inktide", "Inktide - a first-person horror adventure in two chapters.");
  o.add_options()
    ("h,help", "Show this help and exit")
    ("version", "Show the version and exit")
    ("headless", "Run without window or sound device, as fast as possible")
    ("autoplay", "Play the game with a bot through the player's input; exit 0 when it is played through (with "
                 "--scene, that chapter only)")
    ("beats", "With --autoplay: play this beats file instead of the chapters' own", cxxopts::value<std::string>())
    ("autoplay-until", "With --autoplay: stop at the end of the beat of this name", cxxopts::value<std::string>())
    ("autoplay-from-save", "With --autoplay: start Chapter Two at its save point")
    ("screenshot-every", "N DIR: with --autoplay, write a PNG into DIR every N frames and at the end of each beat",
     cxxopts::value<std::string>())
    ("windowed", "Open in a window")
    ("fullscreen", "Open full screen")
    ("resolution", "Window size, WxH", cxxopts::value<std::string>())
    ("scene", "Start in this scene instead of the first one", cxxopts::value<std::string>())
    ("frames", "Stop after this many frames", cxxopts::value<int>())
    ("seed", "Seed every random choice, so the run repeats exactly", cxxopts::value<uint64_t>())
    ("log-level", "info, warning, error or none", cxxopts::value<std::string>()->default_value("info"))
    ("screenshot", "Write a PNG of the last frame to FILE", cxxopts::value<std::string>());
  return o;
}

// "--screenshot-every N DIR" takes two words, which the parser cannot: they are taken out of argv first.
std::vector<char*> takeScreenshotEvery(int argc, char** argv, AutoplayOptions& bot) {
  std::vector<char*> rest;
  for (int i = 0; i < argc; ++i) {
    if (std::string_view(argv[i]) != "--screenshot-every") {
      rest.push_back(argv[i]);
      continue;
    }
    // Both words must exist: in "inktide --screenshot-every 30" the flag is at index 1 and argc is
    // 3, so 1 + 2 >= 3 throws.
    if (i + 2 >= argc) throw cxxopts::exceptions::exception("--screenshot-every takes N DIR");
    char end = 0;
    // The extra %c detects trailing characters: "30" converts one item and passes, "30x" converts
    // two and "abc" none, so both are refused.
    if (std::sscanf(argv[i + 1], "%d%c", &bot.screenshotEvery, &end) != 1 || bot.screenshotEvery <= 0)
      throw cxxopts::exceptions::exception("--screenshot-every takes a count of frames above 0, then a folder");
    bot.screenshotDir = argv[i + 2];
    // Skips N and DIR, while the loop's own ++i steps past the flag. If the flag is repeated, the
    // last pair wins.
    i += 2;
  }
  return rest;
}

void readAutoplay(const cxxopts::ParseResult& r, Options& out) {
  if (r.count("beats")) out.bot.beats = r["beats"].as<std::string>();
  if (r.count("autoplay-until")) out.bot.until = r["autoplay-until"].as<std::string>();
  out.bot.fromSave = r.count("autoplay-from-save") > 0;
  // Only a spelling such as --screenshot-every=30 can still be counted here, because the separate
  // word was taken out before parsing.
  if (r.count("screenshot-every")) throw cxxopts::exceptions::exception("--screenshot-every takes N DIR, two words");
  // Relies on takeScreenshotEvery having filled screenshotEvery, and on parseOptions having set
  // autoplay and headless before this call.
  const bool botFlags = !out.bot.beats.empty() || !out.bot.until.empty() || out.bot.fromSave || out.bot.screenshotEvery;
  if (botFlags && !out.autoplay)
    throw cxxopts::exceptions::exception("--beats, --autoplay-until, --autoplay-from-save and --screenshot-every go "
                                         "with --autoplay");
  if (out.bot.screenshotEvery && out.headless)
    throw cxxopts::exceptions::exception("--screenshot-every draws pictures, which --headless does not");
}

bool parseResolution(const std::string& text, int& w, int& h) {
  char x = 0;
  char rest = 0;
  // Exactly three conversions must succeed: "1280x720" gives three, "1280x" two and "1280x720p"
  // four. Since %d accepts a sign, the checks above zero are needed to refuse "-5x720". w and h
  // may be overwritten even when the result is false.
  return std::sscanf(text.c_str(), "%d%c%d%c", &w, &x, &h, &rest) == 3 && (x == 'x' || x == 'X') && w > 0 && h > 0;
}
}  // namespace

ParseOutcome parseOptions(int argc, char** argv, Options& out) {
  cxxopts::Options spec = describe();
  try {
    std::vector<char*> args = takeScreenshotEvery(argc, argv, out.bot);
    auto r = spec.parse(static_cast<int>(args.size()), args.data());
    if (!r.unmatched().empty()) throw cxxopts::exceptions::exception("unexpected argument '" + r.unmatched()[0] + "'");
    // Answered before the checks between flags, so --help works beside a stray --beats; a
    // malformed --screenshot-every has already thrown by now.
    if (r.count("help")) {
      std::cout << spec.help() << std::flush;
      return ParseOutcome::ExitOk;
    }
    if (r.count("version")) {
      std::cout << "inktide " << INKTIDE_VERSION << "\n";
      return ParseOutcome::ExitOk;
    }
    out.headless = r.count("headless") > 0;
    out.autoplay = r.count("autoplay") > 0;
    out.windowed = r.count("windowed") > 0;
    out.fullscreen = r.count("fullscreen") > 0;
    if (r.count("scene")) out.scene = r["scene"].as<std::string>();
    if (r.count("frames")) out.frames = r["frames"].as<int>();
    if (r.count("seed")) out.seed = r["seed"].as<uint64_t>();
    if (r.count("screenshot")) out.screenshot = r["screenshot"].as<std::string>();
    readAutoplay(r, out);
    // Needs no count() because describe() gives this flag a default. The name itself is checked
    // later, when the runner sets up the log.
    out.logLevel = r["log-level"].as<std::string>();
    // Without the flag, width and height stay 0, which the runner takes as no size asked for.
    if (r.count("resolution") && !parseResolution(r["resolution"].as<std::string>(), out.width, out.height))
      throw cxxopts::exceptions::exception("--resolution takes WxH, for example 1280x720");
    // The default of -1 means no limit, so count() is needed to tell it from a -1 that was typed,
    // which is refused.
    if (out.frames < -1 || (r.count("frames") && out.frames < 0))
      throw cxxopts::exceptions::exception("--frames takes a count of 0 or more");
    return ParseOutcome::Run;
  } catch (const cxxopts::exceptions::exception& e) {
    std::cerr << "inktide: " << e.what() << "\n\n" << spec.help();
    return ParseOutcome::Usage;
  }
}

}  // namespace inktide
