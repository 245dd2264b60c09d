// One libFuzzer target: TOLK_FUZZ_CHECK names the check of checks.h that it
// runs. A check that fails prints what failed and aborts, so that libFuzzer
// keeps the input.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "checks.h"
#include "platform/failure.h"

extern "C" int LLVMFuzzerTestOneInput(const unsigned char* data, size_t size) {
  std::string input(reinterpret_cast<const char*>(data), size);
  std::string failed;
  try {
    failed = tolk::fuzz::TOLK_FUZZ_CHECK(input);
  } catch (const tolk::FatalError& failure) {
    failed = "an uncaught failure " + std::to_string(failure.number);
  }
  if (!failed.empty()) {
    std::fprintf(stderr, "check failed: %s\n", failed.c_str());
    std::abort();
  }
  return 0;
}
