#include "app/options.hpp"

#include <cstdio>
#include <iostream>

#include <cxxopts.hpp>

namespace inktide {

namespace {
cxxopts::Options describe() {
  cxxopts::Options o("inktide", "Inktide - a first-person horror adventure in two chapters.");
  o.add_options()
    ("h,help", "Show this help and exit")
    ("version", "Show the version and exit")
    ("headless", "Run without window or sound device, as fast as possible")
    ("autoplay", "Play both chapters with a scripted player and exit 0 at the credits (with --headless)")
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

bool parseResolution(const std::string& text, int& w, int& h) {
  char x = 0;
  char rest = 0;
  return std::sscanf(text.c_str(), "%d%c%d%c", &w, &x, &h, &rest) == 3 && (x == 'x' || x == 'X') && w > 0 && h > 0;
}
}  // namespace

ParseOutcome parseOptions(int argc, char** argv, Options& out) {
  cxxopts::Options spec = describe();
  try {
    auto r = spec.parse(argc, argv);
    if (!r.unmatched().empty()) throw cxxopts::exceptions::exception("unexpected argument '" + r.unmatched()[0] + "'");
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
    out.logLevel = r["log-level"].as<std::string>();
    if (r.count("resolution") && !parseResolution(r["resolution"].as<std::string>(), out.width, out.height))
      throw cxxopts::exceptions::exception("--resolution takes WxH, for example 1280x720");
    if (out.frames < -1 || (r.count("frames") && out.frames < 0))
      throw cxxopts::exceptions::exception("--frames takes a count of 0 or more");
    return ParseOutcome::Run;
  } catch (const cxxopts::exceptions::exception& e) {
    std::cerr << "inktide: " << e.what() << "\n\n" << spec.help();
    return ParseOutcome::Usage;
  }
}

}  // namespace inktide
