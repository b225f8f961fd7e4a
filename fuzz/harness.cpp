// One libFuzzer harness: the target named by INKTIDE_FUZZ_TARGET at compile time.
#include <cstdio>
#include <cstdlib>

#include "fuzz/targets/fuzz_target.hpp"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const ink::fuzz::Target* target = [] {
    const ink::fuzz::Target* t = ink::fuzz::findTarget(INKTIDE_FUZZ_TARGET);
    if (!t) {
      std::fprintf(stderr, "no fuzz target named '%s'\n", INKTIDE_FUZZ_TARGET);
      std::abort();
    }
    return t;
  }();
  target->run({data, size});
  return 0;
}
