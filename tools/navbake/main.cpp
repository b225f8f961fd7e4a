// navbake: bakes the navigation mesh of each NavSurface of the given scenes into the content folder, so the game
// reads the mesh instead of baking it at load. Scenes without a surface are passed over.
//   navbake [--content DIR] SCENE_FILE...
#include <cstdlib>
#include <iostream>
#include <string>
#include <vector>

#include <cxxopts.hpp>

#include "engine/log/log.hpp"
#include "tools/navbake/scene_bake.hpp"

int main(int argc, char** argv) {
  cxxopts::Options options("navbake", "Bakes the navigation meshes of scenes with a NavSurface.");
  options.positional_help("SCENE_FILE...");
  options.add_options()("content", "the content folder", cxxopts::value<std::string>())("h,help", "show this help")(
      "scenes", "scene files", cxxopts::value<std::vector<std::string>>());
  options.parse_positional({"scenes"});
  std::vector<std::string> scenes;
  std::filesystem::path content;
  try {
    auto parsed = options.parse(argc, argv);
    if (parsed.count("help")) {
      std::cout << options.help() << "\n";
      return 0;
    }
    if (parsed.count("scenes")) scenes = parsed["scenes"].as<std::vector<std::string>>();
    if (scenes.empty()) throw cxxopts::exceptions::exception("no scene given");
    const char* env = std::getenv("INKTIDE_CONTENT_DIR");
    content = parsed.count("content") ? parsed["content"].as<std::string>() : env ? env : "content";
  } catch (const cxxopts::exceptions::exception& e) {
    std::cerr << "navbake: " << e.what() << "\n" << options.help() << "\n";
    return 2;
  }
  ink::log::setConsoleLevel(ink::LogLevel::Error);
  int status = 0;
  for (const std::string& scene : scenes) {
    try {
      for (const std::string& line : ink::tools::bakeSceneNavigation(content, scene)) std::cout << line << "\n";
    } catch (const std::exception& e) {
      std::cerr << "navbake: " << scene << ": " << e.what() << "\n";
      status = 1;
    }
  }
  return status;
}
