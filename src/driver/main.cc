// The program tolk: one compilation of one mission, asked for on the console.
#include <unistd.h>

#include <iostream>

#include "core/context.h"
#include "driver/compiler_run.h"
#include "platform/disk_files.h"

int main() {
  std::ios::sync_with_stdio(false);
  std::unique_ptr<tolk::Console> console =
      tolk::make_console(std::cout, std::cin, ::isatty(STDOUT_FILENO) != 0);
  tolk::DiskFiles files(".");
  tolk::Context ctx(*console, files);
  return tolk::run_compiler(ctx);
}
