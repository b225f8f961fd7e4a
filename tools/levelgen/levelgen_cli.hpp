#pragma once
// The levelgen command line:
//   levelgen [--content DIR] DESCRIPTION...           generate each level's scene and models under DIR
//   levelgen [--content DIR] --check DESCRIPTION...   validate, write nothing
// Exit 0 when all went well, 1 when any description failed or broke a rule (every one is tried), 2 on bad flags.
#include <iosfwd>

namespace levelgen {

int runCli(int argc, char** argv, std::ostream& out, std::ostream& err);

}  // namespace levelgen
