// levelgen: level descriptions to scenes and room models, and their validator (see tools/levelgen/README.md).
#include <iostream>

#include "tools/levelgen/levelgen_cli.hpp"

int main(int argc, char** argv) { return levelgen::runCli(argc, argv, std::cout, std::cerr); }
